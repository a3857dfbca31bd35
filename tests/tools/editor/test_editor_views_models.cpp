// The editor's table models over the route document: each cell is the
// document's field it shows, and every edit, of one cell or of a pasted
// block, is one step of the document's undo stack.
#include "tools/editor/AnnouncementsModel.h"
#include "tools/editor/DataColumns.h"
#include "tools/editor/FareTriangleModel.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/StopsTableModel.h"

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

// Counts the emissions of a signal.
struct Count
{
    template<class Sender, class Signal>
    Count(Sender *sender, Signal signal)
    {
        QObject::connect(sender, signal, sender, [this] { ++n; });
    }
    int count() const { return n; }
    int n = 0;
};

// Four stops issuing tickets 1..4, named A..D, with a few fares.
class DocumentFixture : public ::testing::Test
{
protected:
    DocumentFixture()
    {
        EXPECT_TRUE(document.insertStops(0, 4));
        document.renumberTickets();
        const QStringList names{"A", "B", "C", "D"};
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(document.setStopField(k, NameField, names[k]));
        // Ticket 1 (row 0) to C (stop 2) and D; ticket 2 to D.
        EXPECT_TRUE(document.setFare(0, 2, QStringLiteral("170")));
        EXPECT_TRUE(document.setFare(0, 3, QStringLiteral("190")));
        EXPECT_TRUE(document.setFare(1, 3, QStringLiteral("170")));
        document.undoStack()->clear();
    }

    int steps() { return document.undoStack()->count(); }

    RouteDocument document;
};

struct ColumnCase
{
    int column;
    int field;
};

TEST(StopColumns, MapToTheDocumentsFieldsAndBack)
{
    const std::vector<ColumnCase> cases{
        {StopsTableModel::kNameColumn, NameField},
        {StopsTableModel::kReadingColumn, ReadingField},
        {StopsTableModel::kTicketColumn, TicketField},
        {StopsTableModel::kFirstExtraColumn, dataField(41)},
        {StopsTableModel::kFirstExtraColumn + 1, dataField(42)},
        {StopsTableModel::kFirstExtraColumn + 109, dataField(150)},
    };
    for (const ColumnCase &c : cases) {
        EXPECT_EQ(StopsTableModel::fieldOfColumn(c.column), c.field) << c.column;
        EXPECT_EQ(StopsTableModel::columnOfField(c.field), c.column) << c.field;
    }
    // The fares belong to the fare table; past Data150 come the names in
    // other languages, and nothing after them.
    EXPECT_EQ(StopsTableModel::columnOfField(dataField(1)), -1);
    EXPECT_EQ(StopsTableModel::columnOfField(dataField(40)), -1);
    EXPECT_EQ(StopsTableModel::fieldOfColumn(StopsTableModel::kFirstExtraColumn + 110), languageField(0));
    EXPECT_EQ(StopsTableModel::columnOfField(languageField(3)), StopsTableModel::kFirstExtraColumn + 113);
    EXPECT_EQ(StopsTableModel::fieldOfColumn(StopsTableModel::kFirstExtraColumn + 114), -1);
    RouteDocument document;
    EXPECT_EQ(StopsTableModel(document).columnCount(), StopsTableModel::kFirstExtraColumn + 114);
}

TEST_F(DocumentFixture, StopCellsEditTheDocumentThroughItsUndoStack)
{
    StopsTableModel model(document);
    const int kmColumn = StopsTableModel::columnOfField(dataField(kKilometreColumn));
    EXPECT_EQ(model.index(2, StopsTableModel::kNameColumn).data().toString(), QStringLiteral("C"));
    EXPECT_EQ(model.index(2, StopsTableModel::kTicketColumn).data().toInt(), 3);
    EXPECT_EQ(model.headerData(kmColumn, Qt::Horizontal).toString(), QStringLiteral("キロ程 (km)"));
    EXPECT_EQ(model.headerData(StopsTableModel::columnOfField(dataField(kStepSoundColumn)), Qt::Horizontal),
              dataColumnName(kStepSoundColumn));

    // The kilometre post is typed in km and kept in tenths.
    ASSERT_TRUE(model.setData(model.index(1, kmColumn), QStringLiteral("12.3")));
    EXPECT_EQ(document.kilometreTenths(1), 123);
    EXPECT_EQ(model.index(1, kmColumn).data().toString(), QStringLiteral("12.3"));
    ASSERT_TRUE(model.setData(model.index(1, StopsTableModel::kReadingColumn), QStringLiteral("びー")));
    EXPECT_EQ(document.stop(1).reading, QStringLiteral("びー"));
    EXPECT_EQ(steps(), 2);

    // Refused: nothing changes, and the reason is told.
    Count refused(&model, &SheetModel::editRefused);
    EXPECT_FALSE(model.setData(model.index(1, StopsTableModel::kTicketColumn), QStringLiteral("40000")));
    EXPECT_FALSE(model.setData(model.index(1, kmColumn), QStringLiteral("abc")));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(document.stop(1).row.TicketNumber, 2);
    EXPECT_EQ(steps(), 2);

    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(document.kilometreTenths(1), 0);
    EXPECT_EQ(model.index(1, kmColumn).data().toString(), QStringLiteral("0.0"));
    EXPECT_TRUE(document.stop(1).reading.isEmpty());
}

TEST_F(DocumentFixture, PastedStopsAreOneStepAndARefusedCellStopsThemAll)
{
    StopsTableModel model(document);
    SheetView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(1, StopsTableModel::kNameColumn));
    // Names, readings and tickets from a spreadsheet.
    ASSERT_TRUE(view.pasteText(QStringLiteral("駅前\tえきまえ\t2\r\n\"市役所\"\tしやくしょ\t3\r\n")));
    EXPECT_EQ(document.stop(1).row.StopName, QStringLiteral("駅前"));
    EXPECT_EQ(document.stop(2).reading, QStringLiteral("しやくしょ"));
    EXPECT_EQ(steps(), 1);

    EXPECT_FALSE(view.pasteText(QStringLiteral("X\tx\t1\r\nY\ty\tfive\r\n")));
    EXPECT_EQ(document.stop(1).row.StopName, QStringLiteral("駅前"));
    EXPECT_EQ(steps(), 1);

    document.undoStack()->undo();
    EXPECT_EQ(document.stop(1).row.StopName, QStringLiteral("B"));
    EXPECT_EQ(document.stop(2).row.StopName, QStringLiteral("C"));
}

TEST(PastedStops, MoreRowsThanTheTableHasAddTheStopsAsOneStep)
{
    // A new route has two stops; the operator's table has fourteen.
    RouteDocument document;
    document.insertStops(0, 2);
    document.undoStack()->clear();
    StopsTableModel model(document);
    SheetView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, StopsTableModel::kNameColumn));
    QString text;
    for (int k = 1; k <= 14; ++k)
        text += QStringLiteral("停留所%1\tよみ%1\r\n").arg(k);
    ASSERT_TRUE(view.pasteText(text));
    ASSERT_EQ(document.stopCount(), 14);
    EXPECT_EQ(model.rowCount(), 14);
    EXPECT_EQ(document.stop(13).row.StopName, QStringLiteral("停留所14"));
    EXPECT_EQ(document.stop(13).reading, QStringLiteral("よみ14"));
    EXPECT_EQ(document.stop(13).row.TicketNumber, 14);
    EXPECT_EQ(document.announcementCount(), 14);
    EXPECT_EQ(document.undoStack()->count(), 1);
    document.undoStack()->undo();
    EXPECT_EQ(document.stopCount(), 2);
    EXPECT_EQ(document.stop(1).row.StopName, QString());

    // More than 301 stops: refused, nothing changes.
    view.setCurrentIndex(model.index(1, StopsTableModel::kNameColumn));
    QString tooMany;
    for (int k = 0; k < 301; ++k)
        tooMany += QStringLiteral("x%1\n").arg(k);
    EXPECT_FALSE(view.pasteText(tooMany));
    EXPECT_EQ(document.stopCount(), 2);
}

TEST(PastedFares, MoreColumnsThanThereAreStopsAddTheStopsAsOneStep)
{
    RouteDocument document;
    document.insertStops(0, 2);
    document.undoStack()->clear();
    FareTriangleModel model(document);
    SheetView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 1));
    // Ticket 1 to stops 2..5, ticket 2 to stops 3..5.
    ASSERT_TRUE(view.pasteText(QStringLiteral("170\t190\t210\t230\r\n\t170\t190\t210\r\n")));
    ASSERT_EQ(document.stopCount(), 5);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(document.fare(0, 4), 230);
    EXPECT_EQ(document.fare(1, 4), 210);
    EXPECT_EQ(document.stop(4).row.TicketNumber, 5);
    EXPECT_EQ(document.undoStack()->count(), 1);
    document.undoStack()->undo();
    EXPECT_EQ(document.stopCount(), 2);
    EXPECT_EQ(document.fare(0, 1), 0);
}

