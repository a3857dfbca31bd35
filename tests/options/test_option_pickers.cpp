// The pickers of the dialog, answered by scripted companion dialogs.
#include "companion/FileDialog.h"
#include "options/OptionLists.h"
#include "options/frmOption.h"
#include "options_fixture.h"
#include "widgets/DegitCtl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using yoruka::options::frmOption;
using yoruka::options::test::RecordingPanels;
using yoruka::options::test::ScriptedDialogs;

namespace {

// Clicks the picker buttons of frmOption while scripted dialogs answer in place of real ones, then
// checks the model, the preview and what the pickers were offered. The fixture hands
// dialogs.make() to `dlg`; a test sets an answer such as colourAnswer or fileAnswer, calls click()
// and reads the result from dlg.model(). An answer left unset or cleared counts as a cancel.
// `dialogs` is declared before `dlg`, so it exists first and is destroyed last.
class OptionPickers : public ::testing::Test
{
protected:
    OptionPickers() { dlg.setCompanionDialogs(dialogs.make()); }

    // The controls are built first, as there is no button to find before that. ASSERT_NE returns
    // from this helper alone, so after a missing button the test body goes on.
    void click(const QString &name)
    {
        dlg.buildControls();
        auto *button = dlg.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << qPrintable(name);
        button->click();
    }

    ScriptedDialogs dialogs;
    frmOption dlg;
};

} // namespace

TEST_F(OptionPickers, CancelledColourPickChangesNothing)
{
    // colourAnswer is unset, so the three picks are cancelled. The buttons hold different colours,
    // which lets the list at the end show that each picker was offered its own.
    for (const char *name : {"Command5_1", "Command8_0", "Command9_2"}) {
        const quint32 before8 = dlg.model().Command8Color(0);
        click(QString::fromLatin1(name));
        EXPECT_EQ(dlg.model().Command8Color(0), before8) << name;
    }
    EXPECT_EQ(dlg.model().Command5Color(1), 0xC0FFC0u);
    EXPECT_EQ(dlg.model().Command9Color(2), 0x00FFFFu);
    EXPECT_EQ(dlg.DegitSample().BackColor(), 0x808080u);
    // The picker started from each button's own colour.
    EXPECT_EQ(dialogs.coloursOffered, (std::vector<quint32>{0xC0FFC0, 0x808080, 0x00FFFF}));
}

TEST_F(OptionPickers, ConfirmedDigitColourReachesThePreviewAtOnce)
{
    RecordingPanels panels;
    dlg.setTargets(&panels, &panels);
    dialogs.colourAnswer = 0x123456;
    click(QStringLiteral("Command8_1"));
    EXPECT_EQ(dlg.model().Command8Color(1), 0x123456u);
    EXPECT_EQ(dlg.DegitSample().BaseForeColor(), 0x123456u);
    // Only entry 1 was picked. The other two preview colours must still match entries 0 and 2, so
    // the new colour has not landed in a wrong place.
    EXPECT_EQ(dlg.DegitSample().BackColor(), dlg.model().Command8Color(0));
    EXPECT_EQ(dlg.DegitSample().DegitForeColor(), dlg.model().Command8Color(2));
    EXPECT_TRUE(panels.calls.empty()) << "the fare panel changes only through OK";
}

TEST_F(OptionPickers, ConfirmedColourKeepsTheCustomColourTable)
{
    // Two entries are watched: the scripted picker writes entry 0, which must be kept, and entry
    // 16 holds a marker that must survive the pick.
    dlg.model().CustColors()[16] = 0xABCDEF;
    dialogs.colourAnswer = 0x00FF00;
    dialogs.custColourWrite = 0x445566;
    click(QStringLiteral("Command9_0"));
    EXPECT_EQ(dlg.model().Command9Color(0), 0x00FF00u);
    EXPECT_EQ(dlg.model().CustColors()[0], 0x445566u);
    EXPECT_EQ(dlg.model().CustColors()[16], 0xABCDEFu);
}

