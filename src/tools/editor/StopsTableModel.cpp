/*
 * Presents the stops of a RouteDocument as an editable table without holding any cell data itself.
 * Columns are translated to the document's field numbers and back by fieldOfColumn() and
 * columnOfField(). Edits enter through setData() for one cell or setCells() for many; both convert
 * the typed text with storedValue() and write to the document. The views learn of changes only
 * from the document's signals, which the constructor relays, so edits made elsewhere show up in
 * the same way.
 */
#include "tools/editor/StopsTableModel.h"

#include "tools/editor/DataColumns.h"
#include "tools/editor/FareTriangle.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/UnwritableMark.h"

#include <QUndoStack>

#include <algorithm>

namespace yoruka::editor {

// The header spells out 150 as a number; this stops the build if board::kDataValues no longer
// matches it. Now it gives 150 - 41 + 1 = 110 extra columns.
static_assert(StopsTableModel::kExtraColumns == board::kDataValues - StopsTableModel::kFirstExtraData + 1);

namespace {

QString languageHeader(int languageIndex)
{
    // The order must follow board::kStopNameLanguages, since one index picks from both lists.
    static const char16_t *const names[] = {u"英語名", u"中国語名（簡体字）", u"中国語名（繁体字）", u"韓国語名"};
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf16(names[languageIndex]),
                                         board::kStopNameLanguages[languageIndex]);
}

bool isTextField(int field)
{
    return field == NameField || field == ReadingField || languageIndexOfField(field) >= 0;
}

} // namespace

StopsTableModel::StopsTableModel(RouteDocument &document, QObject *parent) : SheetModel(parent), m_document(document)
{
    // Qt requires the begin call before the row count changes and the end call after it.
    // rowCount() reads the document directly, so the document's paired signals have to arrive on
    // either side of the real change.
    connect(&document, &RouteDocument::stopsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&document, &RouteDocument::stopsInserted, this, [this] { endInsertRows(); });
    connect(&document, &RouteDocument::stopsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&document, &RouteDocument::stopsRemoved, this, [this] { endRemoveRows(); });
    // Qt wants the row in front of which the moved one lands, counted before the move. Moving stop
    // 2 down to 5 therefore passes 6, while moving 5 up to 2 passes 2.
    connect(&document, &RouteDocument::stopAboutToBeMoved, this,
            [this](int from, int to) { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); });
    connect(&document, &RouteDocument::stopMoved, this, [this] { endMoveRows(); });
    connect(&document, &RouteDocument::documentAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&document, &RouteDocument::documentReset, this, [this] { endResetModel(); });
    connect(&document, &RouteDocument::stopsChanged, this,
            [this](int firstStop, int lastStop, int firstField, int lastField) {
                // Fields without a column, such as the fares Data1 to Data40, are skipped, and a
                // range made up only of those emits nothing. The first and last columns found
                // become the corners, which relies on columns rising with field numbers.
                int first = -1, last = -1;
                for (int field = firstField; field <= lastField; ++field) {
                    const int column = columnOfField(field);
                    if (column < 0)
                        continue;
                    if (first < 0)
                        first = column;
                    last = column;
                }
                if (first >= 0 && firstStop <= lastStop)
                    emit dataChanged(index(firstStop, first), index(lastStop, last));
            });
}

// Columns 0 to 2 are name, reading and ticket number, 3 to 112 hold Data41 to Data150, and the
// languages start at 113. Column 5, for example, is Data 41 + 5 - 3 = 43.
int StopsTableModel::fieldOfColumn(int column)
{
    if (column == kNameColumn)
        return NameField;
    if (column == kReadingColumn)
        return ReadingField;
    if (column == kTicketColumn)
        return TicketField;
    if (column >= kFirstExtraColumn && column < kFirstExtraColumn + kExtraColumns)
        return dataField(kFirstExtraData + column - kFirstExtraColumn);
    if (column >= kFirstLanguageColumn && column < kFirstLanguageColumn + kLanguageFields)
        return languageField(column - kFirstLanguageColumn);
    return -1;
}

int StopsTableModel::columnOfField(int field)
{
    if (field == NameField)
        return kNameColumn;
    if (field == ReadingField)
        return kReadingColumn;
    if (field == TicketField)
        return kTicketColumn;
    if (const int language = languageIndexOfField(field); language >= 0)
        return kFirstLanguageColumn + language;
    const int i = dataIndexOfField(field);
    return i >= kFirstExtraData && i <= board::kDataValues ? kFirstExtraColumn + i - kFirstExtraData : -1;
}

// A column outside the table gives 0 as well; real Data indices start at 1, so 0 can stand for
// none.
int StopsTableModel::dataIndexOfColumn(int column)
{
    const int field = fieldOfColumn(column);
    return field < 0 ? 0 : dataIndexOfField(field);
}

int StopsTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_document.stopCount();
}

int StopsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kFirstLanguageColumn + kLanguageFields;
}

