// The tools' command lines: what comes first of --help, --version and a fault.
#include "commandline/LineReading.h"

#include <gtest/gtest.h>

using namespace yoruka::commandline;

namespace {

// Runs short argument lists through parseCommandLine and checks which request or fault it reports,
// and for which argument. Each table row is one LineCase, and the fixture gives every test a
// parser of its own with the same options. Two further tests look at what a run leaves in that
// parser and at the wording of the faults.
struct LineCase
{
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char *what;
    std::vector<const char *> arguments;
    // How many plain arguments the tool takes: with 1, "a" passes and "b" is the fault; -1 sets no
    // limit.
    qsizetype maxPlain;
    LineRequest request;
    const char *argument; // the faulty one
};

// GoogleTest finds this by its name and prints the case's label in place of its raw bytes.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.what;
}

class CommandLine : public ::testing::TestWithParam<LineCase>
{
protected:
    // A tool with a value, a switch and the standard two.
    ParsedLine parse(const std::vector<const char *> &arguments, qsizetype maxPlain)
    {
        addHelpAndVersion(m_parser);
        m_parser.addOptions({{QStringLiteral("route"), {}, QStringLiteral("DIGITS")}, {QStringLiteral("clear"), {}}});
        QStringList list;
        // The list begins with the first real argument, without the program name that
        // QCommandLineParser's own parse() expects in front.
        for (const char *a : arguments)
            list << QString::fromUtf8(a);
        return parseCommandLine(m_parser, list, maxPlain);
    }

    QCommandLineParser m_parser;
};

TEST_P(CommandLine, TheFirstRequestOrFaultDecides)
{
    const LineCase &c = GetParam();
    const ParsedLine line = parse(c.arguments, c.maxPlain);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.argument, QString::fromUtf8(c.argument));
}

// Words count from left to right. "--version --route" is Version because the missing value comes
// later, while "--route --help" is a Run: the option takes the next word as its value, whatever it
// looks like.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        LineCase{"Nothing", {}, 0, LineRequest::Run, ""}, LineCase{"Help", {"--help"}, 0, LineRequest::Help, ""},
        LineCase{"ShortHelp", {"-h"}, 0, LineRequest::Help, ""},
        LineCase{"HelpAfterOptions", {"--route", "12", "--clear", "--help"}, 0, LineRequest::Help, ""},
        LineCase{"VersionBeforeAMissingValue", {"--version", "--route"}, 0, LineRequest::Version, ""},
        LineCase{"HelpBeforeAnUnknownOption", {"--help", "--bogus"}, 0, LineRequest::Help, ""},
        LineCase{"UnknownOptionBeforeHelp", {"--bogus", "--help"}, 0, LineRequest::UnknownOption, "--bogus"},
        LineCase{"UnknownShortOption", {"--clear", "-x"}, 0, LineRequest::UnknownOption, "-x"},
        LineCase{"ValueGivenToASwitch", {"--clear=1", "--help"}, 0, LineRequest::UnknownOption, "--clear=1"},
        LineCase{"MissingValue", {"--clear", "--route"}, 0, LineRequest::MissingValue, "--route"},
        LineCase{"HelpAsAValue", {"--route", "--help"}, 0, LineRequest::Run, ""},
        LineCase{"DashedValue", {"--route", "-3", "--clear"}, 0, LineRequest::Run, ""},
        LineCase{"ValueAfterEquals", {"--route=12"}, 0, LineRequest::Run, ""},
        LineCase{"PlainArgumentNotTaken", {"--clear", "file"}, 0, LineRequest::ExtraArgument, "file"},
        LineCase{"OnePlainTooMany", {"a", "--clear", "b", "--help"}, 1, LineRequest::ExtraArgument, "b"},
        LineCase{"AnyNumberOfPlain", {"a", "b", "c"}, -1, LineRequest::Run, ""},
        LineCase{"PlainAfterDoubleDash", {"--", "--help", "-x"}, -1, LineRequest::Run, ""}),
    [](const auto &info) { return std::string(info.param.what); });

// TEST_F gives the fixture no parameter, so GetParam() must not be called here.
TEST_F(CommandLine, ARunLeavesTheWholeLineInTheParser)
{
    const ParsedLine line = parse({"a", "--route", "-3", "--", "--clear"}, -1);
    ASSERT_EQ(line.request, LineRequest::Run);
    EXPECT_EQ(m_parser.value(QStringLiteral("route")), QStringLiteral("-3"));
    // After "--" the word --clear is a plain argument, so the switch stays unset and the word
    // appears in the list below.
    EXPECT_FALSE(m_parser.isSet(QStringLiteral("clear")));
    EXPECT_EQ(m_parser.positionalArguments(), (QStringList{QStringLiteral("a"), QStringLiteral("--clear")}));
}

TEST(CommandLineFault, IsSaidInTheToolsWords)
{
    EXPECT_EQ(faultMessage({LineRequest::UnknownOption, QStringLiteral("--bogus")}),
              QStringLiteral("unknown argument: --bogus"));
    EXPECT_EQ(faultMessage({LineRequest::ExtraArgument, QStringLiteral("x")}), QStringLiteral("unknown argument: x"));
    EXPECT_EQ(faultMessage({LineRequest::MissingValue, QStringLiteral("--out")}),
              QStringLiteral("--out needs a value"));
    // Help is no fault and has no message.
    EXPECT_TRUE(faultMessage({LineRequest::Help, {}}).isEmpty());
}

} // namespace