TEST_F(OptionPickers, FolderPickReplacesTheTextAndCancelKeepsIt)
{
    dlg.model().setText2(1, QStringLiteral("/old"));
    // No answer is set yet, so this pick is cancelled; it still counts as one of the two prompts
    // checked at the end.
    click(QStringLiteral("Command3_1"));
    EXPECT_EQ(dlg.model().Text2(1), QStringLiteral("/old"));
    dialogs.folderAnswer = QStringLiteral("/data/運賃");
    click(QStringLiteral("Command3_0"));
    EXPECT_EQ(dlg.model().Text2(0), QStringLiteral("/data/運賃"));
    EXPECT_EQ(dlg.model().Text2(1), QStringLiteral("/old"));
    EXPECT_EQ(dialogs.folderPrompts, QStringList(2, QStringLiteral("フォルダーを選択してください")));
}

TEST_F(OptionPickers, SoundAndPanelPickersUseTheirFiltersAndTitles)
{
    // Index 2 is left out because it has no box: 0 to 10 without 2 makes the ten picks whose
    // titles are counted below.
    const int soundBoxes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    dialogs.fileAnswer = QStringLiteral("/s/chime.wav");
    for (int i : soundBoxes)
        click(QStringLiteral("cmdSelectSound_%1").arg(i));
    for (int i : soundBoxes)
        EXPECT_EQ(dlg.model().txtSelectSound(i), QStringLiteral("/s/chime.wav")) << i;
    EXPECT_EQ(dialogs.fileTitles, QStringList(10, QStringLiteral("サウンドの選択")));
    const QChar nul(0);
    // The filter is a run of descriptions and patterns, each closed by a NUL, with one more NUL to
    // end the list: two pairs give 2 × 2 + 1 = 5.
    EXPECT_EQ(dialogs.fileFilters.first(), QStringLiteral("Waveサウンド(*.wav)") + nul + QStringLiteral("*.wav") + nul
                                               + QStringLiteral("MIDIサウンド(*.mid)") + nul + QStringLiteral("*.mid")
                                               + nul + nul);

    // The picture pickers are usable only with per-state pictures.
    dialogs.fileAnswer = QStringLiteral("/p/off.bmp");
    // Option3(1) is still off here, so the answer must not reach the box.
    click(QStringLiteral("Command6_0"));
    EXPECT_EQ(dlg.model().txtSelectPanel(0), QString());
    dlg.model().setOption3(1, true);

    dialogs.fileAnswer.clear();
    click(QStringLiteral("Command6_2"));
    EXPECT_EQ(dlg.model().txtSelectPanel(2), QString()) << "a cancel leaves the box";
    dialogs.fileAnswer = QStringLiteral("/p/on2.bmp");
    click(QStringLiteral("Command6_2"));
    EXPECT_EQ(dlg.model().txtSelectPanel(2), QStringLiteral("/p/on2.bmp"));
    EXPECT_EQ(dialogs.fileTitles.last(), QStringLiteral("パネル画像の選択"));
    EXPECT_EQ(dialogs.fileFilters.last(), yoruka::options::panelPictureFilter());
    // Three pairs of description and pattern give 3 × 2 + 1 = 7 NULs.
    EXPECT_EQ(dialogs.fileFilters.last().count(nul), 7);
}

// What each picker of the options offers in the file dialog's type list:
// every description once, as the unit shows it.
TEST(PickerFilters, EachDescriptionShowsOnce)
{
    struct Case
    {
        const char *picker;
        QString filter;
        QStringList shown;
    };
    // The descriptions already carry their pattern in brackets, so the names shown must not have
    // it appended a second time.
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
    dlg.model().setText2(0, QStringLiteral("/fares"));
    click(QStringLiteral("Command10_0"));
    click(QStringLiteral("Command10_1"));
    // Command10_1 is clicked while Text2(1) is empty: the empty text is handed over too, the click
    // is not dropped.
    EXPECT_EQ(dialogs.openedFolders, (QStringList{QStringLiteral("/fares"), QString()}));
}

TEST_F(OptionPickers, OkIsTheOnlyExit)
{
    dlg.show();
    // A QDialog closes on Escape by default, so the dialog has to deal with this key itself.
    // sendEvent() delivers it at once, so the check below needs no event loop.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dlg, &escape);
    EXPECT_TRUE(dlg.isVisible()) << "Escape does not cancel";
    dlg.close();
    EXPECT_TRUE(dlg.isVisible()) << "there is no close box either";

    RecordingPanels panels;
    dlg.setTargets(&panels, &panels);
    click(QStringLiteral("Command4"));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(panels.calls.empty());
}