TEST_F(DocumentFixture, TheTriangleShowsDataOfEachStopByTicketRow)
{
    FareTriangleModel model(document);
    ASSERT_EQ(model.rowCount(), 40);
    ASSERT_EQ(model.columnCount(), 4);
    // Cell (ticket row, stop) is Data(row + 1) of the stop; 0 is blank as on the panel.
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("170"));
    EXPECT_EQ(model.index(0, 3).data().toString(), QStringLiteral("190"));
    EXPECT_EQ(model.index(1, 3).data().toString(), QStringLiteral("170"));
    EXPECT_EQ(model.index(1, 2).data().toString(), QString());
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("4 D"));
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("整理券 1"));
    // Ticket 3 is first issued at C: not issued for A, B and C yet.
    EXPECT_FALSE(model.index(2, 3).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.index(2, 2).data(Qt::BackgroundRole).value<QColor>(), FareTriangleModel::notIssuedBackground());
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), FareTriangleModel::notIssuedBackground());
    // A fare where the ticket is not issued yet is shown as the fault it is.
    ASSERT_TRUE(document.setFare(2, 1, QStringLiteral("150")));
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("150"));
    EXPECT_EQ(model.index(2, 1).data(Qt::BackgroundRole).value<QColor>(), FareTriangleModel::strayFareBackground());
    EXPECT_TRUE(model.index(2, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("まだ発行されていません")));
    EXPECT_EQ(model.index(2, 2).data(Qt::BackgroundRole).value<QColor>(), FareTriangleModel::notIssuedBackground());

    // A new stop is a new column, its name heads it.
    Count columns(&model, &QAbstractItemModel::columnsInserted);
    ASSERT_TRUE(document.insertStops(4));
    ASSERT_TRUE(document.setStopField(4, NameField, QStringLiteral("E")));
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("5 E"));
}

