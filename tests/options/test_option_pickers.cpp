// The pickers of the dialog, answered by scripted companion dialogs.
#include "companion/FileDialog.h"
#include "options/OptionLists.h"
#include "options/OptionsDialog.h"
#include "options_fixture.h"
#include "widgets/SegmentDisplay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using yoruka::options::OptionId;

using yoruka::options::OptionsDialog;
using yoruka::options::test::RecordingPanels;
using yoruka::options::test::ScriptedDialogs;

namespace {

// The dialog gets companion dialogs that answer from a script and log what they were asked. An
// answer that was not set counts as a cancel. The script is declared first, so it is still there
// while the dialog exists.
class OptionPickers : public ::testing::Test
{
protected:
    OptionPickers() { dlg.setCompanionDialogs(dialogs.make()); }

    // Builds the controls if needed and presses the named button. The ASSERT leaves only this
    // helper, not the test that called it; a missing button is reported and the test goes on
    // without the click.
    void click(const QString &name)
    {
        dlg.buildControls();
        auto *button = dlg.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << qPrintable(name);
        button->click();
    }

    ScriptedDialogs dialogs;
    OptionsDialog dlg;
};

} // namespace

TEST_F(OptionPickers, CancelledColourPickChangesNothing)
{
    // One button from each of three families: a label colour, a digit colour and a stop name
    // colour. No answer is scripted, so each pick is a cancel.
    for (const char *name : {"Command5_1", "Command8_0", "Command9_2"}) {
        const quint32 before8 = dlg.model().colour(OptionId::DigitBackColour);
        click(QString::fromLatin1(name));
        EXPECT_EQ(dlg.model().colour(OptionId::DigitBackColour), before8) << name;
    }
    EXPECT_EQ(dlg.model().colour(OptionId::TicketLabelColourOn1), 0xC0FFC0u);
    EXPECT_EQ(dlg.model().colour(OptionId::PrefixColour), 0x00FFFFu);
    // The preview is checked besides the model, since a picker could have coloured it before the
    // answer was known.
    EXPECT_EQ(dlg.digitSample().BackColor(), 0x808080u);
    // The picker started from each button's own colour.
    EXPECT_EQ(dialogs.coloursOffered, (std::vector<quint32>{0xC0FFC0, 0x808080, 0x00FFFF}));
}

TEST_F(OptionPickers, ConfirmedDigitColourReachesThePreviewAtOnce)
{
    RecordingPanels panels;
    // The recorder is connected so that a direct call to the panel would be seen; the last check
    // needs it to be empty.
    dlg.setTargets(&panels, &panels);
    dialogs.colourAnswer = 0x123456;
    click(QStringLiteral("Command8_1"));
    EXPECT_EQ(dlg.model().colour(OptionId::DigitUnlitColour), 0x123456u);
    EXPECT_EQ(dlg.digitSample().BaseForeColor(), 0x123456u);
    // The two colours that were not picked are compared with the model, which shows that the pick
    // touched the unlit colour alone.
    EXPECT_EQ(dlg.digitSample().BackColor(), dlg.model().colour(OptionId::DigitBackColour));
    EXPECT_EQ(dlg.digitSample().DegitForeColor(), dlg.model().colour(OptionId::DigitLitColour));
    EXPECT_TRUE(panels.calls.empty()) << "the fare panel changes only through OK";
}

TEST_F(OptionPickers, ConfirmedColourKeepsTheCustomColourTable)
{
    // The table belongs to the model and is written in place. The scripted picker changes entry 0,
    // and entry 16 is marked here to show that the rest of the table survives the pick.
    dlg.model().customColours()[16] = 0xABCDEF;
    dialogs.colourAnswer = 0x00FF00;
    dialogs.custColourWrite = 0x445566;
    click(QStringLiteral("Command9_0"));
    EXPECT_EQ(dlg.model().colour(OptionId::StopNameBackColour), 0x00FF00u);
    EXPECT_EQ(dlg.model().customColours()[0], 0x445566u);
    EXPECT_EQ(dlg.model().customColours()[16], 0xABCDEFu);
}

TEST_F(OptionPickers, FolderPickReplacesTheTextAndCancelKeepsIt)
{
    dlg.model().setText(OptionId::AnnouncementFolder, QStringLiteral("/old"));
    // A cancel, because no folder answer has been set yet; the old text must stay.
    click(QStringLiteral("pickFolder_1"));
    EXPECT_EQ(dlg.model().text(OptionId::AnnouncementFolder), QStringLiteral("/old"));
    dialogs.folderAnswer = QStringLiteral("/data/運賃");
    click(QStringLiteral("pickFolder_0"));
    EXPECT_EQ(dlg.model().text(OptionId::FareDataFolder), QStringLiteral("/data/運賃"));
    EXPECT_EQ(dlg.model().text(OptionId::AnnouncementFolder), QStringLiteral("/old"));
    // Two identical prompts: the cancelled pick asked as well, and both folder boxes use the same
    // wording.
    EXPECT_EQ(dialogs.folderPrompts, QStringList(2, QStringLiteral("フォルダーを選択してください")));
}

