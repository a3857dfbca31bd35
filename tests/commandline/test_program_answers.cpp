// Every program answers --help, --version and a wrong line alike: what goes
// to which stream, and the exit status.
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ProgramCase
{
    const char *program;
    QStringList wrongLine; // a usage error that starts no window
};

void PrintTo(const ProgramCase &c, std::ostream *os)
{
    *os << c.program;
}

struct Output
{
    int exitCode = -1;
    QByteArray out, err;
};

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/") + program, arguments);
    Output o;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return o;
    o.exitCode = process.exitCode();
    o.out = process.readAllStandardOutput();
    o.err = process.readAllStandardError();
    return o;
}

// Qt's own warnings (a missing runtime folder) may come before the answer.
QByteArray withoutQtNoise(const QByteArray &err)
{
    QByteArray rest;
    for (const QByteArray &line : err.split('\n')) {
        if (!line.startsWith("QStandardPaths:"))
            rest += line + '\n';
    }
    return rest.chopped(1);
}

class ProgramAnswers : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(ProgramAnswers, HelpVersionAndAWrongLine)
{
    const ProgramCase &c = GetParam();
    const QString program = QString::fromUtf8(c.program);
    ASSERT_TRUE(QFile::exists(QStringLiteral(YORUKA_BINARY_DIR "/bin/") + program)) << "not built";

    const Output help = run(program, {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: " + program.toUtf8() + ' ') || help.out.startsWith("Usage:\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  -h, --help ")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  --version ")) << help.out.toStdString();
    EXPECT_TRUE(withoutQtNoise(help.err).isEmpty()) << help.err.toStdString();
    EXPECT_EQ(run(program, {QStringLiteral("-h")}).out, help.out);

    const Output version = run(program, {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, program.toUtf8() + " " YORUKA_VERSION "\n");

    const Output wrong = run(program, c.wrongLine);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty()) << wrong.out.toStdString();
    const QByteArray err = withoutQtNoise(wrong.err);
    EXPECT_TRUE(err.startsWith(program.toUtf8() + ": ")) << err.toStdString();
    // The help follows the fault's line (yoruka-video's --help adds the voice in use).
    const QByteArray usage = err.mid(err.indexOf('\n') + 1);
    EXPECT_TRUE(usage.startsWith("Usage:")) << err.toStdString();
    EXPECT_TRUE(help.out.startsWith(usage)) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramAnswers,
    ::testing::Values(ProgramCase{"yoruka", {"--data"}}, ProgramCase{"yoruka-render", {"--bogus"}},
                      ProgramCase{"yoruka-video", {"--route"}}, ProgramCase{"yoruka-data", {"frobnicate"}},
                      ProgramCase{"yoruka-play", {"--loud"}}, ProgramCase{"yoruka-editor", {"--route", "12"}},
                      ProgramCase{"yoruka-chime", {}}, ProgramCase{"yoruka-panel-picture", {"a", "b"}},
                      ProgramCase{"yoruka-default-settings", {"only-one.in4"}},
                      ProgramCase{"yoruka-options-pages", {"--bogus"}}),
    [](const auto &info) {
        std::string name = info.param.program;
        for (char &ch : name) {
            if (ch == '-')
                ch = '_';
        }
        return name;
    });

} // namespace
