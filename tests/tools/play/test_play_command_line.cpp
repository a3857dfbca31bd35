// The command line of yoruka-play, through the program: what it prints where,
// and its exit status, for lines that play nothing.
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the built yoruka-play once per row of a table and checks its exit status and both output
// streams. Each LineCase goes through the one parameterised test below, which matches a stream by
// its beginning, so a row can give just the start of a long message. An empty out demands that
// nothing was printed there.
struct LineCase
{
    const char *what;
    QStringList arguments;
    int exitCode;
    const char *out; // the start of standard output
    const char *err; // the start of standard error
};

// GoogleTest finds this through the namespace of LineCase, so the two have to stay together.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.what;
}

class PlayCommandLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(PlayCommandLine, ExitStatusAndStreams)
{
    const QString program = QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-play");
    ASSERT_TRUE(QFile::exists(program)) << "yoruka-play is not built";
    const LineCase &c = GetParam();
    QProcess process;
    process.start(program, c.arguments);
    // False also when the program could not be started. Once it is true, both streams are complete
    // and the exit code is final.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), c.exitCode);
    EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
    EXPECT_TRUE(err.startsWith(c.err)) << err.toStdString();
    // Any output starts with an empty prefix, so silence needs a check of its own.
    if (!*c.out) {
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
}

const char kUsage[] = "Usage: yoruka-play [--channel S1|S2|S3|S4] [--sync] FILE [FILE ...]\n";

// The what of a row becomes part of the test's name, so it has to be unique and made of letters
// and digits. In the last row --sync is taken as the channel's value and refused.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayCommandLine,
    ::testing::Values(
        LineCase{"Help", {"--help"}, 0, kUsage, ""}, LineCase{"HelpAfterFiles", {"a.wav", "-h"}, 0, kUsage, ""},
        LineCase{"Version", {"--version"}, 0, "yoruka-play " YORUKA_VERSION "\n", ""},
        LineCase{"NoFile", {"--sync"}, 2, "", kUsage},
        LineCase{"UnknownOption", {"--loud", "a.wav"}, 2, "", "yoruka-play: unknown option --loud\nUsage:"},
        LineCase{
            "ChannelWithoutValue", {"a.wav", "--channel"}, 2, "", "yoruka-play: --channel needs S1, S2, S3 or S4\n"},
        LineCase{
            "NoSuchChannel", {"--channel", "S5", "a.wav"}, 2, "", "yoruka-play: --channel needs S1, S2, S3 or S4\n"},
        LineCase{"ChannelTakesTheNextArgument",
                 {"--channel", "--sync", "a.wav"},
                 2,
                 "",
                 "yoruka-play: --channel needs S1, S2, S3 or S4\n"}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace
