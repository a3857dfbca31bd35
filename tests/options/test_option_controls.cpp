// The dialog as created: lists, initial values, page switching.
#include "options/OptionLists.h"
#include "options/OptionsDialog.h"
#include "widgets/SegmentDisplay.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <QDate>
#include <gtest/gtest.h>

using yoruka::options::OptionId;

using yoruka::options::OptionsDialog;

namespace {

// Looks a control up by type and object name. buildControls() runs before each lookup, and tests
// go on using pointers from earlier lookups, so building again must leave existing widgets in
// place. An unknown name is recorded as a failure and gives null, but the test itself carries on.
template<class W>
W *child(OptionsDialog &dlg, const char *name)
{
    dlg.buildControls();
    W *w = dlg.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(OptionLists, TicketStylesReadAsTheirEntries)
{
    OptionsDialog dlg;
    QComboBox *combo2 = child<QComboBox>(dlg, "Combo2");
    ASSERT_EQ(combo2->count(), 12);
    // The model stores the index of the entry and not its text, so the place of a style in the
    // list is as binding as its wording. Moving an entry would give a stored number another
    // meaning.
    EXPECT_EQ(combo2->itemText(0), QStringLiteral("1,2,3... 40 （既定の表示）"));
    EXPECT_EQ(combo2->itemText(1), QStringLiteral("0,1,2... 39"));
    EXPECT_EQ(combo2->itemText(2), QStringLiteral("「なし」、1,2... 39"));
    EXPECT_EQ(combo2->itemText(7), QStringLiteral("「券なし」、2,3... 40"));
    EXPECT_EQ(combo2->itemText(11), QStringLiteral("(無地)、2,3... 40"));
    EXPECT_EQ(dlg.model().choice(OptionId::TicketLabelStyle), 0);
}

TEST(OptionLists, CellAndColumnListsStartAtTheirFirstEntry)
{
    OptionsDialog dlg;
    // count is the expected length of the list. The lists named here either have 40 entries or
    // 150.
    struct ListCase
    {
        const char *name;
        int count;
    };
    const ListCase lists[] = {{"Combo4_0", 40}, {"Combo4_1", 40},  {"Combo4_2", 40},
                              {"Combo4_3", 40}, {"Combo4_4", 150}, {"Combo1", 150}};
    for (const ListCase &c : lists) {
        QComboBox *box = child<QComboBox>(dlg, c.name);
        ASSERT_EQ(box->count(), c.count) << c.name;
        EXPECT_EQ(box->itemText(0), QStringLiteral("1")) << c.name;
        // An entry reads as its one-based number while its index is zero-based: in a list of 150,
        // index 149 reads "150".
        EXPECT_EQ(box->itemText(c.count - 1), QString::number(c.count)) << c.name;
        EXPECT_EQ(box->currentIndex(), 0) << c.name;
    }
}

TEST(OptionLists, StopNameListsHaveNoChoiceAtFirst)
{
    OptionsDialog dlg;
    // -1 stands for no entry selected and differs from 0, the first entry. The three values are
    // read before this test builds the controls, so the model must have its start values without
    // them.
    EXPECT_EQ(dlg.model().choice(OptionId::StopNameFont), -1);
    EXPECT_EQ(dlg.model().choice(OptionId::PrefixFont), -1);
    EXPECT_EQ(dlg.model().choice(OptionId::PrefixMode), -1);
    // The list is filled although nothing in it is selected; the entries from here on are checked
    // by index for that reason.
    EXPECT_EQ(child<QComboBox>(dlg, "Combo3")->itemText(4), QStringLiteral("英数字はゴシック、それ以外は明朝"));
    EXPECT_EQ(child<QComboBox>(dlg, "Combo6")->itemText(1), QStringLiteral("「次は」を表示（「は」が小さい）"));
    EXPECT_EQ(child<QComboBox>(dlg, "Combo5")->itemText(3), QStringLiteral("「は」だけゴシック体"));
}

TEST(OptionLists, AChoiceOutsideItsListIsRefused)
{
    OptionsDialog dlg;
    // The first index past the end is the entry count itself: 12 for the twelve styles, 5 for the
    // stop name fonts, 150 for the columns. At the lower end -1 is still a value, as the last
    // check shows, and -2 is not.
    EXPECT_FALSE(dlg.model().setChoice(OptionId::TicketLabelStyle, 12));
    EXPECT_FALSE(dlg.model().setChoice(OptionId::StopNameFont, 5));
    EXPECT_FALSE(dlg.model().setChoice(OptionId::DataValueColumn, 150));
    EXPECT_FALSE(dlg.model().setChoice(OptionId::StepSoundColumn, -2));
    // A refused value changes nothing. It is not clamped either, which would have left 11 here.
    EXPECT_EQ(dlg.model().choice(OptionId::TicketLabelStyle), 0);
    // 149 is the last index of a list of 150, so it must pass where 150 was refused.
    EXPECT_TRUE(dlg.model().setChoice(OptionId::DataValueColumn, 149));
    // Going back to no choice is a valid change, not an error.
    EXPECT_TRUE(dlg.model().setChoice(OptionId::StopNameFont, -1));
}

TEST(OptionDialog, InitialValuesAreTheDocumentedDefaults)
{
    OptionsDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("オプション"));
    EXPECT_TRUE(dlg.model().isSet(OptionId::TicketLabelsShown));
    EXPECT_FALSE(dlg.model().isSet(OptionId::LeadingZero));
    EXPECT_EQ(dlg.model().colour(OptionId::TicketLabelColourOff), 0xFFFFFFu);
    EXPECT_EQ(dlg.model().colour(OptionId::TicketLabelColourOn1), 0xC0FFC0u);
    EXPECT_EQ(dlg.model().colour(OptionId::DigitBackColour), 0x808080u);
    EXPECT_EQ(dlg.model().colour(OptionId::DigitUnlitColour), 0x969696u);
    EXPECT_EQ(dlg.model().colour(OptionId::DigitLitColour), 0x72D2F8u);
    EXPECT_EQ(dlg.model().colour(OptionId::StopNameBackColour), 0x808080u);
    EXPECT_EQ(dlg.model().colour(OptionId::StopNameTextColour), 0x00FFFFu);
    EXPECT_EQ(dlg.model().colour(OptionId::PrefixColour), 0x00FFFFu);
    using O = OptionId;
    // The picture options start with the built-in side on throughout, and the next loop checks
    // that their counterparts are off. Testing both sides catches a group that starts with two
    // buttons selected or with none.
    for (O id : {O::BuiltInPicturesForAll, O::OffPictureBuiltIn, O::On1PictureBuiltIn, O::On2PictureBuiltIn})
        EXPECT_TRUE(dlg.model().isSet(id)) << int(id);
    for (O id : {O::PicturesPerState, O::OffPictureUser, O::On1PictureUser, O::On2PictureUser})
        EXPECT_FALSE(dlg.model().isSet(id)) << int(id);
    EXPECT_TRUE(dlg.model().isSet(OptionId::StepSoundAlwaysTheSame));
    EXPECT_FALSE(dlg.model().isSet(OptionId::StepSoundByColumn));
    EXPECT_TRUE(dlg.model().isSet(OptionId::PreAnnouncementSoundAlwaysTheSame));
    // The two kinds of sound start out differently: the step sound asynchronous, the
    // pre-announcement synchronous.
    EXPECT_FALSE(dlg.model().isSet(OptionId::StepSoundSynchronous));
    EXPECT_TRUE(dlg.model().isSet(OptionId::StepSoundAsynchronous));
    EXPECT_TRUE(dlg.model().isSet(OptionId::PreAnnouncementSynchronous));
    EXPECT_TRUE(dlg.model().isSet(OptionId::TicketDateAtPrint));
    EXPECT_FALSE(dlg.model().isSet(OptionId::TicketPreviewUsed));
    // The start value is the current day and not a constant, so the expected text is computed here
    // in the same format.
    EXPECT_EQ(dlg.model().text(OptionId::FixedTicketDate), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    // The format pads month and day to two digits, which keeps the length at 10: 2009/03/05 and
    // not 2009/3/5, which would have 8 characters.
    EXPECT_EQ(dlg.model().text(OptionId::FixedTicketDate).size(), 10);
}

TEST(OptionDialog, PreviewDigitShows123InTheDigitColours)
{
    OptionsDialog dlg;
    // A reference to the dialog's own display, so the check at the end of the test sees the change
    // made after it was taken.
    const yoruka::widgets::SegmentDisplay &sample = dlg.digitSample();
    EXPECT_EQ(sample.DegitSize(), 0);
    // trimmed() takes off blanks around the number, so the check does not depend on how the
    // display pads it.
    EXPECT_EQ(sample.shownText().trimmed(), QStringLiteral("123"));
    EXPECT_EQ(sample.BackColor(), dlg.model().colour(OptionId::DigitBackColour));
    EXPECT_EQ(sample.BaseForeColor(), dlg.model().colour(OptionId::DigitUnlitColour));
    EXPECT_EQ(sample.DegitForeColor(), dlg.model().colour(OptionId::DigitLitColour));
    // The sample follows the model directly; neither OK nor applyOptions() is needed for it,
    // unlike the fare panel.
    dlg.model().setColour(OptionId::DigitLitColour, 0x0000FF);
    EXPECT_EQ(sample.DegitForeColor(), 0x0000FFu);
}

TEST(OptionDialog, PageButtonsBringTheirPageToTheFront)
{
    OptionsDialog dlg;
    auto *pages = child<QStackedWidget>(dlg, "pages");
    EXPECT_EQ(dlg.model().currentPage(), 0);
    // The position in this array is the page number, so the captions have to stay in the order of
    // the page buttons.
    const char *const pageCaptions[] = {"運賃データと放送用データ",
                                        "パネルと整理券番号表示",
                                        "デジタル部品と情報用数字",
                                        "停名の設定",
                                        "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）",
                                        "整理券プレビュー"};
    // Page 0 is in front from the start, so it comes last: by then page 2 is showing and the
    // button for page 0 has something to do. Each of the six pages is visited once.
    for (int i : {3, 5, 1, 4, 2, 0}) {
        // The bytes behind qPrintable() live until the end of this statement, which covers the
        // lookup; the pointer must not be kept any longer.
        child<QPushButton>(dlg, qPrintable(QStringLiteral("pageButton_%1").arg(i)))->click();
        EXPECT_EQ(dlg.model().currentPage(), i);
        auto *page = qobject_cast<QGroupBox *>(pages->currentWidget());
        // The cast gives null for a page that is not a QGroupBox, and the title could not be read
        // from it.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), QString::fromUtf8(pageCaptions[i]));
    }
}

TEST(OptionDialog, SoundSubPagesSwitchWithTheirButtons)
{
    OptionsDialog dlg;
    auto *sub = child<QStackedWidget>(dlg, "soundPages");
    // The sound pages start at number 1, whereas the main pages start at 0.
    EXPECT_EQ(dlg.model().soundPage(), 1);
    EXPECT_EQ(sub->currentWidget()->objectName(), QStringLiteral("soundPage_1"));
    child<QPushButton>(dlg, "soundPageButton_0")->click();
    EXPECT_EQ(sub->currentWidget()->objectName(), QStringLiteral("soundPage_0"));
    EXPECT_EQ(dlg.model().soundPage(), 0);
    // The opposite direction: a page number set in the model has to turn the page as well, just as
    // the button click changed the number above.
    dlg.model().setSoundPage(1);
    EXPECT_EQ(sub->currentWidget()->objectName(), QStringLiteral("soundPage_1"));
}

TEST(OptionDialog, ClearingASelectedOptionButtonLeavesItsPairEmpty)
{
    OptionsDialog dlg;
    // Qt refuses to uncheck the selected button of an exclusive group through setChecked(false),
    // so clearing one by code needs handling of its own. The result must be a group with nothing
    // selected, not one that falls back to another button.
    dlg.model().set(OptionId::TicketDateAtPrint, false);
    EXPECT_FALSE(dlg.model().isSet(OptionId::TicketDateAtPrint));
    EXPECT_FALSE(dlg.model().isSet(OptionId::TicketDateAtRouteSetting));
    EXPECT_FALSE(dlg.model().isSet(OptionId::TicketDateFixed));
    dlg.model().set(OptionId::TicketDateAtRouteSetting, true);
    EXPECT_TRUE(dlg.model().isSet(OptionId::TicketDateAtRouteSetting));
    // The pair is exclusive again afterwards.
    dlg.model().set(OptionId::TicketDateFixed, true);
    EXPECT_FALSE(dlg.model().isSet(OptionId::TicketDateAtRouteSetting));
}