QVariant StopsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_document.stopCount())
        return {};
    const int field = fieldOfColumn(index.column());
    const QVariant value = m_document.stopField(index.row(), field);
    const bool text = isTextField(field);
    // The names file is UTF-8: only the fare data file's names are held to Shift_JIS.
    const bool shiftJis = field == NameField || field == ReadingField;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The edit role gets the same kilometre text as the display role, so an editor opens with
        // a value that storedValue() can parse back.
        if (dataIndexOfField(field) == kKilometreColumn)
            return kilometreText(std::int16_t(value.toInt()));
        return text ? value : QVariant(value.toInt());
    case Qt::BackgroundRole:
        // storedValue() does not turn such characters away; they are pointed out by this
        // background and the tooltip instead.
        if (shiftJis && !unwritableCharacters(value.toString()).isEmpty())
            return unwritableBackground();
        return {};
    case Qt::ToolTipRole:
        return shiftJis ? QVariant(unwritableMessage(value.toString())) : QVariant();
    case Qt::TextAlignmentRole:
        return text ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant StopsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return SheetModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case kNameColumn:
        return QStringLiteral("停留所名");
    case kReadingColumn:
        return QStringLiteral("読み");
    case kTicketColumn:
        return QStringLiteral("整理券番号");
    default:
        if (section >= kFirstLanguageColumn)
            return languageHeader(section - kFirstLanguageColumn);
        // The kilometre post is kept in tenths but shown and typed in km.
        if (dataIndexOfColumn(section) == kKilometreColumn)
            return QStringLiteral("キロ程 (km)");
        return dataColumnName(dataIndexOfColumn(section));
    }
}

Qt::ItemFlags StopsTableModel::flags(const QModelIndex &index) const
{
    return SheetModel::flags(index) | Qt::ItemIsEditable;
}

// Only converts and never touches the document, which lets setCells() test a whole paste before
// writing any of it.
bool StopsTableModel::storedValue(int column, const QString &text, QVariant &value, QString *why) const
{
    const int field = fieldOfColumn(column);
    if (isTextField(field)) {
        value = text;
        return true;
    }
    if (dataIndexOfField(field) == kKilometreColumn) {
        // An empty kilometre cell skips the parser and is stored as 0.
        std::int16_t tenths = 0;
        if (!text.trimmed().isEmpty() && !parseKilometres(text.trimmed(), tenths, why))
            return false;
        value = int(tenths);
        return true;
    }
    const std::optional<std::int16_t> number = parseFare(text, why);
    if (!number)
        return false;
    value = int(*number);
    return true;
}

bool StopsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    QVariant stored;
    QString why;
    // The order of the two calls matters: text that cannot be converted never reaches the
    // document. Either refusal leaves its reason in `why` for the signal. No dataChanged is
    // emitted here, as it follows from the document's stopsChanged.
    if (!storedValue(index.column(), value.toString(), stored, &why)
        || !m_document.setStopField(index.row(), fieldOfColumn(index.column()), stored, &why)) {
        emit editRefused(why);
        return false;
    }
    return true;
}

bool StopsTableModel::setCells(const std::vector<CellEdit> &edits, QString *why)
{
    // Every value is checked before the first is set, so that a refused one changes nothing.
    const int stops = rowCount();
    int rowsNeeded = stops;
    // The pointers refer into `edits`, which outlives this list.
    std::vector<std::pair<const CellEdit *, QVariant>> values;
    for (const CellEdit &edit : edits) {
        // Cells beyond the table's columns are dropped before they can count towards the rows
        // needed, so a paste that runs over the right edge loses only the overhang.
        if (edit.row < 0 || fieldOfColumn(edit.column) < 0)
            continue;
        QVariant value;
        QString reason;
        if (!storedValue(edit.column, edit.text, value, &reason)) {
            if (why)
                *why = QStringLiteral("%1 行目「%2」：%3")
                           .arg(edit.row + 1)
                           .arg(headerData(edit.column, Qt::Horizontal).toString(), reason);
            return false;
        }
        // With 10 stops, an edit at row index 11 needs 12 rows, so 2 stops will be added,
        // including the one in between that no edit touches.
        rowsNeeded = std::max(rowsNeeded, edit.row + 1);
        // Unchanged cells are left out so that they add nothing to the undo stack. Rows past the
        // end have no stored value to compare with, so the row test comes first and keeps
        // stopField() within the existing stops.
        if (edit.row >= stops || value != m_document.stopField(edit.row, fieldOfColumn(edit.column)))
            values.emplace_back(&edit, value);
    }
    if (rowsNeeded > board::kFareRows) {
        if (why)
            *why = QStringLiteral("停留所は %1 までです。貼り付けると %2 になります。")
                       .arg(board::kFareRows)
                       .arg(rowsNeeded);
        return false;
    }
    // An edit past the last stop is always in the list, so an empty list also means that no rows
    // have to be added.
    if (values.empty())
        return true;
    QUndoStack *undo = m_document.undoStack();
    // The macro joins the inserted stops and all the cell changes into one undo step. It is opened
    // only after every check has passed, so a refused paste leaves no step behind.
    undo->beginMacro(rowsNeeded > stops ? QStringLiteral("停留所 %1 件の貼り付け").arg(rowsNeeded - stops)
                                        : QStringLiteral("停留所の %1 か所の変更").arg(values.size()));
    // The new stops must exist before the loop below writes into them.
    if (rowsNeeded > stops)
        m_document.insertStops(stops, rowsNeeded - stops);
    for (const auto &[edit, value] : values)
        m_document.setStopField(edit->row, fieldOfColumn(edit->column), value);
    undo->endMacro();
    return true;
}

} // namespace yoruka::editor
