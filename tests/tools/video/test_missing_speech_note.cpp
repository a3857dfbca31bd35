// What the video tool says when the tape cannot speak: each missing part of
// Open JTalk, where it was looked for, and the package that holds it. The
// places are the ones the environment names, pointed at a temporary folder.
#include "tools/video/MissingSpeechNote.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace yoruka::video {
namespace {

// One row of the table: which parts the test puts in place, and the whole note expected for the
// rest. Every row leaves out at least one part, so there is always something to name.
struct NoteCase
{
    const char *name;
    bool program, dictionary, voice; // present?
    const char *note;                // %D the dictionary's place, %V the voice's
};

// GoogleTest finds this overload through the argument's namespace and shows a failing row by its
// name instead of by its raw bytes.
void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.name;
}

class MissingSpeechNoteTable : public ::testing::TestWithParam<NoteCase>
{
};

TEST_P(MissingSpeechNoteTable, NamesWhatIsMissingAndItsPackage)
{
    const NoteCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    // Both paths are fixed whether or not anything is made there, because the note quotes the
    // place of a missing part too.
    const QString dictionary = dir.filePath(QStringLiteral("dic"));
    const QString voice = dir.filePath(QStringLiteral("voice.htsvoice"));
    // An empty file with the owner's execute bit counts as the program. It is only looked for, not
    // run.
    if (c.program) {
        QFile exe(dir.filePath(QStringLiteral("bin/open_jtalk")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.close();
        ASSERT_TRUE(exe.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    if (c.dictionary) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dic")));
    }
    if (c.voice) {
        QFile file(voice);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Nothing between the change of the environment and its restoring can leave the test early. An
    // ASSERT placed there would return with PATH still pointing at the temporary folder.
    const QByteArray path = qgetenv("PATH"), dic = qgetenv("YORUKA_OPENJTALK_DIC"), hts = qgetenv("YORUKA_HTS_VOICE");
    // PATH is replaced, not extended, so an open_jtalk installed on the machine cannot turn a
    // "missing" row into a "present" one.
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))));
    qputenv("YORUKA_OPENJTALK_DIC", QFile::encodeName(dictionary));
    qputenv("YORUKA_HTS_VOICE", QFile::encodeName(voice));
    const sound::OpenJTalkSearch search = sound::searchOpenJTalk();
    qputenv("PATH", path);
    qputenv("YORUKA_OPENJTALK_DIC", dic);
    qputenv("YORUKA_HTS_VOICE", hts);

    // The table cannot know the temporary folder's name, so the paths are filled in here. The note
    // is compared as a whole, which also checks separators and order.
    QString expected = QString::fromUtf8(c.note);
    expected.replace(QStringLiteral("%D"), dictionary).replace(QStringLiteral("%V"), voice);
    EXPECT_EQ(missingSpeechNote(search), expected);
}

// Missing parts come in the order program, dictionary, voice, joined by "; ", and the ending about
// silent announcements comes once however many are missing, as in the row "Nothing".
INSTANTIATE_TEST_SUITE_P(
    Table, MissingSpeechNoteTable,
    ::testing::Values(
        NoteCase{"OnlyTheVoice", true, true, false,
                 "Open JTalk's voice %V is missing (package hts-voice-nitech-jp-atr503-m001, in Debian's contrib "
                 "section): the announcements are silent"},
        NoteCase{"OnlyTheDictionary", true, false, true,
                 "Open JTalk's dictionary %D is missing (package open-jtalk-mecab-naist-jdic): the announcements are "
                 "silent"},
        NoteCase{"OnlyTheProgram", false, true, true,
                 "open_jtalk is not on the PATH (package open-jtalk): the announcements are silent"},
        NoteCase{"DictionaryAndVoice", true, false, false,
                 "Open JTalk's dictionary %D is missing (package open-jtalk-mecab-naist-jdic); Open JTalk's voice %V "
                 "is missing (package hts-voice-nitech-jp-atr503-m001, in Debian's contrib section): the "
                 "announcements are silent"},
        NoteCase{"Nothing", false, false, false,
                 "open_jtalk is not on the PATH (package open-jtalk); Open JTalk's dictionary %D is missing (package "
                 "open-jtalk-mecab-naist-jdic); Open JTalk's voice %V is missing (package "
                 "hts-voice-nitech-jp-atr503-m001, in Debian's contrib section): the announcements are silent"}));

} // namespace
} // namespace yoruka::video
