// Every program answers --help, --version and a wrong line alike: what goes
// to which stream, and the exit status.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Starts the built executables as child processes and judges them by exit status, standard output
// and standard error alone. Each row gives a program and arguments it must refuse. The output of
// --help is taken first and then serves as the measure for -h and for the usage text printed after
// a fault. A second suite repeats help and fault under two locales without a display.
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
    // The -1 stays when the program could not be started, ran too long or was killed by a signal.
    // No test expects it, so each of these shows up as a wrong exit status.
    int exitCode = -1;
    QByteArray out, err;
};

// Inherited keeps whatever display the test run has; None takes it away, to show that an answer
// does not depend on one.
enum class Display { Inherited, None };

// In the given locale, none of the variables that would override LANG set;
// with Display::None also without any display or chosen Qt platform.
Output run(const QString &program, const QStringList &arguments, const QString &lang = QStringLiteral("C.UTF-8"),
           Display display = Display::Inherited)
{
    // Starts from the full environment, so that search paths and the like still reach the child,
    // and changes only what decides language and display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    if (display == Display::None) {
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/") + program, arguments);
    Output o;
    // waitForFinished also returns false when the program never started. The exit status is asked
    // separately because a crash counts as finished but has no meaningful exit code. A child still
    // running here is killed when process is destroyed.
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
    // Splitting "a\n" gives "a" and an empty piece, and each piece gets a newline back, making
    // "a\n\n". Dropping the last byte restores "a\n". Empty input likewise becomes "\n" and then
    // empty again.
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
    // Stops here with a clear reason; otherwise a program that was not built would fail every
    // check below with -1 and empty output.
    ASSERT_TRUE(QFile::exists(QStringLiteral(YORUKA_BINARY_DIR "/bin/") + program)) << "not built";

    const Output help = run(program, {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // Two layouts are accepted: the program's name on the same line as the word, or "Usage:" as a
    // heading with the forms below it.
    EXPECT_TRUE(help.out.startsWith("Usage: " + program.toUtf8() + ' ') || help.out.startsWith("Usage:\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  -h, --help ")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  --version ")) << help.out.toStdString();
    EXPECT_TRUE(withoutQtNoise(help.err).isEmpty()) << help.err.toStdString();
    EXPECT_EQ(run(program, {QStringLiteral("-h")}).out, help.out);

    const Output version = run(program, {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The version macro is joined to its neighbours by the compiler, so it must expand to a string
    // literal.
    EXPECT_EQ(version.out, program.toUtf8() + " " YORUKA_VERSION "\n");

    // A usage error goes wholly to standard error, so that a pipe reading standard output receives
    // nothing.
    const Output wrong = run(program, c.wrongLine);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty()) << wrong.out.toStdString();
    const QByteArray err = withoutQtNoise(wrong.err);
    EXPECT_TRUE(err.startsWith(program.toUtf8() + ": ")) << err.toStdString();
    // The help follows the fault's line (yoruka-video's --help adds the voice in use).
    const QByteArray usage = err.mid(err.indexOf('\n') + 1);
    // This check must stand beside the next one: a program that printed only the fault would leave
    // usage empty, and every text starts with an empty one. If there were no newline at all,
    // indexOf gives -1, mid(0) returns the whole text, and this check fails on the program's name.
    EXPECT_TRUE(usage.startsWith("Usage:")) << err.toStdString();
    EXPECT_TRUE(help.out.startsWith(usage)) << err.toStdString();
}

// An empty list means the program is started without arguments, which yoruka-chime has to answer
// as a usage error.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramAnswers,
    ::testing::Values(ProgramCase{"yoruka", {"--data"}}, ProgramCase{"yoruka-render", {"--bogus"}},
                      ProgramCase{"yoruka-video", {"--route"}}, ProgramCase{"yoruka-data", {"frobnicate"}},
                      ProgramCase{"yoruka-play", {"--loud"}}, ProgramCase{"yoruka-editor", {"--route", "12"}},
                      ProgramCase{"yoruka-chime", {}}, ProgramCase{"yoruka-panel-picture", {"a", "b"}},
                      ProgramCase{"yoruka-default-settings", {"only-one.in4"}},
                      ProgramCase{"yoruka-options-pages", {"--bogus"}}),
    [](const auto &info) {
        // Dashes are not allowed in GoogleTest names: yoruka-panel-picture becomes
        // yoruka_panel_picture.
        std::string name = info.param.program;
        for (char &ch : name) {
            if (ch == '-')
                ch = '_';
        }
        return name;
    });

// A program may have several rows, one for each fault. The expected text must occur in the
// Japanese message only, since the test also requires it to be absent under C.UTF-8. It may be a
// fragment, as in the --bogus row, which leaves out the argument.
struct LanguageCase
{
    const char *program;
    QStringList wrongLine;
    const char *japaneseFault; // part of the fault's line under a Japanese locale
};

void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.program;
}

class WindowProgramLanguage : public ::testing::TestWithParam<LanguageCase>
{
};

// The simulator and the editor are Japanese windows, but their command line
// speaks the user's language, as the tools do, and needs no display.
TEST_P(WindowProgramLanguage, CommandLineInTheUsersLanguage)
{
    const LanguageCase &c = GetParam();
    const QString program = QString::fromLatin1(c.program);
    const QByteArray name = program.toUtf8();

    // With the display variables and the chosen platform removed, getting an answer at all shows
    // that the command line is handled without them.
    const Output ja = run(program, {QStringLiteral("--help")}, QStringLiteral("ja_JP.UTF-8"), Display::None);
    EXPECT_EQ(ja.exitCode, 0);
    EXPECT_TRUE(ja.out.startsWith("使い方: " + name + ' ')) << ja.out.toStdString();
    EXPECT_TRUE(ja.out.contains("終了ステータス")) << ja.out.toStdString();
    EXPECT_TRUE(ja.out.contains("この説明を表示します")) << ja.out.toStdString();
    // The opposite language is ruled out as well, in both directions, so a help text that is only
    // partly translated fails.
    EXPECT_FALSE(ja.out.contains("Exit status")) << ja.out.toStdString();
    const Output en = run(program, {QStringLiteral("--help")}, QStringLiteral("C.UTF-8"), Display::None);
    EXPECT_EQ(en.exitCode, 0);
    EXPECT_TRUE(en.out.startsWith("Usage: " + name + ' ')) << en.out.toStdString();
    EXPECT_TRUE(en.out.contains("Exit status")) << en.out.toStdString();
    EXPECT_FALSE(en.out.contains("終了ステータス")) << en.out.toStdString();

    const Output jaWrong = run(program, c.wrongLine, QStringLiteral("ja_JP.UTF-8"), Display::None);
    EXPECT_EQ(jaWrong.exitCode, 2);
    const QByteArray jaErr = withoutQtNoise(jaWrong.err);
    EXPECT_TRUE(jaErr.startsWith(name + ": ")) << jaErr.toStdString();
    EXPECT_TRUE(jaErr.contains(QByteArray(c.japaneseFault))) << jaErr.toStdString();
    // The leading newline makes the usage start a line of its own below the fault, not merely
    // appear somewhere within it.
    EXPECT_TRUE(jaErr.contains("\n使い方: " + name)) << jaErr.toStdString();
    const Output enWrong = run(program, c.wrongLine, QStringLiteral("C.UTF-8"), Display::None);
    EXPECT_EQ(enWrong.exitCode, 2);
    const QByteArray enErr = withoutQtNoise(enWrong.err);
    EXPECT_FALSE(enErr.contains(QByteArray(c.japaneseFault))) << enErr.toStdString();
    EXPECT_TRUE(enErr.contains("\nUsage: " + name)) << enErr.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, WindowProgramLanguage,
    ::testing::Values(LanguageCase{"yoruka", {"--route", "x"}, "系統番号 (1 〜 5 桁) ではありません: x"},
                      LanguageCase{"yoruka", {"--section", "5"}, "--section には --route が必要です"},
                      LanguageCase{"yoruka-editor", {"--route", "12"}, "--route には --data が必要です"},
                      LanguageCase{"yoruka-editor", {"--bogus"}, "不明な引数です"}),
    [](const auto &info) {
        std::string name = info.param.program;
        for (char &ch : name) {
            if (ch == '-')
                ch = '_';
        }
        // The program alone would not be unique, and GoogleTest demands unique names, so the first
        // argument is added without its two dashes: yoruka_route, yoruka_section,
        // yoruka_editor_route. A new row needs a first argument that its program does not have
        // yet.
        return name + '_' + info.param.wrongLine.first().mid(2).toStdString();
    });

} // namespace
