// The system-wide default settings: found along XDG_CONFIG_DIRS, read only
// while the user has no settings file, never written; and the file the build
// writes from the program's own first-start values.
#include "app/ControlPanel.h"
#include "app/Program.h"
#include "options/OptionsDialog.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings_fixture.h"
#include "tools/default-settings/DefaultSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using yoruka::options::OptionId;

using namespace yoruka;
using namespace settings_fixture;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class SystemSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_oldDirs = qgetenv("XDG_CONFIG_DIRS");
        m_hadDirs = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    }
    void TearDown() override
    {
        if (m_hadDirs)
            qputenv("XDG_CONFIG_DIRS", m_oldDirs);
        else
            qunsetenv("XDG_CONFIG_DIRS");
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString userFile() const { return path(QStringLiteral("user/yoruka.in4")); }

    // A settings file that chooses `stepSound` and nothing else.
    static QByteArray choosing(const QString &stepSound)
    {
        SettingsRecords r = firstStart(QStringLiteral("2026/01/02"), 0, 0);
        r.Options.text(O::StepSound) = stepSound;
        return encodeSettings(r);
    }

    // A program started as the real one: the user's file, and the defaults found for it.
    app::Program &start()
    {
        program = std::make_unique<app::Program>(false);
        program->setMessageSink([this](const QString &text) { messages << text; });
        program->setSettingsFile(userFile());
        program->setDefaultSettingsFile(systemSettingsFile(userFile()));
        program->startUp();
        return *program;
    }

    QTemporaryDir dir;
    std::unique_ptr<app::Program> program;
    QStringList messages;

private:
    QByteArray m_oldDirs;
    bool m_hadDirs = false;
};

TEST_F(SystemSettingsTest, TheFirstFileAlongXdgConfigDirsIsTheDefault)
{
    put(path(QStringLiteral("first/yoruka/yoruka.in4")), "1");
    put(path(QStringLiteral("second/yoruka/yoruka.in4")), "2");
    put(path(QStringLiteral("second/yoruka/yoruka2.in4")), "2");
    QDir().mkpath(path(QStringLiteral("folder/yoruka/yoruka.in4")));
    QDir().mkpath(path(QStringLiteral("empty/yoruka")));
    const QString first = path(QStringLiteral("first")), second = path(QStringLiteral("second"));
    const QString folder = path(QStringLiteral("folder")), empty = path(QStringLiteral("empty"));
    struct Case
    {
        QString dirs;
        QString user;
        QString expected;
    };
    const Case cases[] = {
        {first + ':' + second, userFile(), first + QStringLiteral("/yoruka/yoruka.in4")},
        {second + ':' + first, userFile(), second + QStringLiteral("/yoruka/yoruka.in4")},
        // Folders without the file, a folder of that name, empty and relative entries are passed over.
        {empty + ':' + folder + QStringLiteral("::first:") + second, userFile(),
         second + QStringLiteral("/yoruka/yoruka.in4")},
        {empty + ':' + folder, userFile(), QString()},
        // A copy of the program under another name looks for its own name.
        {first + ':' + second, path(QStringLiteral("bin/yoruka2.in4")), second + QStringLiteral("/yoruka/yoruka2.in4")},
    };
    QDir::setCurrent(dir.path()); // "first" relative would be found from here
    for (const Case &c : cases) {
        qputenv("XDG_CONFIG_DIRS", c.dirs.toUtf8());
        EXPECT_EQ(systemSettingsFile(c.user), c.expected) << c.dirs.toStdString();
    }
}

TEST_F(SystemSettingsTest, WithoutXdgConfigDirsTheMachineFolderIsSearched)
{
    for (const bool set : {false, true}) {
        if (set)
            qputenv("XDG_CONFIG_DIRS", "");
        else
            qunsetenv("XDG_CONFIG_DIRS");
        const QString found = systemSettingsFile(userFile());
        EXPECT_TRUE(found.isEmpty() || found == QStringLiteral("/etc/xdg/yoruka/yoruka.in4")) << found.toStdString();
    }
}