TEST_F(OptionPickers, SoundAndPanelPickersUseTheirFiltersAndTitles)
{
    // The numbers skip 2 because no sound box has that index.
    const int soundBoxes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    dialogs.fileAnswer = QStringLiteral("/s/chime.wav");
    for (int i : soundBoxes)
        click(QStringLiteral("txtSelectSound_%1_pick").arg(i));
    for (int i : soundBoxes)
        EXPECT_EQ(dlg.model().soundPath(i), QStringLiteral("/s/chime.wav")) << i;
    // Ten picks leave ten titles, so each click opened the file dialog exactly once.
    EXPECT_EQ(dialogs.fileTitles, QStringList(10, QStringLiteral("サウンドの選択")));
    // A filter is a run of description and pattern pairs in which each string ends with a NUL, and
    // one more NUL closes the list.
    const QChar nul(0);
    EXPECT_EQ(dialogs.fileFilters.first(), QStringLiteral("Waveサウンド(*.wav)") + nul + QStringLiteral("*.wav") + nul
                                               + QStringLiteral("MIDIサウンド(*.mid)") + nul + QStringLiteral("*.mid")
                                               + nul + nul);

    // The picture pickers are usable only with per-state pictures.
    dialogs.fileAnswer = QStringLiteral("/p/off.bmp");
    // An answer lies ready, so a path that stays empty means the click had no effect. With a
    // cancel in the script the check would prove nothing.
    click(QStringLiteral("txtSelectPanel_0_pick"));
    EXPECT_EQ(dlg.model().text(OptionId::OffPicturePath), QString());
    dlg.model().set(OptionId::PicturesPerState, true);

    // An empty answer is how the script expresses a cancel in the file dialog.
    dialogs.fileAnswer.clear();
    click(QStringLiteral("txtSelectPanel_2_pick"));
    EXPECT_EQ(dlg.model().text(OptionId::On2PicturePath), QString()) << "a cancel leaves the box";
    dialogs.fileAnswer = QStringLiteral("/p/on2.bmp");
    click(QStringLiteral("txtSelectPanel_2_pick"));
    EXPECT_EQ(dlg.model().text(OptionId::On2PicturePath), QStringLiteral("/p/on2.bmp"));
    EXPECT_EQ(dialogs.fileTitles.last(), QStringLiteral("パネル画像の選択"));
    EXPECT_EQ(dialogs.fileFilters.last(), yoruka::options::panelPictureFilter());
    // Three picture types make three pairs, which is 6 strings with a NUL each, and the closing
    // one makes 7.
    EXPECT_EQ(dialogs.fileFilters.last().count(nul), 7);
}

// What each picker of the options offers in the file dialog's type list:
// every description once, as the unit shows it.
TEST(PickerFilters, EachDescriptionShowsOnce)
{
    // filter is the NUL-separated form the pickers hand over, shown the entries expected from it.
    // The patterns are not listed separately: the sound filter holds four strings but gives two
    // entries, since the descriptions already name the pattern in brackets.
    struct Case
    {
        const char *picker;
        QString filter;
        QStringList shown;
    };
    const Case cases[] = {
        {"sound files", yoruka::options::soundFileFilter(), {"Waveサウンド(*.wav)", "MIDIサウンド(*.mid)"}},
        {"panel pictures",
         yoruka::options::panelPictureFilter(),
         {"ビットマップ(*.bmp)", "GIF画像(*.gif)", "JPEG画像(*.jpg)"}},
        {"ticket plugins", yoruka::options::pluginFileFilter(), {"整理券プラグイン(*.4SP)"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(yoruka::companion::fileDialogNameFilters(c.filter), c.shown) << c.picker;
}

TEST_F(OptionPickers, OpenButtonsHandTheFolderTextOver)
{
    dlg.model().setText(OptionId::FareDataFolder, QStringLiteral("/fares"));
    click(QStringLiteral("openFolder_0"));
    click(QStringLiteral("openFolder_1"));
    // The second folder was never filled in, yet its button still passes the request on, with an
    // empty text.
    EXPECT_EQ(dialogs.openedFolders, (QStringList{QStringLiteral("/fares"), QString()}));
}

TEST_F(OptionPickers, OkIsTheOnlyExit)
{
    dlg.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers the key before it returns, so the visibility can be checked on the next
    // line without an event loop.
    QCoreApplication::sendEvent(&dlg, &escape);
    EXPECT_TRUE(dlg.isVisible()) << "Escape does not cancel";
    dlg.close();
    EXPECT_TRUE(dlg.isVisible()) << "there is no close box either";

    RecordingPanels panels;
    // Set only now, after the two refused exits, so the calls found at the end come from OK.
    dlg.setTargets(&panels, &panels);
    click(QStringLiteral("ok"));
    EXPECT_FALSE(dlg.isVisible());
    // OK does three things in one click: it hides the dialog, reports Accepted and applies the
    // options.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(panels.calls.empty());
}
