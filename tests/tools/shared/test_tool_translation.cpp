// The tools speak the user's language: under a Japanese locale every line a
// tool prints (usage, refusals, summaries) is Japanese, but for file names,
// options and numbers; under any other locale the same lines are English.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the built programs as child processes, twice with the same arguments, under a Japanese and
// under the C locale, and compares what they print. run() prepares the environment and gathers
// exit code and text; hasJapanese() and onlyNames() then judge the text line by line. In the
// Japanese run a line without Japanese may hold names only; in the other run a line with Japanese
// must either appear in the Japanese run too or hold ordinary words as well. Both runs share one
// scratch folder, so files left by the first are still there for the second.
struct ToolCase
{
    const char *what;
    const char *program;
    QStringList arguments; // @ stands for a scratch folder, % for the sources' examples folder
};

// Shows a failing case by its label instead of the raw bytes of the struct.
void PrintTo(const ToolCase &c, std::ostream *os)
{
    *os << c.what;
}

struct Output
{
    // Stays -1 when run() gives up on a program, which the test tells apart from the exit codes of
    // finished runs.
    int exitCode = -1;
    QString text; // standard output, then standard error
};

// A user's environment with LANG set, none of the variables that would
// override it, the run-time folder Qt would otherwise warn about, and empty
// configuration folders.
Output run(const ToolCase &c, const QString &lang, const QString &scratch)
{
    // Starts from the test's own environment, so whatever is not changed below, such as PATH,
    // still reaches the tool.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch);
    // No settings of the user's or the machine's for the tools to read.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch + QStringLiteral("/config"));
    // The fixture creates neither of these two folders, so a search for settings in them finds
    // nothing.
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch + QStringLiteral("/config-dirs"));
    QStringList arguments;
    // Each argument is copied because replace() changes it in place and the case is const.
    // "@/12.hy3" becomes the scratch folder followed by "/12.hy3". The signs are replaced wherever
    // they occur, so a case can't pass a literal @ or %.
    for (QString a : c.arguments)
        arguments << a.replace(u'@', scratch).replace(u'%', QStringLiteral(YORUKA_SOURCE_DIR "/examples"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/") + QString::fromLatin1(c.program), arguments);
    // This is false after two minutes and also when the program could not be started; both give
    // the default Output. A program still running is killed when the QProcess is destroyed.
    if (!process.waitForFinished(120000))
        return {};
    // The two streams are joined one after the other, so the order in which lines of different
    // streams were printed is lost; the checks look at lines singly and don't need it.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

bool hasJapanese(const QString &line)
{
    // The ranges take in Japanese punctuation, hiragana and katakana, the common kanji and the
    // full-width forms. One such character is enough, so a line that mixes Japanese with option
    // names counts as Japanese.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return line.contains(japanese);
}

// A line without Japanese may only hold what is never translated: program,
// command and option names, file names, placeholders such as FILE, numbers.
bool onlyNames(const QString &line)
{
    // A word has at least two characters, starts with a letter and ends with a letter or digit.
    // Single letters are therefore never examined, and a closing quote or hyphen is not taken as
    // part of the word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_'-]*[A-Za-z0-9]"));
    // Commands of yoruka-data, and the simulator's name.
    static const QStringList commands{QStringLiteral("dump"), QStringLiteral("build"), QStringLiteral("check"),
                                      QStringLiteral("yoruka")};
    auto words = word.globalMatch(line);
    while (words.hasNext()) {
        const QRegularExpressionMatch m = words.next();
        const QString w = m.captured();
        const qsizetype before = m.capturedStart() - 1;
        // A space stands in for the missing neighbour at either end of the line, so a word there
        // is not excused by its position.
        const QChar previous = before >= 0 ? line[before] : QChar(u' ');
        const QChar next = m.capturedEnd() < line.size() ? line[m.capturedEnd()] : QChar(u' ');
        static const QRegularExpression nameMark(QStringLiteral("[-_0-9]"));
        // In "bad.csv" the dot excuses both halves: "bad" has it after, "csv" before. A full stop
        // likewise excuses the last word of a sentence, so "Cannot write." is caught by "Cannot",
        // not by "write".
        const bool partOfName = w.contains(nameMark) || QStringLiteral("-./|=").contains(previous) || next == u'.'
                                || next == u'/' || next == u'|';
        // FILE, StopName, WxH: placeholders and names of columns.
        const bool placeholder = w == w.toUpper() || w.mid(1) != w.mid(1).toLower();
        // "StopName" passes because a capital follows its first letter. "Usage" has only its first
        // letter capital and is no command, so it makes the whole line count as untranslated.
        if (!partOfName && !placeholder && !commands.contains(w))
            return false;
    }
    // Lines without any word end here too, such as the empty one after the last line break or one
    // wholly in Japanese.
    return true;
}

class ToolLanguage : public ::testing::TestWithParam<ToolCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        // A CSV the data tool refuses, a folder where a sound file should be.
        QFile csv(m_scratch.filePath(QStringLiteral("bad.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("StopName,TicketNumber\n");
        // Closing writes the buffered header row to disk; the tools read the file from another
        // process.
        csv.close();
        // The name ends like a sound file's, so only opening or reading it can show that it is a
        // folder.
        ASSERT_TRUE(QDir(m_scratch.path()).mkdir(QStringLiteral("folder.wav")));
    }

    QTemporaryDir m_scratch;
};

TEST_P(ToolLanguage, JapaneseUnderJapaneseLocaleEnglishOtherwise)
{
    const ToolCase &c = GetParam();
    const Output ja = run(c, QStringLiteral("ja_JP.UTF-8"), m_scratch.path());
    const Output en = run(c, QStringLiteral("C.UTF-8"), m_scratch.path());
    // Has to come before the comparison of exit codes: if neither run finished, both would be -1
    // and count as equal.
    ASSERT_GE(ja.exitCode, 0) << "did not finish";
    // The locale may change the words, not the outcome.
    EXPECT_EQ(ja.exitCode, en.exitCode);
    // Without this a tool that prints nothing would pass the loop below, which would see one empty
    // line.
    ASSERT_FALSE(ja.text.isEmpty());
    for (const QString &line : ja.text.split(u'\n')) {
        if (!hasJapanese(line)) {
            // Not fatal, so one run of the test lists every untranslated line of the tool.
            EXPECT_TRUE(onlyNames(line)) << "untranslated: " << line.toStdString();
        }
    }
    // English: Japanese only within English lines (key names) or in the
    // program's own messages, which are Japanese in every locale; never a
    // line of the translation.
    const QStringList jaLines = ja.text.split(u'\n');
    for (const QString &line : en.text.split(u'\n')) {
        if (hasJapanese(line) && !jaLines.contains(line)) {
            // onlyNames() looks at Latin words alone, so a wholly Japanese line counts as names
            // only and fails here, while an English sentence that quotes a Japanese key name
            // passes.
            EXPECT_FALSE(onlyNames(line)) << "Japanese under C.UTF-8: " << line.toStdString();
        }
    }
    // Catches what the loops let through: if both runs print the same Japanese lines, each line
    // passes in both, and only this comparison fails.
    EXPECT_NE(ja.text, en.text);
}

// No name function is given, so the tests are numbered and the label shows through PrintTo().
// Files to be written are put under @, which keeps the sources' examples behind % unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolLanguage,
    ::testing::Values(
        ToolCase{"SimulatorHelp", "yoruka", {"--help"}}, ToolCase{"SimulatorWrongRoute", "yoruka", {"--route", "x"}},
        ToolCase{"EditorHelp", "yoruka-editor", {"--help"}},
        ToolCase{"EditorWrongLine", "yoruka-editor", {"--data", "@", "--route", "x"}},
        ToolCase{"DataHelp", "yoruka-data", {"--help"}}, ToolCase{"DataNoCommand", "yoruka-data", {}},
        ToolCase{"DataUnknownCommand", "yoruka-data", {"frobnicate"}},
        ToolCase{"DataArgumentCount", "yoruka-data", {"dump"}},
        ToolCase{"DataBadEncoding", "yoruka-data", {"dump", "--encoding", "latin1", "x.hy3"}},
        ToolCase{"DataMissingCsv", "yoruka-data", {"build", "@/none.csv", "@/x.hy3"}},
        ToolCase{"DataRefusedCsv", "yoruka-data", {"build", "@/bad.csv", "@/x.hy3"}},
        ToolCase{"DataBuilt", "yoruka-data", {"build", "%/12.csv", "@/12.hy3"}},
        ToolCase{"DataCannotWrite", "yoruka-data", {"build", "%/12.csv", "@/none/12.hy3"}},
        ToolCase{"DataMissingFareFile", "yoruka-data", {"dump", "@/none.hy3"}},
        ToolCase{"DataSettingsShort", "yoruka-data", {"settings-dump", "@/bad.csv"}},
        ToolCase{"GtfsListMissing", "yoruka-data", {"gtfs-list", "@/none"}},
        ToolCase{"GtfsListNoFeed", "yoruka-data", {"gtfs-list", "@/bad.csv"}},
        ToolCase{"GtfsImportIncomplete", "yoruka-data", {"import-gtfs", "@/none"}},
        ToolCase{"GtfsImportDirection", "yoruka-data", {"import-gtfs", "@/none", "--direction", "2"}},
        ToolCase{"GtfsImportNoRoute",
                 "yoruka-data",
                 {"import-gtfs", "%/gtfs-demo", "--route", "none", "--number", "5", "--out", "@/out"}},
        ToolCase{"GtfsListPatterns", "yoruka-data", {"gtfs-list", "%/gtfs-demo"}},
        ToolCase{"GtfsImportAllNoOut", "yoruka-data", {"import-gtfs", "%/gtfs-demo", "--all"}},
        ToolCase{"GtfsImportAllWithRoute", "yoruka-data", {"import-gtfs", "%/gtfs-demo", "--all", "--route", "x"}},
        ToolCase{"GtfsImportAll", "yoruka-data", {"import-gtfs", "%/gtfs-demo", "--all", "--out", "@/out"}},
        ToolCase{"GtfsImportBadPattern",
                 "yoruka-data",
                 {"import-gtfs", "%/gtfs-demo", "--pattern", "x", "--number", "5", "--out", "@/out"}},
        ToolCase{"GtfsImportNoSuchPattern",
                 "yoruka-data",
                 {"import-gtfs", "%/gtfs-demo", "--pattern", "99", "--number", "5", "--out", "@/out"}},
        ToolCase{"GtfsImportPattern",
                 "yoruka-data",
                 {"import-gtfs", "%/gtfs-demo", "--pattern", "1", "--number", "5", "--out", "@/out"}},
        ToolCase{"GtfsImportBadFirstNumber",
                 "yoruka-data",
                 {"import-gtfs", "%/gtfs-demo", "--all", "--first-number", "0", "--out", "@/out"}},
        ToolCase{"PlayHelp", "yoruka-play", {"--help"}}, ToolCase{"PlayNoFile", "yoruka-play", {}},
        ToolCase{"PlayUnknownOption", "yoruka-play", {"--loud"}},
        ToolCase{"PlayNoSuchChannel", "yoruka-play", {"--channel", "S5", "a.wav"}},
        ToolCase{"PlayRefusedFiles", "yoruka-play", {"@/none.wav", "@/folder.wav", "@/bad.csv"}},
        ToolCase{"RenderHelp", "yoruka-render", {"--help"}}, ToolCase{"RenderNoRoute", "yoruka-render", {}},
        ToolCase{"RenderUnknown", "yoruka-render", {"--loud"}},
        ToolCase{"RenderNotDigits", "yoruka-render", {"--route", "x", "--section", "1"}},
        ToolCase{"RenderNoOut", "yoruka-render", {"--route", "12", "--section", "1"}},
        ToolCase{"RenderBadValue", "yoruka-render", {"--route", "12", "--section", "1", "--forward", "x"}},
        ToolCase{"RenderCannotWrite",
                 "yoruka-render",
                 {"--data", YORUKA_BINARY_DIR "/examples", "--route", "12", "--section", "1", "--out", "@/none/p.png"}},
        ToolCase{"RenderNoSettings",
                 "yoruka-render",
                 {"--route", "12", "--section", "1", "--settings", "@/none.in4", "--out", "@/p.png"}},
        ToolCase{"RenderNoPlugin",
                 "yoruka-render",
                 {"--data", YORUKA_BINARY_DIR "/examples", "--route", "12", "--section", "1", "--ticket-plugin",
                  "@/bad.csv", "--out", "@/p.png"}},
        ToolCase{"VideoHelp", "yoruka-video", {"--help"}}, ToolCase{"VideoNoRoute", "yoruka-video", {}},
        ToolCase{"VideoMissingValue", "yoruka-video", {"--route"}},
        ToolCase{"VideoNoOut", "yoruka-video", {"--route", "12", "--section", "1"}},
        ToolCase{"VideoBadOut", "yoruka-video", {"--route", "12", "--section", "1", "--out", "x.avi"}},
        ToolCase{"VideoBadFps", "yoruka-video", {"--route", "12", "--section", "1", "--fps", "500", "--out", "x.mp4"}},
        ToolCase{
            "VideoNoFolder",
            "yoruka-video",
            {"--data", YORUKA_BINARY_DIR "/examples", "--route", "12", "--section", "1", "--out", "@/none/t.mp4"}}));

} // namespace
