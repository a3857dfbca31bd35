/*
 * Shows a route document's fares as an editable grid and turns edits of the grid into calls on the
 * document. No fare is held here: data reads the document on each call, and views learn of changes
 * only from the document's signals, which the constructor passes on as model signals. Columns are
 * stops, so a change in their number or order has to come as an "about to" signal and then its
 * closing one. One cell is written by setData, many by setCells, and a recognised printed table by
 * pasteWhole.
 */
#include "tools/editor/FareTriangleModel.h"

#include "tools/editor/FareTriangle.h"
#include "tools/editor/PrintedFareTable.h"
#include "tools/editor/RouteDocument.h"

#include <QColor>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <map>

namespace yoruka::editor {

FareTriangleModel::FareTriangleModel(RouteDocument &document, QObject *parent)
    : SheetModel(parent), m_document(document)
{
    // The stops are the columns.
    connect(&document, &RouteDocument::stopsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertColumns({}, first, last); });
    connect(&document, &RouteDocument::stopsInserted, this, [this] { endInsertColumns(); });
    connect(&document, &RouteDocument::stopsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveColumns({}, first, last); });
    connect(&document, &RouteDocument::stopsRemoved, this, [this] { endRemoveColumns(); });
    // Qt wants the column before which the moved one lands, counted before the move. Moving stop 2
    // to 5 therefore passes 6, while moving 5 to 2 passes 2.
    connect(&document, &RouteDocument::stopAboutToBeMoved, this,
            [this](int from, int to) { beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to); });
    connect(&document, &RouteDocument::stopMoved, this, [this] { endMoveColumns(); });
    connect(&document, &RouteDocument::documentAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&document, &RouteDocument::documentReset, this, [this] { endResetModel(); });
    // In these rectangles x is the stop and y the ticket row, so top() goes in as the row and
    // left() as the column.
    connect(&document, &RouteDocument::fareCellsChanged, this, [this](const QRect &cells) {
        // Clipped to the grid, because index() gives an invalid index for a cell outside it.
        const QRect shown = cells.intersected(QRect(0, 0, columnCount(), rowCount()));
        if (!shown.isEmpty())
            emit dataChanged(index(shown.top(), shown.left()), index(shown.bottom(), shown.right()));
    });
    // A stop's name heads its column.
    connect(&document, &RouteDocument::stopsChanged, this,
            [this](int firstStop, int lastStop, int firstField, int lastField) {
                // Names are headers, not cells: the signal goes out only when the changed field
                // range takes in NameField and the stop range is not empty.
                if (firstField <= NameField && NameField <= lastField && firstStop <= lastStop)
                    emit headerDataChanged(Qt::Horizontal, firstStop, lastStop);
            });
}

QColor FareTriangleModel::notIssuedBackground()
{
    return QColor(224, 224, 224);
}

QColor FareTriangleModel::strayFareBackground()
{
    return QColor(238, 190, 190);
}

int FareTriangleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kTriangleRows;
}

int FareTriangleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_document.stopCount();
}

QVariant FareTriangleModel::data(const QModelIndex &index, int role) const
{
    // An index kept from before a stop was removed may lie past the last column, so the column is
    // checked before the document is asked.
    if (!index.isValid() || index.column() >= m_document.stopCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const int fare = m_document.fare(index.row(), index.column());
        // The edit role gives the same empty text as the display, so an editor on a blank cell
        // opens empty and not with "0".
        return fare == 0 ? QString() : QString::number(fare);
    }
    case Qt::BackgroundRole:
        if (m_document.isIssued(index.row(), index.column()))
            return {};
        // Reached only for a cell that is not issued: a fare other than 0 there gets the stray
        // colour, a 0 the plain shade.
        return m_document.fare(index.row(), index.column()) != 0 ? strayFareBackground() : notIssuedBackground();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        // The stop's name is put in last, so a "%1" inside a name is not taken for a place still
        // to be filled.
        const QString cell
            = QStringLiteral("整理券 %1 → %2").arg(index.row() + 1).arg(m_document.stop(index.column()).row.StopName);
        if (m_document.isIssued(index.row(), index.column()) || m_document.fare(index.row(), index.column()) == 0)
            return cell;
        return cell
               + QStringLiteral("\n整理券 %1 はこの停留所までにまだ発行されていません。この運賃は表示されません。")
                     .arg(index.row() + 1);
    }
    default:
        return {};
    }
}

QVariant FareTriangleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Stop headers answer the tooltip role as well, which shows a name in full when the column is
    // too narrow for it. Ticket headers answer only the display role here; the rest goes to the
    // base class.
    const bool stopName = orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole);
    if (!stopName && role != Qt::DisplayRole)
        return SheetModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QStringLiteral("整理券 %1").arg(section + 1);
    if (section < 0 || section >= m_document.stopCount())
        return {};
    return QStringLiteral("%1 %2").arg(section + 1).arg(m_document.stop(section).row.StopName);
}

