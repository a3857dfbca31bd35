// The sheet behaviour every tab of the editor shares: blocks of cells as
// tab-separated text, and the edits that paste, fill and Delete hand to the
// table model as one step.
#include "tools/editor/SheetClipboard.h"
#include "tools/editor/SheetView.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

using namespace yoruka::editor;

namespace {

struct BlockCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char *name;
    QString text;
    CellBlock block;
};

// googletest finds this by argument lookup and prints the case by name in its messages; it has to
// stay in the same namespace as BlockCase.
void PrintTo(const BlockCase &c, std::ostream *os)
{
    *os << c.name;
}

class BlockParsing : public ::testing::TestWithParam<BlockCase>
{
};

TEST_P(BlockParsing, ReadsWhatSpreadsheetsWrite)
{
    EXPECT_EQ(parseCellBlock(GetParam().text), GetParam().block);
}

// A line end closes a row, so a final one opens no further row, while a blank line between others
// is a row with one empty cell. Rows keep their own lengths and are not padded. Inside quotes a
// tab or a line end belongs to the text, and a doubled quote stands for one. Empty text gives no
// rows at all.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, BlockParsing,
    ::testing::Values(
        BlockCase{
            "crlf_with_last_line_end", QStringLiteral("170\t190\r\n210\t230\r\n"), {{"170", "190"}, {"210", "230"}}},
        BlockCase{"lf_without_last_line_end", QStringLiteral("170\t190\n210\t230"), {{"170", "190"}, {"210", "230"}}},
        BlockCase{"empty_cells_kept", QStringLiteral("\t190\t\n"), {{"", "190", ""}}},
        BlockCase{"short_rows", QStringLiteral("1\t2\t3\n4\n"), {{"1", "2", "3"}, {"4"}}},
        BlockCase{"quoted_cell_with_tab_line_end_and_quote",
                  QStringLiteral("\"中央\t図書館\"\t\"駅\"\"前\"\"\"\n\"北\n口\"\n"),
                  {{"中央\t図書館", "駅\"前\""}, {"北\n口"}}},
        BlockCase{"blank_line_is_a_row_of_one_empty_cell", QStringLiteral("1\n\n2\n"), {{"1"}, {""}, {"2"}}},
        BlockCase{"nothing", QString(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BlockWriting, ReadsBackWhatItWrote)
{
    // Has an empty cell, a tab, quotes and a line end inside cells, the contents that would shift
    // the cells if written bare.
    const CellBlock block{{"170", "", "中央\t図書館"}, {"駅\"前\"", "北\r\n口", "-5"}};
    const QString text = writeCellBlock(block);
    EXPECT_EQ(parseCellBlock(text), block);
    EXPECT_TRUE(text.endsWith(u'\n'));
    // The third cell holds a tab, so it must open with a quote; the empty second cell leaves just
    // two tabs in a row.
    EXPECT_TRUE(text.startsWith(QStringLiteral("170\t\t\"")));
}

// A grid of texts that records every call of setCells, and refuses "x".
class RecordingSheet : public SheetModel
{
public:
    RecordingSheet(int rows, int columns) : m_cells(rows, QStringList(columns, QString())) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_cells.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // The check for no rows comes before first(), which needs a list that is not empty.
        return parent.isValid() || m_cells.isEmpty() ? 0 : int(m_cells.first().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Shown text and edited text are the same here; other roles stay empty, which leaves the
        // look of the cell to the view's defaults.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_cells.at(index.row()).at(index.column());
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Without this flag the view would open no editor, and the typing test depends on one.
        return SheetModel::flags(index) | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        // A single edit takes the same way as a block, so it too is recorded in calls and refuses
        // "x".
        return setCells({{index.row(), index.column(), value.toString()}}, nullptr);
    }
    bool setCells(const std::vector<CellEdit> &edits, QString *why) override
    {
        // Recorded before the check, so a refused call counts as well.
        calls.push_back(edits);
        // All edits are checked before the first is stored: with "1" and "x" in one call, the "1"
        // is not written either.
        for (const CellEdit &e : edits) {
            if (e.text == QStringLiteral("x")) {
                if (why)
                    *why = QStringLiteral("refused");
                return false;
            }
        }
        for (const CellEdit &e : edits)
            m_cells[e.row][e.column] = e.text;
        // Reports the whole grid as changed, whichever cells were edited, so the grid needs at
        // least one row and one column.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return true;
    }
    QString cell(int row, int column) const { return m_cells.at(row).at(column); }

    // One entry for each call of setCells, those a test makes to set up its cells included. The
    // tests read its size as the number of steps.
    std::vector<std::vector<CellEdit>> calls;

private:
    QList<QStringList> m_cells;
};

class SheetFixture : public ::testing::Test
{
protected:
    SheetFixture() : sheet(6, 5)
    {
        view.setModel(&sheet);
        view.resize(500, 300);
    }

    void select(int top, int left, int bottom, int right)
    {
        // The current cell is set first because setting it can itself change the selection; the
        // rectangle then replaces whatever was selected. The top left cell stays current, and that
        // is where a paste starts.
        view.setCurrentIndex(sheet.index(top, left));
        view.selectionModel()->select(QItemSelection(sheet.index(top, left), sheet.index(bottom, right)),
                                      QItemSelectionModel::ClearAndSelect);
    }

    // Declared before the view, so it is destroyed after it and the view does not outlive its
    // model.
    RecordingSheet sheet;
    SheetView view;
};

// The rows (top, bottom) of dark ink in the cell, and its rightmost column,
// within the rows given (all of the cell without).
struct Ink
{
    // Offsets from the cell's top left corner; -1 means that no dark pixel was found.
    int top = -1, bottom = -1, right = -1;
};
Ink inkIn(SheetView &view, const QModelIndex &index, int fromRow = 0, int toRow = 1 << 20)
{
    // Shown before measuring, so that the cell's rectangle and the grabbed picture come from the
    // same layout.
    view.show();
    const QRect cell = view.visualRect(index);
    const QImage picture = view.viewport()->grab().toImage();
    Ink ink;
    // The default toRow is far larger than a cell is high, so the cell's bottom then sets the
    // limit.
    for (int y = cell.top() + fromRow; y <= std::min(cell.bottom(), cell.top() + toRow); ++y) {
        // Leaves out the cell's first and last pixel columns, where a grid line could pass for
        // ink.
        for (int x = cell.left() + 1; x < cell.right(); ++x) {
            if (qGray(picture.pixel(x, y)) >= 96)
                continue;
            if (ink.top < 0)
                ink.top = y - cell.top();
            ink.bottom = y - cell.top();
            ink.right = std::max(ink.right, x - cell.left());
        }
    }
    return ink;
}

// A sheet row is one line high: a text too long for its column goes on along
// its line to the cell's end, and does not wrap with its next words below.
TEST_F(SheetFixture, ALongTextStaysOnItsLine)
{
    const int width = 120;
    view.setColumnWidth(0, width);
    // The short text gives the rows of pixels that one line of capitals covers; the long text is
    // then measured within those rows alone.
    sheet.setCells({{0, 0, QStringLiteral("WW")}}, nullptr);
    const Ink line = inkIn(view, sheet.index(0, 0));
    ASSERT_GE(line.top, 0);
    // If the text wrapped after "ii", the first line would hold just those two narrow letters and
    // its ink would end well before the middle, at 60 pixels.
    sheet.setCells({{0, 0, QStringLiteral("ii WWWWWWWWWWWWWWWWWWWWWWWW")}}, nullptr);
    EXPECT_GT(inkIn(view, sheet.index(0, 0), line.top, line.bottom).right, width / 2);
}

TEST_F(SheetFixture, PastesABlockAtTheCurrentCellAsOneStepClippedToTheSheet)
{
    select(4, 3, 4, 3);
    ASSERT_TRUE(view.pasteText(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n")));
    // Cells set one at a time would each add an entry, so a size of 1 shows that the block went
    // over in one call.
    ASSERT_EQ(sheet.calls.size(), 1u);
    // Rows 4..5 and columns 3..4 exist; the rest of the block falls off the sheet.
    const std::vector<CellEdit> expected{{4, 3, "1"}, {4, 4, "2"}, {5, 3, "4"}, {5, 4, "5"}};
    // The comparison includes the order: row by row, and left to right within a row.
    EXPECT_EQ(sheet.calls.front(), expected);
}

TEST_F(SheetFixture, OneCopiedValueFillsTheSelection)
{
    // Two rows by three columns, so the single value has to become six edits. The line end after
    // 170 adds no second row to the block.
    select(1, 1, 2, 3);
    ASSERT_TRUE(view.pasteText(QStringLiteral("170\r\n")));
    ASSERT_EQ(sheet.calls.size(), 1u);
    EXPECT_EQ(sheet.calls.front().size(), 6u);
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(sheet.cell(row, column), QStringLiteral("170"));
    EXPECT_EQ(sheet.cell(0, 0), QString());
}

TEST_F(SheetFixture, CopyGivesTheSelectedRectangleThatPastesBackElsewhere)
{
    ASSERT_TRUE(sheet.setCells({{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d\te"}}, nullptr));
    select(0, 0, 1, 1);
    const QString text = view.copyText();
    // The cell with a tab is quoted; bare, it would paste back as two cells.
    EXPECT_EQ(text, QStringLiteral("a\tb\nc\t\"d\te\"\n"));
    // With a single cell selected the block keeps its own size, two by two, so its last cell lands
    // at row 4, column 3.
    select(3, 2, 3, 2);
    ASSERT_TRUE(view.pasteText(text));
    EXPECT_EQ(sheet.cell(3, 2), QStringLiteral("a"));
    EXPECT_EQ(sheet.cell(4, 3), QStringLiteral("d\te"));
}

TEST_F(SheetFixture, FillDownAndRightCopyTheFirstCellOfEachColumnOrRow)
{
    // The 7 and the 300 lie in the way of the fill down and must be overwritten.
    ASSERT_TRUE(sheet.setCells({{0, 0, "100"}, {0, 1, "200"}, {1, 0, "7"}, {2, 0, "300"}}, nullptr));
    select(0, 0, 3, 1);
    ASSERT_TRUE(view.fillDown());
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(sheet.cell(row, 0), QStringLiteral("100"));
        EXPECT_EQ(sheet.cell(row, 1), QStringLiteral("200"));
    }
    // Row 2 now starts with the 100 filled down before, not with its first value 300, so this part
    // relies on the fill above.
    select(2, 0, 2, 4);
    ASSERT_TRUE(view.fillRight());
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(sheet.cell(2, column), QStringLiteral("100"));
    // One step each.
    EXPECT_EQ(sheet.calls.size(), 3u);
}

TEST_F(SheetFixture, DeleteBlanksTheSelectionAsOneStep)
{
    ASSERT_TRUE(sheet.setCells({{0, 0, "1"}, {0, 1, "2"}, {1, 0, "3"}, {1, 1, "4"}, {2, 2, "5"}}, nullptr));
    // Drops the setup call, so that what is counted below comes from Delete alone.
    sheet.calls.clear();
    select(0, 0, 1, 1);
    EXPECT_EQ(view.blankAction()->shortcut(), QKeySequence(Qt::Key_Delete));
    // Runs the action itself, which needs no keyboard focus; the key bound to it is checked
    // separately above.
    view.blankAction()->trigger();
    ASSERT_EQ(sheet.calls.size(), 1u);
    EXPECT_EQ(sheet.calls.front().size(), 4u);
    EXPECT_EQ(sheet.cell(0, 0), QString());
    EXPECT_EQ(sheet.cell(2, 2), QStringLiteral("5"));
}

TEST_F(SheetFixture, ARefusedPasteChangesNothingAndSaysWhy)
{
    QString said;
    QObject::connect(&view, &SheetView::refused, [&](const QString &why) { said = why; });
    select(0, 0, 0, 0);
    // The "1" alone would be accepted. That its cell stays empty shows that the refusal of "x"
    // holds back the whole block.
    EXPECT_FALSE(view.pasteText(QStringLiteral("1\tx\n")));
    EXPECT_EQ(sheet.cell(0, 0), QString());
    // The reason set by the model's setCells reaches the listener through the view's signal.
    EXPECT_EQ(said, QStringLiteral("refused"));
}

TEST_F(SheetFixture, TypingEditsTheCellAndEnterCommitsAndMovesDown)
{
    view.show();
    view.setFocus();
    view.setCurrentIndex(sheet.index(1, 2));
    // The first key starts editing the cell, the others go to its editor.
    QLineEdit *editor = nullptr;
    for (const char c : std::string("250")) {
        // The key codes of the digits follow one another, so '2' gives Qt::Key_2. The text is
        // passed too, since the editor inserts the text and not the code.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(editor ? static_cast<QWidget *>(editor) : view.viewport(), &key);
        // Looked up after each key: the editor does not exist until the first key has been
        // handled, and the next keys are sent to it.
        editor = view.findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
    }
    EXPECT_EQ(editor->text(), QStringLiteral("250"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The delegate commits from the event loop.
    QApplication::processEvents();
    EXPECT_EQ(sheet.cell(1, 2), QStringLiteral("250"));
    EXPECT_EQ(view.currentIndex(), sheet.index(2, 2));
}

} // namespace
