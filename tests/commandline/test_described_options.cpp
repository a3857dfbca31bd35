// The help is made from the options: every option of every program says
// what it does, and the table keeps its columns.
#include "app/ProgramCommandLine.h"
#include "commandline/CommandLine.h"
#include "tools/data/FareDataTool.h"
#include "tools/editor/EditorCommandLine.h"
#include "tools/render/RenderOptions.h"
#include "tools/video/VideoOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace yoruka;

namespace {

// Runs one check over the command line of each program and two more over the help table it is
// printed in. A row carries a program's name and a function that makes its command line. The test
// body calls that function, so nothing is constructed while the rows are registered, and the row
// stays copyable, which a unique_ptr member would prevent.
struct LineCase
{
    const char *program;
    std::function<std::unique_ptr<commandline::CommandLine>()> make;
};

// GoogleTest finds this overload by argument lookup and names the program in a failure message;
// without it the row would be printed as raw bytes.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.program;
}

class DescribedOptions : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(DescribedOptions, EveryOptionIsDescribedInTheHelp)
{
    const std::unique_ptr<commandline::CommandLine> line = GetParam().make();
    EXPECT_EQ(line->program(), QString::fromUtf8(GetParam().program));
    const QString help = line->helpText();
    for (const QCommandLineOption &option : line->options()) {
        // An option may list a short name before its long one. Taking the last gives the long
        // form, which is why the search below puts two dashes before it.
        const QString name = option.names().last();
        EXPECT_FALSE(option.description().isEmpty()) << name.toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("--") + name)) << name.toStdString();
        // Only the first line can be searched for: the table indents the further lines of a
        // description, so the whole text does not appear in one piece.
        EXPECT_TRUE(help.contains(option.description().split(u'\n').first())) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DescribedOptions,
    ::testing::Values(LineCase{"yoruka", [] { return std::make_unique<app::SimulatorCommandLine>(); }},
                      LineCase{"yoruka-render", [] { return std::make_unique<render::RenderCommandLine>(); }},
                      LineCase{"yoruka-video", [] { return std::make_unique<video::VideoCommandLine>(); }},
                      LineCase{"yoruka-data", [] { return std::make_unique<data::DataToolCommandLine>(); }},
                      LineCase{"yoruka-editor", [] { return std::make_unique<editor::EditorCommandLine>(); }}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores here, so yoruka-render is listed
        // as yoruka_render.
        std::string name = info.param.program;
        for (char &ch : name) {
            if (ch == '-')
                ch = '_';
        }
        return name;
    });

TEST(HelpTable, DescriptionsStartAtTheColumnAndLongLabelsKeepTwoSpaces)
{
    // The 12 is the column where descriptions start. "  --out F" is 9 characters and gets 3
    // spaces, "  --version" is 11 and gets one. A label that reaches the column gets two spaces
    // instead: "  -h, --help" is exactly 12, "  --much-longer" is 15. Continuation lines are
    // indented by 12.
    commandline::ProgramHelp help{QStringLiteral("Usage: t\n"), QStringLiteral("Does it.\n"),
                                  QStringLiteral("Exit status: 0.\n"), 12};
    commandline::CommandLine line(QStringLiteral("t"), help);
    line.addArgument(QStringLiteral("FILE"), QStringLiteral("the file"));
    line.addOptions({{QStringLiteral("out"), QStringLiteral("where\nit goes"), QStringLiteral("F")},
                     {QStringLiteral("much-longer"), QStringLiteral("a long one")}});
    EXPECT_EQ(line.helpText(), QStringLiteral("Usage: t\n"
                                              "\n"
                                              "Does it.\n"
                                              "\n"
                                              "  FILE      the file\n"
                                              "  --out F   where\n"
                                              "            it goes\n"
                                              "  --much-longer  a long one\n"
                                              "  -h, --help  show this text\n"
                                              "  --version show the version\n"
                                              "\n"
                                              "Exit status: 0.\n"));
    const commandline::ProgramOutput wrong = line.usageError(QStringLiteral("no"));
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_EQ(wrong.err, "t: no\n" + line.helpText().toUtf8());
}

TEST(HelpTable, AMissingPlainArgumentIsNamed)
{
    commandline::CommandLine line(QStringLiteral("t"), {QStringLiteral("Usage: t A B\n"), {}, {}, 20});
    line.addArgument(QStringLiteral("A"), QStringLiteral("first"));
    line.addArgument(QStringLiteral("B"), QStringLiteral("second"));
    // A result means the program has to print it and end; an empty one means the line was
    // accepted. Here "a" fills A, so B is the one named.
    const auto missing = line.readOrAnswer({QStringLiteral("a")});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->exitCode, 2);
    EXPECT_TRUE(missing->err.startsWith("t: B is missing\n"));
    // The same object reads three lines in turn, so nothing of the failed read may linger into
    // this one.
    EXPECT_FALSE(line.readOrAnswer({QStringLiteral("a"), QStringLiteral("b")}));
    const auto extra = line.readOrAnswer({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->err.startsWith("t: unknown argument: c\n"));
}

TEST(OwnArguments, QtsOptionsAreLeftOut)
{
    // -platform and -style go together with the value after each, while -3 stays beside --route
    // although it too begins with a dash.
    app::SimulatorCommandLine line;
    EXPECT_EQ(line.ownArguments({"-platform", "xcb", "--route", "-3", "-style", "fusion", "--section=2", "-h",
                                 "--versions", "-data", "x"}),
              (QStringList{"--route", "-3", "--section=2", "-h"}));
}

} // namespace
