// The extra settings file beside the program's settings file: never written
// while nobody changes one of its options, written with the settings at the
// exit once somebody does, and leaving the unit's file as it would be anyway.
#include "app/PanelSession.h"
#include "app/Program.h"
#include "app/SignWindow.h"
#include "options/OptionsDialog.h"
#include "settings/ExtraSettings.h"
#include "sound/VoiceTape.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace yoruka;

namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test has a temporary folder of its own for both settings files. Ending the program and
// calling start() again reads that folder anew, which shows what was really saved.
class ExtraSettingsProgram : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath(QStringLiteral("yoruka.in4")); }
    QString extra() const { return dir.filePath(QStringLiteral("yoruka-extra.ini")); }

    app::Program &start()
    {
        // The new program is built before the assignment destroys an old one, so tests that start
        // twice call program.reset() first.
        program = std::make_unique<app::Program>(false);
        // The sink and the file are set before startUp(), so that messages about reading the files
        // are caught. The list belongs to the fixture and gathers the messages of all starts in a
        // test.
        program->setMessageSink([this](const QString &text) { messages << text; });
        program->setSettingsFile(file());
        program->startUp();
        return *program;
    }
    template<class W>
    W *control(const char *name)
    {
        // findChild() sees only widgets that exist, so the controls are built before the search.
        // Tests keep a pointer while asking for further controls, so building again must leave the
        // existing ones in place.
        program->optionsDialog().buildControls();
        auto *w = program->optionsDialog().findChild<W *>(QString::fromLatin1(name));
        // This is EXPECT and not ASSERT because an ASSERT needs a function that returns void.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Declared before the program and so destroyed after it: the folder still exists while the
    // program ends.
    QTemporaryDir dir;
    std::unique_ptr<app::Program> program;
    QStringList messages;
};

} // namespace

TEST_F(ExtraSettingsProgram, UntouchedOptionsWriteNoFileOfTheirs)
{
    app::Program &p = start();
    p.optionsDialog().buildControls(); // looked at, not changed
    ASSERT_TRUE(p.SaveSettings().ok());
    // The whole list of files is compared, so an extra file under any other name would fail too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"yoruka.in4"});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExtraSettingsProgram, ChangedOptionsAreWrittenBesideAndComeBack)
{
    start().SaveSettings();
    // The file as saved with nothing changed, for comparison after the extra options have been
    // changed.
    const QByteArray untouched = contents(file());
    program.reset();

    app::Program &p = start();
    control<QCheckBox>("languagesInTurn")->setChecked(true);
    control<QSpinBox>("languageSeconds")->setValue(5);
    QListWidget *order = control<QListWidget>("turnLanguages");
    // Checking a language moves it up to the other checked ones: ko goes from row 3 to row 1,
    // below en, which was checked from the start.
    order->item(3)->setCheckState(Qt::Checked); // 韓国語 after 英語
    EXPECT_FALSE(p.voiceTape().englishAfterJapanese());
    control<QCheckBox>("englishAfterJapanese")->setChecked(true);
    EXPECT_TRUE(p.voiceTape().englishAfterJapanese()) << "the tape follows the box at once";
    ASSERT_TRUE(p.SaveSettings().ok());
    EXPECT_EQ(contents(file()), untouched) << "the unit's settings file holds none of these";
    // The bytes are compared exactly. No option of the signs was changed here, and the file has no
    // section for them.
    EXPECT_EQ(contents(extra()), QByteArray("[panel]\nlanguages-in-turn=true\nlanguage-seconds=5\nlanguages=en,ko\n\n"
                                            "[announcement]\nenglish-after-japanese=true\n\n"));
    program.reset();

    app::Program &again = start();
    const settings::ExtraSettings &read = again.session().extraSettings();
    EXPECT_TRUE(read.languagesInTurn());
    EXPECT_EQ(read.dwellSeconds(), 5);
    EXPECT_EQ(read.turnOrder(), (QStringList{"en", "ko"}));
    EXPECT_TRUE(read.englishAfterJapanese());
    EXPECT_TRUE(again.voiceTape().englishAfterJapanese()) << "the tape follows the file as read";
    EXPECT_TRUE(control<QCheckBox>("languagesInTurn")->isChecked());
    EXPECT_EQ(control<QListWidget>("turnLanguages")->item(1)->data(Qt::UserRole).toString(), "ko");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExtraSettingsProgram, UpAndDownReorderTheLanguagesAndOnlyCheckedOnesCount)
{
    app::Program &p = start();
    // A reference to the session's own settings, so each click below shows in it without saving.
    settings::ExtraSettings &extra = p.session().extraSettings();
    QListWidget *order = control<QListWidget>("turnLanguages");
    QPushButton *up = control<QPushButton>("turnLanguageUp");
    order->item(3)->setCheckState(Qt::Checked); // ko: it joins the chosen ones at the top
    ASSERT_EQ(order->item(1)->data(Qt::UserRole).toString(), "ko");
    // ko stands at row 1 below en; one step up puts it first.
    order->setCurrentRow(1);
    up->click();
    EXPECT_EQ(extra.turnOrder(), (QStringList{"ko", "en"}));
    // An unchecked language moved changes no setting.
    order->setCurrentRow(3);
    // Row 3 lies below the two checked languages, and one step up to row 2 does not pass either of
    // them.
    up->click();
    EXPECT_EQ(extra.turnOrder(), (QStringList{"ko", "en"}));
    // Row 0 is ko by now, so en is the only checked language left.
    order->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(extra.turnOrder(), QStringList{"en"});
    order->setCurrentRow(0);
    up->click(); // at the top already
    // Up did nothing at row 0, so this moves the item to row 1. The selection has to move with it,
    // or a second click would move another language.
    control<QPushButton>("turnLanguageDown")->click();
    EXPECT_EQ(order->item(1)->data(Qt::UserRole).toString(), order->currentItem()->data(Qt::UserRole).toString());
}

TEST_F(ExtraSettingsProgram, ABrokenFileIsToldAndLeftAsItWas)
{
    // The file is written before start(), since it is read during startUp().
    QFile broken(extra());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[panel]\nno value here\n");
    broken.close();
    app::Program &p = start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("line 2")) << messages[0].toStdString();
    // The program still starts, with this option at its default.
    EXPECT_FALSE(p.session().extraSettings().languagesInTurn());
    // Saving succeeds although the extra file could not be read. None of its options was changed,
    // so its bytes stay as they were.
    ASSERT_TRUE(p.SaveSettings().ok());
    EXPECT_EQ(contents(extra()), QByteArray("[panel]\nno value here\n"));
}