TEST_F(SystemSettingsTest, TheDefaultsAreReadOnlyWithoutAUserFileAndNeverWritten)
{
    const QString defaults = path(QStringLiteral("system/yoruka/yoruka.in4"));
    put(defaults, choosing(QStringLiteral("/defaults/step.wav")));
    qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("system")).toUtf8());
    const QByteArray before = contents(defaults);

    // No file of the user's own: the defaults apply, and the exit writes the user's file.
    EXPECT_EQ(start().options().text(OptionId::StepSound), QStringLiteral("/defaults/step.wav"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    program->options().setText(OptionId::StepSound, QStringLiteral("/mine/step.wav"));
    ASSERT_TRUE(program->SaveSettings().ok());
    EXPECT_EQ(contents(defaults), before);
    SettingsRecords written;
    ASSERT_TRUE(parseSettings(contents(userFile()), written).complete);
    EXPECT_EQ(written.Options.text(O::StepSound), QStringLiteral("/mine/step.wav"));

    // From now on the user's file is read, not the defaults, even where it chooses no sound.
    EXPECT_EQ(start().options().text(OptionId::StepSound), QStringLiteral("/mine/step.wav"));
    put(userFile(), choosing(QString()));
    EXPECT_EQ(start().options().text(OptionId::StepSound), QString());
    ASSERT_TRUE(program->SaveSettings().ok());
    EXPECT_EQ(contents(defaults), before);
}

TEST_F(SystemSettingsTest, ADamagedDefaultsFileIsReportedAndTheUserFileStaysUnmade)
{
    const QString defaults = path(QStringLiteral("system/yoruka/yoruka.in4"));
    QByteArray damaged = choosing(QString());
    damaged[0] = '\xff'; // the first text's count: negative
    damaged[1] = '\xff';
    put(defaults, damaged);
    qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("system")).toUtf8());
    start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("エラー Code:"))) << messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(userFile()));
    EXPECT_EQ(contents(defaults), damaged);
}

TEST_F(SystemSettingsTest, TheWrittenDefaultsAreTheFirstStartWithTheSampleChimes)
{
    const QString defaults = path(QStringLiteral("system/yoruka/yoruka.in4"));
    ASSERT_TRUE(defaultsettings::writeDefaultSettings(defaults, QStringLiteral("/usr/share/yoruka/examples")).ok());
    SettingsRecords r;
    ASSERT_TRUE(parseSettings(contents(defaults), r).complete);
    const StoredOptions &s = r.Options;
    const QString chime1 = QStringLiteral("/usr/share/yoruka/examples/chime1.wav");
    const QString chime2 = QStringLiteral("/usr/share/yoruka/examples/chime2.wav");
    EXPECT_EQ(s.text(O::PreAnnouncementSoundFor1), chime1);
    EXPECT_EQ(s.text(O::PreAnnouncementSoundFor2), chime2);
    EXPECT_EQ(s.text(O::PreAnnouncementSoundFor3), chime2);
    EXPECT_EQ(s.text(O::StepSound), chime1);
    const O choices[4] = {O::StepSoundAlwaysTheSame, O::StepSoundByColumn, O::PreAnnouncementSoundAlwaysTheSame,
                          O::PreAnnouncementSoundByFlag};
    const qint32 selected[4] = {-1, 0, 0, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.number(choices[i]), selected[i]) << i;
    for (O id : {O::RouteSettingSound, O::ResetSound, O::PreAnnouncementSound, O::StepSoundFor1, O::StepSoundFor2,
                 O::StepSoundFor3})
        EXPECT_EQ(s.text(id), QString()) << int(id);

    // Everything else as a first start holds it, the places and the date left open.
    const SettingsRecords expected = defaultsettings::withSampleSounds(
        firstStart(QString(), defaultsettings::kNoPlace, defaultsettings::kNoPlace),
        QStringLiteral("/usr/share/yoruka/examples"));
    expectSameFields(expected, r);

    // Read as the defaults, the windows are placed as at a first start.
    QPoint firstPlace;
    {
        qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("none")).toUtf8());
        firstPlace = start().controlPanel().pos();
    }
    qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("system")).toUtf8());
    EXPECT_EQ(start().controlPanel().pos(), firstPlace);
    EXPECT_EQ(program->options().text(OptionId::PreAnnouncementSoundFor1), chime1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

} // namespace
