// The dialog as created: lists, initial values, page switching.
#include "options/OptionLists.h"
#include "options/frmOption.h"
#include "widgets/DegitCtl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <QDate>
#include <gtest/gtest.h>

using yoruka::options::frmOption;

namespace {

// Each test builds a fresh frmOption and holds what its widgets show against what dlg.model()
// answers. Widgets are fetched by object name through child(), which builds the controls first
// because findChild() has nothing to find before that; it does so on each lookup, so building
// again must be harmless. The tests then change options by clicks or through the model, and both
// sides have to agree.
template<class W>
W *child(frmOption &dlg, const char *name)
{
    dlg.buildControls();
    W *w = dlg.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(OptionLists, TicketStylesReadAsTheirEntries)
{
    frmOption dlg;
    QComboBox *combo2 = child<QComboBox>(dlg, "Combo2");
    // Fatal on a wrong count, since itemText() returns an empty string past the end and the lines
    // below would then fail with less telling messages.
    ASSERT_EQ(combo2->count(), 12);
    EXPECT_EQ(combo2->itemText(0), QStringLiteral("1,2,3... 40 （既定の表示）"));
    EXPECT_EQ(combo2->itemText(1), QStringLiteral("0,1,2... 39"));
    EXPECT_EQ(combo2->itemText(2), QStringLiteral("「なし」、1,2... 39"));
    EXPECT_EQ(combo2->itemText(7), QStringLiteral("「券なし」、2,3... 40"));
    EXPECT_EQ(combo2->itemText(11), QStringLiteral("(無地)、2,3... 40"));
    EXPECT_EQ(dlg.model().Combo2(), 0);
}

TEST(OptionLists, CellAndColumnListsStartAtTheirFirstEntry)
{
    frmOption dlg;
    struct ListCase
    {
        const char *name;
        int count;
    };
    // Labels count from 1 while indexes count from 0: in a list of 40 the entry at index 39 reads
    // 40, in a list of 150 the entry at index 149 reads 150.
    const ListCase lists[] = {{"Combo4_0", 40}, {"Combo4_1", 40},  {"Combo4_2", 40},
                              {"Combo4_3", 40}, {"Combo4_4", 150}, {"Combo1", 150}};
    for (const ListCase &c : lists) {
        QComboBox *box = child<QComboBox>(dlg, c.name);
        ASSERT_EQ(box->count(), c.count) << c.name;
        EXPECT_EQ(box->itemText(0), QStringLiteral("1")) << c.name;
        EXPECT_EQ(box->itemText(c.count - 1), QString::number(c.count)) << c.name;
        EXPECT_EQ(box->currentIndex(), 0) << c.name;
    }
}

TEST(OptionLists, StopNameListsHaveNoChoiceAtFirst)
{
    frmOption dlg;
    // -1 stands for no choice. A QComboBox selects its first entry by itself when it is filled, so
    // these lists need the choice cleared after filling.
    EXPECT_EQ(dlg.model().Combo3(), -1);
    EXPECT_EQ(dlg.model().Combo5(), -1);
    EXPECT_EQ(dlg.model().Combo6(), -1);
    EXPECT_EQ(child<QComboBox>(dlg, "Combo3")->itemText(4), QStringLiteral("英数字はゴシック、それ以外は明朝"));
    EXPECT_EQ(child<QComboBox>(dlg, "Combo6")->itemText(1), QStringLiteral("「次は」を表示（「は」が小さい）"));
    EXPECT_EQ(child<QComboBox>(dlg, "Combo5")->itemText(3), QStringLiteral("「は」だけゴシック体"));
}

TEST(OptionLists, AChoiceOutsideItsListIsRefused)
{
    frmOption dlg;
    // The setters answer whether the choice was taken. Combo2 has 12 entries, so 11 is its last
    // index and 12 is refused. -1 is accepted as "no choice" (see Combo3 below), which makes -2
    // the first value refused at the lower end.
    EXPECT_FALSE(dlg.model().setCombo2(12));
    EXPECT_FALSE(dlg.model().setCombo3(5));
    EXPECT_FALSE(dlg.model().setCombo4(4, 150));
    EXPECT_FALSE(dlg.model().setCombo1(-2));
    EXPECT_EQ(dlg.model().Combo2(), 0);
    EXPECT_TRUE(dlg.model().setCombo4(4, 149));
    EXPECT_TRUE(dlg.model().setCombo3(-1));
}

TEST(OptionDialog, InitialValuesAreTheDocumentedDefaults)
{
    frmOption dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("オプション"));
    EXPECT_TRUE(dlg.model().Check1());
    EXPECT_FALSE(dlg.model().Check2());
    EXPECT_EQ(dlg.model().Command5Color(0), 0xFFFFFFu);
    EXPECT_EQ(dlg.model().Command5Color(1), 0xC0FFC0u);
    EXPECT_EQ(dlg.model().Command8Color(0), 0x808080u);
    EXPECT_EQ(dlg.model().Command8Color(1), 0x969696u);
    EXPECT_EQ(dlg.model().Command8Color(2), 0x72D2F8u);
    EXPECT_EQ(dlg.model().Command9Color(0), 0x808080u);
    EXPECT_EQ(dlg.model().Command9Color(1), 0x00FFFFu);
    EXPECT_EQ(dlg.model().Command9Color(2), 0x00FFFFu);
    // The eight buttons form four pairs, (0,1), (2,3), (4,5) and (6,7), with one button set in
    // each: 0, 3, 4 and 7.
    const bool option3[8] = {true, false, false, true, true, false, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dlg.model().Option3(i), option3[i]) << "Option3(" << i << ")";
    EXPECT_TRUE(dlg.model().Option2(0));
    EXPECT_FALSE(dlg.model().Option2(1));
    EXPECT_TRUE(dlg.model().Option2(2));
    EXPECT_FALSE(dlg.model().Option6(0));
    EXPECT_TRUE(dlg.model().Option6(1));
    EXPECT_TRUE(dlg.model().Option7(0));
    EXPECT_TRUE(dlg.model().Option4(0));
    EXPECT_FALSE(dlg.model().chkUseSeiriPrev());
    EXPECT_EQ(dlg.model().Label10(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    EXPECT_EQ(dlg.model().Label10().size(), 10);
}

TEST(OptionDialog, PreviewDigitShows123InTheDigitColours)
{
    frmOption dlg;
    const yoruka::widgets::DegitCtl &sample = dlg.DegitSample();
    EXPECT_EQ(sample.DegitSize(), 0);
    EXPECT_EQ(sample.shownText().trimmed(), QStringLiteral("123"));
    EXPECT_EQ(sample.BackColor(), dlg.model().Command8Color(0));
    EXPECT_EQ(sample.BaseForeColor(), dlg.model().Command8Color(1));
    EXPECT_EQ(sample.DegitForeColor(), dlg.model().Command8Color(2));
    // The preview must follow a change made through the model alone, with no click. `sample` is a
    // reference, so the next line reads the same widget again.
    dlg.model().setCommand8Color(2, 0x0000FF);
    EXPECT_EQ(sample.DegitForeColor(), 0x0000FFu);
}

TEST(OptionDialog, PageButtonsBringTheirPageToTheFront)
{
    frmOption dlg;
    auto *pages = child<QStackedWidget>(dlg, "Frame1");
    EXPECT_EQ(dlg.model().currentPage(), 0);
    const char *const pageCaptions[] = {"運賃データと放送用データ",
                                        "パネルと整理券番号表示",
                                        "デジタル部品と情報用数字",
                                        "停名の設定",
                                        "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）",
                                        "整理券プレビュー"};
    // The order starts away from page 0, which is already in front, and names no page twice in a
    // row, so each click has to cause a real change. Ending on 0 shows that the first page can be
    // reached again.
    for (int i : {3, 5, 1, 4, 2, 0}) {
        child<QPushButton>(dlg, qPrintable(QStringLiteral("Option1_%1").arg(i)))->click();
        EXPECT_EQ(dlg.model().currentPage(), i);
        auto *page = qobject_cast<QGroupBox *>(pages->currentWidget());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), QString::fromUtf8(pageCaptions[i]));
    }
}

TEST(OptionDialog, SoundSubPagesSwitchWithTheirButtons)
{
    frmOption dlg;
    auto *sub = child<QStackedWidget>(dlg, "Frame2");
    EXPECT_TRUE(dlg.model().Option5(1));
    EXPECT_EQ(sub->currentWidget()->objectName(), QStringLiteral("Frame2_1"));
    child<QPushButton>(dlg, "Option5_0")->click();
    EXPECT_EQ(sub->currentWidget()->objectName(), QStringLiteral("Frame2_0"));
    EXPECT_TRUE(dlg.model().Option5(0));
    EXPECT_FALSE(dlg.model().Option5(1));
    // Switching by code has to move the stack just as the click did.
    dlg.model().setOption5(1);
    EXPECT_EQ(sub->currentWidget()->objectName(), QStringLiteral("Frame2_1"));
}

TEST(OptionDialog, ClearingASelectedOptionButtonLeavesItsPairEmpty)
{
    frmOption dlg;
    // Qt does not let the checked button of an exclusive group be unchecked directly, so clearing
    // it needs the exclusivity lifted for a moment. After this call none of the three is set.
    dlg.model().setOption4(0, false);
    EXPECT_FALSE(dlg.model().Option4(0));
    EXPECT_FALSE(dlg.model().Option4(1));
    EXPECT_FALSE(dlg.model().Option4(2));
    dlg.model().setOption4(1, true);
    EXPECT_TRUE(dlg.model().Option4(1));
    // The pair is exclusive again afterwards.
    dlg.model().setOption4(2, true);
    EXPECT_FALSE(dlg.model().Option4(1));
}