TEST_F(ExtraSettingsProgram, TheSignsPageSetsTheWindowAtOnceAndComesBack)
{
    using K = signs::SignKind;
    start().SaveSettings();
    const QByteArray untouched = contents(file());
    program.reset();

    app::Program &p = start();
    app::SignWindow &window = p.signWindow();
    // With front and rear unchecked only the side sign is left, and its box is then disabled so
    // that the window cannot end up without a sign.
    control<QCheckBox>("signShown_front")->setChecked(false);
    control<QCheckBox>("signShown_rear")->setChecked(false);
    EXPECT_EQ(window.choice(), std::vector<K>{K::Side});
    EXPECT_TRUE(window.signPicture(K::Front).isNull());
    EXPECT_FALSE(control<QCheckBox>("signShown_side")->isEnabled()) << "the one sign left stays";
    // With two signs shown either may go again, so the side box is enabled once more.
    control<QCheckBox>("signShown_rear")->setChecked(true);
    EXPECT_TRUE(control<QCheckBox>("signShown_side")->isEnabled());
    // Taken with side and rear shown, the same two signs as after the change, so only the
    // arrangement can make the window wider and lower.
    const QSize stacked = window.size();
    control<QRadioButton>("signsSideBySide")->setChecked(true);
    EXPECT_EQ(window.arrangement(), app::SignArrangement::SideBySide);
    EXPECT_GT(window.width(), stacked.width());
    EXPECT_LT(window.height(), stacked.height());
    EXPECT_FALSE(control<QDoubleSpinBox>("signPageSeconds")->isEnabled()) << "no alternating chosen";
    control<QSpinBox>("signScrollSpeed")->setValue(80);
    control<QDoubleSpinBox>("signHoldSeconds")->setValue(0.5);
    control<QCheckBox>("signSideAlternates")->setChecked(true);
    control<QDoubleSpinBox>("signPageSeconds")->setValue(4.2);
    // The page shows seconds and the timings hold milliseconds: 0.5 becomes 500 and 4.2 becomes
    // 4200.
    EXPECT_EQ(window.timings(), (signs::SignTimings{80, 500, 4200, true}));
    control<QCheckBox>("signsAlwaysShown")->setChecked(true);
    EXPECT_TRUE(p.session().extraSettings().signsAlwaysShown());
    ASSERT_TRUE(p.SaveSettings().ok());
    EXPECT_EQ(contents(file()), untouched) << "the unit's settings file holds none of these";
    // The signs are listed as side, rear, and the unchecked front is left out. Times are stored in
    // milliseconds.
    EXPECT_EQ(contents(extra()), QByteArray("[signs]\nshown=side,rear\narrangement=side-by-side\n"
                                            "scroll-dots-per-second=80\nhold-ms=500\nside-alternates-via=true\n"
                                            "page-ms=4200\nalways-shown=true\n\n"));
    program.reset();

    app::Program &again = start();
    EXPECT_EQ(again.signWindow().choice(), (std::vector<K>{K::Side, K::Rear}));
    EXPECT_EQ(again.signWindow().arrangement(), app::SignArrangement::SideBySide);
    EXPECT_EQ(again.signWindow().timings(), (signs::SignTimings{80, 500, 4200, true}));
    EXPECT_FALSE(control<QCheckBox>("signShown_front")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("signsSideBySide")->isChecked());
    // The stored 4200 ms has to come back as 4.2 seconds; the comparison allows for the rounding
    // of doubles.
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("signPageSeconds")->value(), 4.2);
    EXPECT_TRUE(control<QCheckBox>("signsAlwaysShown")->isChecked());
    EXPECT_TRUE(messages.isEmpty());
}