Qt::ItemFlags FareTriangleModel::flags(const QModelIndex &index) const
{
    // Shaded cells can be edited too, so a stray fare can be cleared where it stands.
    return SheetModel::flags(index) | Qt::ItemIsEditable;
}

bool FareTriangleModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    QString why;
    // No dataChanged is emitted here; the view is refreshed when the document reports
    // fareCellsChanged. A refused text leaves through editRefused with the reason.
    if (!m_document.setFare(index.row(), index.column(), value.toString(), &why)) {
        emit editRefused(why);
        return false;
    }
    return true;
}

// Works in two phases: every edit is parsed and the width checked first, and only then is the
// document touched. A bad text or too many stops thus returns false with nothing changed.
bool FareTriangleModel::setCells(const std::vector<CellEdit> &edits, QString *why)
{
    // The edits as one block over the rectangle they span; the cells of the
    // rectangle that are not edited keep their values.
    const int stops = columnCount();
    // Keyed by row and column, so when two edits name the same cell the later one wins.
    std::map<std::pair<int, int>, std::int16_t> values;
    for (const CellEdit &edit : edits) {
        // Edits outside the ticket rows are dropped without an error. A column past the last stop
        // is kept, since it asks for new stops.
        if (edit.row < 0 || edit.row >= rowCount() || edit.column < 0)
            continue;
        QString reason;
        const std::optional<std::int16_t> fare = parseFare(edit.text, &reason);
        if (!fare) {
            if (why)
                *why = QStringLiteral("整理券 %1・%2 番目の停留所：%3")
                           .arg(edit.row + 1)
                           .arg(edit.column + 1)
                           .arg(reason);
            return false;
        }
        values[{edit.row, edit.column}] = *fare;
    }
    if (values.empty())
        return true;
    // The start values lie outside any cell, so the first one sets all four bounds. Edits at (2,
    // 5) and (4, 3) give rows 2 to 4 and columns 3 to 5.
    int top = rowCount(), left = std::numeric_limits<int>::max(), bottom = -1, right = -1;
    for (const auto &[cell, fare] : values) {
        top = std::min(top, cell.first);
        bottom = std::max(bottom, cell.first);
        left = std::min(left, cell.second);
        right = std::max(right, cell.second);
    }
    // right counts from 0, so a value equal to kFareRows is already one stop too many; the message
    // gives right + 1, the number of stops needed.
    if (right >= board::kFareRows) {
        if (why)
            *why = QStringLiteral("停留所は %1 までです。貼り付けると %2 になります。")
                       .arg(board::kFareRows)
                       .arg(right + 1);
        return false;
    }
    const bool addsStops = right >= stops;
    QUndoStack *undo = m_document.undoStack();
    // The macro makes the added stops and the fares one undo step. With 10 stops and right at 12,
    // three stops go in at position 10; they must exist before the block is read, as the rectangle
    // reaches into them.
    if (addsStops) {
        undo->beginMacro(QStringLiteral("運賃の貼り付け（停留所 %1 件の追加）").arg(right + 1 - stops));
        m_document.insertStops(stops, right + 1 - stops);
    }
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    FareBlock block = m_document.fareBlock(rect);
    bool changed = false;
    for (const auto &[cell, fare] : values) {
        // The block is stored row by row. With top 2, left 3 and 3 columns, cell (4, 5) is value 2
        // * 3 + 2 = 8.
        std::int16_t &slot = block.values[std::size_t((cell.first - top) * block.columns + (cell.second - left))];
        changed = changed || slot != fare;
        slot = fare;
    }
    // Pasting the values already there makes no paste command, so it leaves no empty fare step to
    // undo.
    if (changed)
        m_document.pasteFares(rect.topLeft(), block);
    if (addsStops)
        undo->endMacro();
    return true;
}

// text carries the reason after a refusal and the table's note after a paste. It is left alone
// when the block is not a printed table.
SheetModel::WholePaste FareTriangleModel::pasteWhole(const QList<QStringList> &block, QString *text)
{
    const std::optional<PrintedFareTable> table = recognisePrintedFareTable(block);
    if (!table)
        return WholePaste::NotWhole;
    QString why;
    if (!pastePrintedFareTable(m_document, *table, &why)) {
        if (text)
            *text = why;
        return WholePaste::Refused;
    }
    if (text)
        *text = printedTableNote(*table);
    return WholePaste::Pasted;
}

} // namespace yoruka::editor