TEST_F(DocumentFixture, ABlockPastedIntoTheTriangleIsOneStepThatUndoes)
{
    FareTriangleModel model(document);
    SheetView view;
    view.setModel(&model);
    Count changed(&model, &QAbstractItemModel::dataChanged);
    // Rows 0..1 (tickets 1, 2), stops 2..3 (C, D), from a spreadsheet.
    view.setCurrentIndex(model.index(0, 2));
    ASSERT_TRUE(view.pasteText(QStringLiteral("180\t200\r\n\t180\r\n")));
    EXPECT_EQ(document.fare(0, 2), 180);
    EXPECT_EQ(document.fare(0, 3), 200);
    EXPECT_EQ(document.fare(1, 2), 0);
    EXPECT_EQ(document.fare(1, 3), 180);
    EXPECT_EQ(steps(), 1);
    EXPECT_GE(changed.count(), 1);

    // Copying it back gives the same text (blank for 0).
    view.selectionModel()->select(QItemSelection(model.index(0, 2), model.index(1, 3)),
                                  QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(view.copyText(), QStringLiteral("180\t200\n\t180\n"));

    // A fare outside the 16-bit range is refused in the cell, and in a paste;
    // the view tells both (for the status bar).
    Count refused(&view, &SheetView::refused);
    EXPECT_FALSE(model.setData(model.index(0, 3), QStringLiteral("32768")));
    EXPECT_FALSE(view.pasteText(QStringLiteral("100\t-32769\r\n")));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(document.fare(0, 3), 200);
    EXPECT_EQ(steps(), 1);

    document.undoStack()->undo();
    EXPECT_EQ(document.fare(0, 2), 170);
    EXPECT_EQ(document.fare(0, 3), 190);
    EXPECT_EQ(document.fare(1, 3), 170);
    document.undoStack()->redo();
    EXPECT_EQ(document.fare(1, 3), 180);
}

TEST_F(DocumentFixture, FillAndDeleteInTheTriangleKeepTheCellsAroundThem)
{
    FareTriangleModel model(document);
    SheetView view;
    view.setModel(&model);
    // Ticket 1 to B..D (row 0, stops 1..3) filled right from B, after B is set.
    ASSERT_TRUE(model.setData(model.index(0, 1), QStringLiteral("150")));
    view.setCurrentIndex(model.index(0, 1));
    view.selectionModel()->select(QItemSelection(model.index(0, 1), model.index(0, 3)),
                                  QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(view.fillRight());
    EXPECT_EQ(document.fare(0, 2), 150);
    EXPECT_EQ(document.fare(0, 3), 150);
    EXPECT_EQ(document.fare(1, 3), 170);
    // Two cells that are not a rectangle: the cell between them keeps its fare.
    view.selectionModel()->select(model.index(0, 1), QItemSelectionModel::ClearAndSelect);
    view.selectionModel()->select(model.index(0, 3), QItemSelectionModel::Select);
    ASSERT_TRUE(view.blankSelection());
    EXPECT_EQ(document.fare(0, 1), 0);
    EXPECT_EQ(document.fare(0, 2), 150);
    EXPECT_EQ(document.fare(0, 3), 0);
    EXPECT_EQ(steps(), 3);
}

// The sample route has a notice record between two stops: the records after
// it are headed by the stops they belong to, and a flag moves them.
TEST(AnnouncementsHeader, NamesTheStopOfEachRecord)
{
    RouteDocument document;
    ASSERT_TRUE(document.open(QStringLiteral(YORUKA_BINARY_DIR "/examples/12.hy3")));
    AnnouncementsModel model(document);
    ASSERT_EQ(model.rowCount(), 21);
    const auto header = [&](int row) { return model.headerData(row, Qt::Vertical).toString(); };
    EXPECT_EQ(header(0), QStringLiteral("1 JR桜川駅前"));
    EXPECT_EQ(header(14), QStringLiteral("15 緑ヶ丘小学校前"));
    EXPECT_EQ(header(15), QStringLiteral("16 緑ヶ丘小学校前")); // the notice
    EXPECT_EQ(header(16), QStringLiteral("17 緑ヶ丘三丁目"));
    EXPECT_EQ(header(20), QStringLiteral("21 桜川温泉"));

    Count moved(&model, &QAbstractItemModel::headerDataChanged);
    document.setAnnouncementFlags(15, 1, 0);
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(header(16), QStringLiteral("17 上川原"));
}

TEST_F(DocumentFixture, AnnouncementCellsFollowTheReadingUntilTyped)
{
    AnnouncementsModel model(document);
    ASSERT_EQ(model.rowCount(), document.announcementCount());
    ASSERT_GE(model.rowCount(), 2);
    const QModelIndex text = model.index(1, AnnouncementsModel::TextColumn);
    const QModelIndex follows = model.index(1, AnnouncementsModel::FollowsColumn);
    EXPECT_EQ(follows.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(text.data().toString(), document.announcementText(1));

    // A reading changes a following text at once.
    Count changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(document.setStopField(1, ReadingField, QStringLiteral("びーまえ")));
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(text.data().toString().contains(QStringLiteral("びーまえ"))) << text.data().toString().toStdString();

    const int before = steps();
    ASSERT_TRUE(model.setData(text, QStringLiteral("次は、B停留所です。")));
    EXPECT_EQ(follows.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_TRUE(model.setData(model.index(1, AnnouncementsModel::SoundColumn), QStringLiteral("2")));
    EXPECT_EQ(document.announcement(1).soundFlag, 2);
    EXPECT_FALSE(model.setData(model.index(1, AnnouncementsModel::AdvanceColumn), QStringLiteral("x")));
    EXPECT_EQ(steps(), before + 2);

    // A copied row pastes back as it was, the tick included.
    {
        SheetView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(2, 0));
        view.selectionModel()->select(
            QItemSelection(model.index(2, 0), model.index(2, AnnouncementsModel::ColumnCount - 1)),
            QItemSelectionModel::ClearAndSelect);
        const QString row = view.copyText();
        EXPECT_TRUE(row.endsWith(QStringLiteral("\t1\n"))) << row.toStdString();
        view.setCurrentIndex(model.index(1, 0));
        ASSERT_TRUE(view.pasteText(row));
        EXPECT_EQ(follows.data(Qt::CheckStateRole).toInt(), Qt::Checked);
        document.undoStack()->undo();
        EXPECT_EQ(follows.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }

    // Ticked again, it follows the reading; undone, it is the typed text.
    ASSERT_TRUE(model.setData(follows, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(text.data().toString().contains(QStringLiteral("びーまえ")));
    document.undoStack()->undo();
    EXPECT_EQ(text.data().toString(), QStringLiteral("次は、B停留所です。"));
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_TRUE(text.data().toString().contains(QStringLiteral("びーまえ")));
    EXPECT_EQ(document.announcement(1).soundFlag, 1);
}

} // namespace
