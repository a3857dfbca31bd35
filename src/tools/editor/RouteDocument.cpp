/*
 * Holds the route being edited and turns changes to it into commands on an undo stack. An editing
 * method checks and normalises its input, then set wraps the new value in a command for a place;
 * the current and apply overloads of that place type read and write m_content, and apply emits the
 * signals. Changes to the list of stops are macros: the stops first, then record flags, signs,
 * fares and tickets are brought into line, using state captured before the first push. newDocument
 * and open instead clear the stack and apply the content directly. m_issued is derived from the
 * stops and must be rebuilt when stops or tickets change.
 */
#include "tools/editor/RouteDocument.h"

#include "board/FareData.h"
#include "board/Romanisation.h"
#include "board/RouteNumber.h"
#include "files/FileWrite.h"
#include "files/MatchedFile.h"
#include "gtfs/RouteImport.h"
#include "tools/editor/DataColumns.h"
#include "tools/editor/FareSections.h"
#include "tools/editor/GtfsChoice.h"
#include "tools/editor/RouteCommands.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/SignStops.h"

#include "signs/SignFile.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <memory>

namespace yoruka::editor {

namespace {

void setError(QString *error, const QString &message)
{
    // Callers may pass null when they do not want the message.
    if (error)
        *error = message;
}

// Text as the two files can hold it on one line.
QString oneLine(QString text)
{
    // The pair \r\n goes first, so that it becomes one space; replaced singly, "A\r\nB" would get
    // two.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}

// The ticket number stop k (0-based) issues when the tickets are numbered.
std::int16_t standardTicket(int k)
{
    return std::int16_t(gtfs::ticketAtStop(k + 1));
}

bool standardTickets(const std::vector<Stop> &stops)
{
    // An empty route counts as numbered, so stops inserted into a new document get the standard
    // tickets.
    for (int k = 0; k < int(stops.size()); ++k) {
        if (stops[std::size_t(k)].row.TicketNumber != standardTicket(k))
            return false;
    }
    return true;
}

QString fieldCommandText(int field)
{
    // Indexed by the field number, so the order must match NameField, ReadingField and
    // TicketField.
    static const char16_t *const named[] = {u"停留所名の変更", u"読みの変更", u"整理券番号の変更"};
    if (field < FirstDataField)
        return QString::fromUtf16(named[field]);
    // Language fields lie past the Data fields and have no Data index (dataIndexOfField gives 0),
    // so they must be sorted out before the Data text below.
    if (const int i = languageIndexOfField(field); i >= 0)
        return QStringLiteral("%1 の停留所名の変更").arg(board::kStopNameLanguages[i]);
    return QStringLiteral("Data %1 の変更").arg(dataIndexOfField(field));
}

} // namespace

template<typename Place, typename Value>
void RouteDocument::set(Place place, Value value, const QString &text, int mergeId)
{
    auto command = std::make_unique<SetValueCommand<Place>>(*this, std::move(place), std::move(value), text, mergeId);
    // A command that would change nothing is dropped here, so entering the same value again
    // neither adds an undo step nor marks the document as changed. push takes ownership, hence
    // release, and runs the command's redo at once: the value is in place when set returns.
    // Commands with the same merge id may be joined into one step.
    if (!command->changesNothing())
        m_undo.push(command.release());
}

void RouteDocument::setCells(const QRect &cells, const FareBlock &block, const QString &text)
{
    // A single cell merges like typing; a block is a step of its own.
    const bool one = cells.width() == 1 && cells.height() == 1;
    set(FareCellsAt{cells}, block, text, one ? FareCellId : NoMerge);
}

RouteDocument::RouteDocument(QObject *parent) : QObject(parent)
{
    connect(&m_undo, &QUndoStack::cleanChanged, this, &RouteDocument::cleanChanged);
}

RouteDocument::~RouteDocument()
{
    // The commands refer to the document; they go first.
    m_undo.clear();
}

QVariant RouteDocument::stopField(int stop, int field) const
{
    // A place outside the table gives an invalid QVariant. Language fields are answered before the
    // switch, whose default would otherwise ask for Data(0). Numbers are returned as int, the type
    // setStopField stores.
    if (stop < 0 || stop >= stopCount() || field < 0 || field >= kAllStopFieldCount)
        return {};
    const Stop &s = m_content.stops[std::size_t(stop)];
    if (const int i = languageIndexOfField(field); i >= 0)
        return nameIn(s, board::kStopNameLanguages[i]);
    switch (field) {
    case NameField:
        return s.row.StopName;
    case ReadingField:
        return s.reading;
    case TicketField:
        return int(s.row.TicketNumber);
    default:
        return int(s.row.Data(dataIndexOfField(field)));
    }
}

std::int16_t RouteDocument::fare(int row, int stop) const
{
    // The row is a row of the fare triangle, not a Data index; dataIndexOfRow converts it. Outside
    // the triangle the answer is 0, the value a cleared cell also has.
    if (stop < 0 || stop >= stopCount() || row < 0 || row >= kTriangleRows)
        return 0;
    return m_content.stops[std::size_t(stop)].row.Data(dataIndexOfRow(row));
}

std::int16_t RouteDocument::kilometreTenths(int stop) const
{
    return stop >= 0 && stop < stopCount() ? m_content.stops[std::size_t(stop)].row.Data(kKilometreColumn) : 0;
}

QString RouteDocument::announcementText(int index) const
{
    // The qualification is needed: inside the class the plain name finds this member instead of
    // the free function.
    return editor::announcementText(m_content, index);
}

QString RouteDocument::englishText(int index) const
{
    return editor::englishAnnouncement(m_content, index);
}

bool RouteDocument::englishIsMade(int index) const
{
    // An empty English text that was given counts as given, not made. An index outside the tape is
    // false too.
    return index >= 0 && index < announcementCount() && !announcement(index).english;
}

// ---- file ------------------------------------------------------------------

void RouteDocument::newDocument()
{
    // The commands on the stack describe changes to the old content, so they go before it is
    // replaced.
    m_undo.clear();
    apply(WholeContent{}, {});
    // apply(WholeContent) deliberately keeps the bytes of the files as read, so they have to be
    // cleared after it, not before.
    m_content.stopNamesAsRead = {};
    m_content.englishAsRead = {};
    m_content.signsAsRead = {};
    m_folder.clear();
    m_routeNumber.clear();
    emit fileChanged();
}

bool RouteDocument::open(const QString &farePath, QString *error, BrokenAnnouncements broken, QString *problem)
{
    // Loaded into a local first: when openRoute fails, the content, the undo stack and the file's
    // place are as they were.
    OpenedRoute opened;
    QString why;
    if (!openRoute(farePath, opened, why, broken)) {
        setError(error, why);
        return false;
    }
    m_undo.clear();
    apply(WholeContent{}, opened.content);
    // Set after apply, which has just carried over the bytes of the previous route.
    m_content.stopNamesAsRead = opened.content.stopNamesAsRead;
    m_content.englishAsRead = opened.content.englishAsRead;
    m_content.signsAsRead = opened.content.signsAsRead;
    m_folder = opened.folder;
    m_routeNumber = opened.routeNumber;
    // The generated or repaired records are not on disk yet: saving writes them.
    if (opened.generated || !opened.announcementProblem.isEmpty())
        m_undo.resetClean();
    // The problem is reported beside a successful return and is empty when the announcement file
    // gave none, so a caller must not take it for a failure.
    if (problem)
        *problem = opened.announcementProblem;
    emit fileChanged();
    return true;
}

bool RouteDocument::save(QString *error)
{
    if (!hasFile()) {
        setError(error, QStringLiteral("保存先のフォルダと系統番号が決まっていません。"));
        return false;
    }
    return saveAs(m_folder, m_routeNumber, error);
}

bool RouteDocument::saveAs(const QString &folder, const QString &routeNumber, QString *error)
{
    if (!board::routeNumber(routeNumber)) {
        setError(error, QStringLiteral("系統番号「%1」は 0 から %2 までの数字（%3 桁まで）で書いてください。")
                            .arg(routeNumber)
                            .arg(board::kMaxRouteNumber)
                            .arg(board::kRouteDigits));
        return false;
    }
    const QString number = board::routeText(routeNumber);
    QString why;
    // The folder gets its closing slash before it is used and compared, so that "routes" and
    // "routes/" are the same place. An empty folder stays empty rather than becoming the root.
    const QString target = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    if (!saveRoute(m_content, target, number, why)) {
        setError(error, why);
        return false;
    }
    // Marked clean only after the files are written; a failed save returns above with the document
    // still counted as changed.
    m_undo.setClean();
    // fileChanged is emitted only when the place differs, so saving again to the same files does
    // not announce a new one.
    if (target != m_folder || number != m_routeNumber) {
        m_folder = target;
        m_routeNumber = number;
        emit fileChanged();
    }
    return true;
}

bool RouteDocument::saveCopy(const QString &folder, const QString &routeNumber, QString *error) const
{
    // A copy leaves the document's own folder and number alone and does not mark it clean: changes
    // not yet saved remain unsaved.
    QString why;
    const QString target = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    if (!saveRoute(m_content, target, board::routeText(routeNumber), why)) {
        setError(error, why);
        return false;
    }
    return true;
}

QString RouteDocument::farePath() const
{
    return hasFile() ? fareSavePath(m_folder, m_routeNumber) : QString();
}

// ---- stops -------------------------------------------------------------------

bool RouteDocument::setStopField(int stop, int field, const QVariant &value, QString *error)
{
    if (stop < 0 || stop >= stopCount() || field < 0 || field >= kAllStopFieldCount) {
        setError(error, QStringLiteral("そのような欄はありません。"));
        return false;
    }
    QVariant stored;
    if (field == NameField || field == ReadingField) {
        stored = oneLine(value.toString());
    } else if (const int i = languageIndexOfField(field); i >= 0) {
        // The names file holds a name on one line, without blanks at its ends;
        // a name typed is the user's, not generated.
        Stop named = m_content.stops[std::size_t(stop)];
        // The list is changed on a copy of the stop, and the command gets the result. Changing
        // m_content directly would leave the command no old value to return to.
        setNameIn(named, board::kStopNameLanguages[i], oneLine(value.toString()).trimmed());
        set(LanguageNamesAt{stop, field}, named.languageNames, fieldCommandText(field), LanguageNameId);
        return true;
    } else {
        // Parsed as a 64-bit number and checked before narrowing, so a value too large is refused
        // instead of wrapping round. " 210 " stores 210, an empty or blank text stores 0, and
        // "40000" and "abc" are refused with a message.
        bool ok = false;
        const qlonglong number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok)
                                                                      : value.toLongLong(&ok);
        const bool blank = value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
        if (blank) {
            stored = 0;
        } else if (!ok || number < std::numeric_limits<std::int16_t>::min()
                   || number > std::numeric_limits<std::int16_t>::max()) {
            setError(
                error,
                QStringLiteral("「%1」は入れられません。-32768 から 32767 までの整数です。").arg(value.toString()));
            return false;
        } else {
            stored = int(number);
        }
    }
    set(StopFieldAt{stop, field}, stored, fieldCommandText(field), StopFieldId);
    return true;
}

void RouteDocument::setStopNames(const QStringList &names)
{
    // Starting from the current names lets stops beyond the list keep theirs: 3 names for 5 stops
    // change the first three. Surplus names are ignored, and the whole list is one undo step.
    std::vector<QString> all = current(EveryName{});
    for (int k = 0; k < stopCount() && k < names.size(); ++k)
        all[std::size_t(k)] = oneLine(names.at(k));
    set(EveryName{}, std::move(all), fieldCommandText(NameField));
}

bool RouteDocument::insertStops(int before, int count)
{
    // before may equal the number of stops, which appends. The total may not pass kFareRows.
    if (before < 0 || before > stopCount() || count < 1 || stopCount() + count > board::kFareRows)
        return false;
    // This and the old tickets must be read before the insertion: afterwards the new stops are in
    // the list, and it no longer shows how it was numbered.
    const bool numbered = standardTickets(m_content.stops);
    const std::vector<std::int16_t> ticketsBefore = current(EveryTicket{});
    // Among the operator's own tickets a new stop issues none until given one.
    std::vector<Stop> stops(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        stops[std::size_t(i)].row.TicketNumber = numbered ? standardTicket(before + i) : std::int16_t(0);
    std::vector<Announcement> records;
    // Records go in at the stops' index only when the tape reaches that far. With 3 records,
    // inserting before stop 3 appends records and before stop 4 adds none (-1), since they would
    // not stand at their stop's position.
    const int recordAt = before <= announcementCount() ? before : -1;
    if (recordAt >= 0) {
        for (int i = 0; i < count; ++i)
            records.push_back(defaultAnnouncement(before + i));
    }
    const std::int16_t firstFlag = announcementCount() > 0 ? announcement(0).advanceFlag : std::int16_t(0);
    m_undo.beginMacro(QStringLiteral("停留所の挿入"));
    m_undo.push(StopsCommand::insertion(*this, before, std::move(stops), std::move(records), recordAt));
    // Inserting at the head makes the old first record an ordinary one. With flags 0, 1, 1 and two
    // new stops the tape reads 0, 1, 0, 1, 1 at first; the new first keeps 0 and the old one, now
    // at index 2, gets 1.
    if (recordAt == 0)
        keepFirstRecordFlag(firstFlag, count, defaultAnnouncement(count).advanceFlag);
    // For each stop of the new list, its index in the old one, or -1 for a new stop. Inserting 2
    // stops before stop 1 of 3 gives 0, -1, -1, 1, 2. stopCount() already counts the new stops.
    std::vector<int> wasStop;
    for (int k = 0; k < stopCount(); ++k)
        wasStop.push_back(k < before ? k : k < before + count ? -1 : k - count);
    // The signs come first because the next line moves wasStop away.
    keepSignsWithStops(wasStop);
    keepFaresWithStops({std::move(wasStop), ticketsBefore}, numbered);
    m_undo.endMacro();
    return true;
}

bool RouteDocument::removeStops(int first, int last)
{
    // Both ends are included, and removing the whole list is allowed.
    if (first < 0 || last < first || last >= stopCount())
        return false;
    const bool numbered = standardTickets(m_content.stops);
    const std::vector<std::int16_t> ticketsBefore = current(EveryTicket{});
    const std::int16_t firstFlag = announcementCount() > 0 ? announcement(0).advanceFlag : std::int16_t(0);
    m_undo.beginMacro(QStringLiteral("停留所の削除"));
    m_undo.push(StopsCommand::removal(*this, first, last));
    // The record that moves up to the head takes over the flag of the removed first one; otherwise
    // its flag of 1 would step the display at the start. The former first is gone, so -1 asks for
    // no second correction.
    if (first == 0)
        keepFirstRecordFlag(firstFlag, -1, 0);
    // Removing stops 1 to 2 of 5 gives 0, 3, 4: stops behind the gap were two places further on.
    std::vector<int> wasStop;
    for (int k = 0; k < stopCount(); ++k)
        wasStop.push_back(k < first ? k : k + last - first + 1);
    keepSignsWithStops(wasStop);
    keepFaresWithStops({std::move(wasStop), ticketsBefore}, numbered);
    m_undo.endMacro();
    return true;
}

bool RouteDocument::moveStop(int stop, int delta)
{
    const int to = stop + delta;
    // Only a step to a neighbouring place is accepted, because applyMove swaps the two stops.
    if ((delta != 1 && delta != -1) || stop < 0 || stop >= stopCount() || to < 0 || to >= stopCount())
        return false;
    const bool numbered = standardTickets(m_content.stops);
    const std::vector<std::int16_t> ticketsBefore = current(EveryTicket{});
    // True when the swap involves the first stop and both stops have a record, which is when
    // applyMove swaps the records too. Both flags are read now, before they change places.
    const bool headMoves = std::min(stop, to) == 0 && std::max(stop, to) < announcementCount();
    const std::int16_t firstFlag = headMoves ? announcement(0).advanceFlag : std::int16_t(0);
    const std::int16_t secondFlag = headMoves ? announcement(1).advanceFlag : std::int16_t(0);
    m_undo.beginMacro(QStringLiteral("停留所の移動"));
    m_undo.push(new MoveStopCommand(*this, stop, to));
    // The advance flags stay with the positions while the rest of each record moves: record 0 gets
    // back the first flag and record 1 the second.
    if (headMoves)
        keepFirstRecordFlag(firstFlag, 1, secondFlag);
    // The stops changed places, so each of the two maps to the other's old index and the rest map
    // to themselves.
    std::vector<int> wasStop;
    for (int k = 0; k < stopCount(); ++k)
        wasStop.push_back(k == stop ? to : k == to ? stop : k);
    keepSignsWithStops(wasStop);
    keepFaresWithStops({std::move(wasStop), ticketsBefore}, numbered);
    m_undo.endMacro();
    return true;
}

void RouteDocument::keepFaresWithStops(const StopListChange &change, bool numbered)
{
    // Fares are worked out for the tickets the stops are going to have. In a numbered route these
    // are the standard ones, although renumberTickets pushes them only afterwards;
    // change.ticketsBefore style data from before the edit arrives in change.
    std::vector<std::int16_t> tickets = current(EveryTicket{});
    if (numbered) {
        for (int k = 0; k < stopCount(); ++k)
            tickets[std::size_t(k)] = standardTicket(k);
    }
    set(EveryFare{}, faresFollowingTickets(m_content.stops, tickets, change), QStringLiteral("運賃を停留所に合わせる"));
    if (numbered)
        renumberTickets();
}

void RouteDocument::keepSignsWithStops(const std::vector<int> &wasStop)
{
    // Without signs of its own the route shows ones made from its number and last stop, which
    // follow the new list by themselves.
    if (m_content.signs)
        set(SignsAt{NoMerge}, std::optional(signsFollowingStops(*m_content.signs, wasStop)),
            QStringLiteral("行先表示を停留所に合わせる"));
}

void RouteDocument::keepFirstRecordFlag(std::int16_t firstFlag, int formerFirst, std::int16_t formerFirstFlag)
{
    // The flag is set through setAnnouncementFlags, so it is a command within the caller's macro
    // and is undone with it. Indexes outside the tape and flags that already fit are skipped, and
    // the sound flag is kept.
    const auto give = [this](int index, std::int16_t flag) {
        if (index >= 0 && index < announcementCount() && announcement(index).advanceFlag != flag)
            setAnnouncementFlags(index, flag, announcement(index).soundFlag);
    };
    give(0, firstFlag);
    if (formerFirst > 0)
        give(formerFirst, formerFirstFlag);
}

void RouteDocument::renumberTickets()
{
    // Called on a route that is already numbered this pushes nothing, since set drops a command
    // without effect.
    std::vector<std::int16_t> tickets;
    for (int k = 0; k < stopCount(); ++k)
        tickets.push_back(standardTicket(k));
    set(EveryTicket{}, std::move(tickets), QStringLiteral("整理券番号の振り直し"));
}

// ---- the fare triangle -----------------------------------------------------

bool RouteDocument::setFare(int row, int stop, const QString &text, QString *error)
{
    if (stop < 0 || stop >= stopCount() || row < 0 || row >= kTriangleRows) {
        setError(error, QStringLiteral("そのような欄はありません。"));
        return false;
    }
    // parseFare writes the message itself, so a refused text only needs the return.
    const auto value = parseFare(text, error);
    if (!value)
        return false;
    // In the rectangles of the triangle x is the stop and y the triangle row.
    setCells(QRect(stop, row, 1, 1), FareBlock{1, 1, {*value}}, QStringLiteral("運賃の変更"));
    return true;
}

FareBlock RouteDocument::fareBlock(const QRect &cells) const
{
    return fareBlockOf(m_content.stops, cells);
}

bool RouteDocument::pasteFares(const QPoint &at, const FareBlock &block, const QRect &target)
{
    const QRect triangle(0, 0, stopCount(), kTriangleRows);
    FareBlock filled;
    QRect cells;
    // One copied fare pasted on a larger selection fills that selection. In other cases the block
    // keeps its size, starts at the given cell and is cut at the edges: three columns pasted at
    // stop 8 of 10 fill stops 8 and 9, and the third is dropped.
    if (block.rows == 1 && block.columns == 1 && target.width() * target.height() > 1) {
        cells = target.intersected(triangle);
        filled = FareBlock{cells.height(), cells.width(),
                           std::vector<std::int16_t>(std::size_t(cells.width() * cells.height()), block.at(0, 0))};
    } else {
        cells = QRect(at, QSize(block.columns, block.rows)).intersected(triangle);
        filled.rows = cells.height();
        filled.columns = cells.width();
        // The offsets from the starting cell are 0 unless it lies above or left of the triangle;
        // then they skip the part of the block that was cut off there.
        for (int r = 0; r < cells.height(); ++r) {
            for (int c = 0; c < cells.width(); ++c)
                filled.values.push_back(block.at(cells.top() - at.y() + r, cells.left() - at.x() + c));
        }
    }
    if (cells.isEmpty())
        return false;
    setCells(cells, filled, QStringLiteral("運賃の貼り付け"));
    return true;
}

bool RouteDocument::pasteFares(const QPoint &at, const QString &text, QString *error, const QRect &target)
{
    const auto block = fareBlockFromText(text, error);
    if (!block)
        return false;
    // A text without any rows is reported as an error here, because the other overload would
    // simply return false without a message.
    if (block->rows == 0) {
        setError(error, QStringLiteral("貼り付ける運賃がありません。"));
        return false;
    }
    return pasteFares(at, *block, target);
}

void RouteDocument::clearFares(const QRect &cells)
{
    const QRect clipped = cells.intersected(QRect(0, 0, stopCount(), kTriangleRows));
    if (clipped.isEmpty())
        return;
    // Clearing writes zeros, the same value a blank entry stores in setStopField.
    const FareBlock blank{clipped.height(), clipped.width(),
                          std::vector<std::int16_t>(std::size_t(clipped.width() * clipped.height()), 0)};
    setCells(clipped, blank, QStringLiteral("運賃の削除"));
}

void RouteDocument::fillDown(const QRect &cells)
{
    copyFirstLine(cells, true, QStringLiteral("下へコピー"));
}

void RouteDocument::fillRight(const QRect &cells)
{
    copyFirstLine(cells, false, QStringLiteral("右へコピー"));
}

void RouteDocument::copyFirstLine(const QRect &cells, bool down, const QString &text)
{
    const QRect clipped = cells.intersected(QRect(0, 0, stopCount(), kTriangleRows));
    // With fewer than two rows (or columns) there is nothing to copy into. An empty intersection
    // ends here too.
    if ((down ? clipped.height() : clipped.width()) < 2)
        return;
    FareBlock block = fareBlock(clipped);
    // The block can be rewritten in place because the source line is only ever overwritten with
    // itself. Rows (1, 2) and (3, 4) become (1, 2), (1, 2) downwards and (1, 1), (3, 3) to the
    // right.
    for (int r = 0; r < block.rows; ++r) {
        for (int c = 0; c < block.columns; ++c)
            block.values[std::size_t(r * block.columns + c)] = block.at(down ? 0 : r, down ? c : 0);
    }
    setCells(clipped, block, text);
}

// ---- fill tools --------------------------------------------------------------

bool RouteDocument::fillUniform(int fare, QString *error)
{
    return fillWith(editor::fillUniform(m_content.stops, fare, error), QStringLiteral("均一制で埋める"));
}

bool RouteDocument::fillBySections(const std::vector<int> &scale, QString *error)
{
    // When the stops carry fare sections, those decide the fares; otherwise the sections are
    // derived by editor::fillBySections. fillByStopStretches takes the second way regardless.
    if (hasFareSections(m_content.stops))
        return fillWith(fillByFareSections(m_content.stops, scale, error), QStringLiteral("区間制で埋める"));
    return fillWith(editor::fillBySections(m_content.stops, scale, error), QStringLiteral("区間制で埋める"));
}

bool RouteDocument::fillBySectionBoundaries(const std::vector<int> &boundaries, const std::vector<int> &scale,
                                            QString *error)
{
    const std::optional<std::vector<std::int16_t>> sections = sectionsFromBoundaries(stopCount(), boundaries, error);
    if (!sections)
        return false;
    // The fill reads the sections from the stops themselves, so the new ones are put into a copy
    // to try them before the document changes.
    std::vector<Stop> divided = m_content.stops;
    for (int k = 0; k < stopCount(); ++k)
        divided[std::size_t(k)].row.Data(kFareSectionColumn) = (*sections)[std::size_t(k)];
    // Refused before anything is pushed, so that a refusal changes nothing.
    std::optional<std::vector<FareCells>> fares = fillByFareSections(divided, scale, error);
    if (!fares)
        return false;
    // Sections and fares belong together, so one undo takes both back.
    m_undo.beginMacro(QStringLiteral("区界を決めて区間制で埋める"));
    set(EveryFareSection{}, *sections, QStringLiteral("区界の設定"));
    fillWith(std::move(fares), QStringLiteral("区間制で埋める"));
    m_undo.endMacro();
    return true;
}

bool RouteDocument::setFareSectionBoundaries(const std::vector<int> &boundaries, QString *error)
{
    const std::optional<std::vector<std::int16_t>> sections = sectionsFromBoundaries(stopCount(), boundaries, error);
    if (!sections)
        return false;
    set(EveryFareSection{}, *sections, QStringLiteral("区界の設定"));
    return true;
}

bool RouteDocument::fillByStopStretches(const std::vector<int> &scale, QString *error)
{
    // Calculated before the macro begins: a refusal must not leave an empty or half-finished step
    // on the stack.
    std::optional<std::vector<FareCells>> fares = editor::fillBySections(m_content.stops, scale, error);
    if (!fares)
        return false;
    // These fares do not come from the section column, so the column is zeroed in the same step
    // rather than left describing other boundaries.
    m_undo.beginMacro(QStringLiteral("区間制で埋める"));
    set(EveryFareSection{}, std::vector<std::int16_t>(std::size_t(stopCount()), 0), QStringLiteral("区界を消す"));
    fillWith(std::move(fares), QStringLiteral("区間制で埋める"));
    m_undo.endMacro();
    return true;
}

std::vector<std::int16_t> RouteDocument::current(EveryFareSection) const
{
    std::vector<std::int16_t> sections;
    for (const Stop &s : m_content.stops)
        sections.push_back(s.row.Data(kFareSectionColumn));
    return sections;
}

void RouteDocument::apply(EveryFareSection, const std::vector<std::int16_t> &sections)
{
    for (int k = 0; k < stopCount() && k < int(sections.size()); ++k)
        m_content.stops[std::size_t(k)].row.Data(kFareSectionColumn) = sections[std::size_t(k)];
    // Without stops the last row would be -1, so nothing is announced. The same guard stands in
    // the other overloads that write a whole column.
    if (stopCount() > 0)
        emit stopsChanged(0, stopCount() - 1, dataField(kFareSectionColumn), dataField(kFareSectionColumn));
}

// ---- names in other languages -------------------------------------------------

int RouteDocument::romaniseEnglishNames()
{
    // All names are gathered first and set together at the end, which makes the whole run one undo
    // step.
    std::vector<std::vector<LanguageName>> names = current(EveryLanguageName{});
    const QString english = board::kStopNameLanguages[0];
    int made = 0;
    for (int k = 0; k < stopCount(); ++k) {
        Stop stop = m_content.stops[std::size_t(k)];
        const auto has = std::find_if(stop.languageNames.begin(), stop.languageNames.end(),
                                      [&](const LanguageName &n) { return n.language == english; });
        // A name typed or from a feed is the user's; a generated one is made again.
        if (has != stop.languageNames.end() && !has->generated)
            continue;
        // When no romanisation can be made, the stop keeps what it has, including a name generated
        // earlier.
        const QString name = board::romanisedStopName(stop.row.StopName, stop.reading);
        if (name.isEmpty())
            continue;
        setNameIn(stop, english, name, true);
        names[std::size_t(k)] = stop.languageNames;
        // Counts the names made, not those that differ: a second run over unchanged stops returns
        // the same number although set then pushes nothing.
        ++made;
    }
    set(EveryLanguageName{}, std::move(names), QStringLiteral("英語名を読みから作る"));
    return made;
}

std::vector<std::vector<LanguageName>> RouteDocument::current(EveryLanguageName) const
{
    std::vector<std::vector<LanguageName>> names;
    for (const Stop &s : m_content.stops)
        names.push_back(s.languageNames);
    return names;
}

void RouteDocument::apply(EveryLanguageName, const std::vector<std::vector<LanguageName>> &names)
{
    for (int k = 0; k < stopCount() && k < int(names.size()); ++k)
        m_content.stops[std::size_t(k)].languageNames = names[std::size_t(k)];
    if (stopCount() > 0)
        emit stopsChanged(0, stopCount() - 1, languageField(0), languageField(kLanguageFields - 1));
}

bool RouteDocument::fillByDistance(const std::vector<DistanceBand> &bands, QString *error)
{
    return fillWith(editor::fillByDistance(m_content.stops, bands, error), QStringLiteral("対キロ区間制で埋める"));
}

bool RouteDocument::fillWith(std::optional<std::vector<FareCells>> fares, const QString &text)
{
    // An empty optional means the calculation refused and has already given its reason, so the
    // document stays untouched.
    if (!fares)
        return false;
    set(EveryFare{}, std::move(*fares), text);
    return true;
}

// ---- announcements -----------------------------------------------------------

void RouteDocument::setAnnouncementText(int index, const QString &text)
{
    if (index < 0 || index >= announcementCount())
        return;
    // The whole record is the command's value. Starting from a copy carries the flags and the
    // English text along unchanged.
    Announcement record = announcement(index);
    // As the announcement file holds it: no quotes, one line.
    QString stored = oneLine(text);
    // A quote is dropped, not replaced: a"b is stored as ab.
    stored.remove(u'"');
    record.text = stored;
    record.followsReading = false;
    set(AnnouncementAt{index}, record, QStringLiteral("放送文の変更"), AnnouncementTextId);
}

void RouteDocument::setAnnouncementFlags(int index, std::int16_t advanceFlag, std::int16_t soundFlag)
{
    if (index < 0 || index >= announcementCount())
        return;
    Announcement record = announcement(index);
    record.advanceFlag = advanceFlag;
    record.soundFlag = soundFlag;
    set(AnnouncementAt{index}, record, QStringLiteral("放送のフラグの変更"));
}

void RouteDocument::followReading(int index)
{
    // A record that already follows has no text to give up, so it is left alone.
    if (index < 0 || index >= announcementCount() || announcement(index).followsReading)
        return;
    Announcement record = announcement(index);
    record.followsReading = true;
    // The hand-written text is given up here; undo brings it back, since the command holds the
    // former record.
    record.text.clear();
    set(AnnouncementAt{index}, record, QStringLiteral("読みから放送文を作る"));
}

void RouteDocument::setEnglishText(int index, const std::optional<QString> &text)
{
    if (index < 0 || index >= announcementCount())
        return;
    Announcement record = announcement(index);
    // As the English texts file holds it: one line.
    record.english = text ? std::optional<QString>(oneLine(*text)) : std::nullopt;
    set(AnnouncementAt{index}, record, QStringLiteral("英語の放送の変更"), EnglishTextId);
}

void RouteDocument::regenerateAnnouncements()
{
    // Rebuilds the tape with one record per stop, replacing texts and flags. English texts are
    // kept by position, so with 7 records and 5 stops those of the last two are dropped.
    std::vector<Announcement> records = defaultAnnouncements(stopCount());
    for (std::size_t i = 0; i < records.size() && i < m_content.announcements.size(); ++i)
        records[i].english = m_content.announcements[i].english;
    set(EveryAnnouncement{}, std::move(records), QStringLiteral("放送を作り直す"));
}

void RouteDocument::setDestination(const QString &destination)
{
    // Normalised like an announcement text, because the destination is spoken within the welcome.
    QString stored = oneLine(destination);
    stored.remove(u'"');
    set(Destination{}, stored, QStringLiteral("行先の変更"));
}

void RouteDocument::setDestinationReading(const QString &reading)
{
    // Uses the same place type as the destination; the flag true makes apply write
    // destinationReading instead.
    QString stored = oneLine(reading);
    stored.remove(u'"');
    set(Destination{true}, stored, QStringLiteral("行先の読みの変更"));
}

// ---- destination signs ---------------------------------------------------------

signs::SignContents RouteDocument::signContents() const
{
    // Default signs are worked out on each call and not stored, so they follow the route number
    // and the last stop's name until setSigns gives the route its own.
    if (m_content.signs)
        return *m_content.signs;
    return signs::defaultSignContents(m_routeNumber, stopCount() > 0 ? stop(stopCount() - 1).row.StopName : QString());
}

bool RouteDocument::setSigns(const signs::SignContents &contents, int part, QString *error)
{
    // The bytes are thrown away: encoding is done here as a check, so that signs the file cannot
    // hold are refused while editing and not first when saving. A part of 0 or more gives the
    // command a merge id, so successive edits can join; a negative part is a step of its own.
    QByteArray bytes;
    QString why;
    if (!signs::encodeSignFile(contents, bytes, why)) {
        setError(error, why);
        return false;
    }
    set(SignsAt{part}, std::optional(contents), QStringLiteral("行先表示の変更"), part >= 0 ? SignsId : NoMerge);
    return true;
}

void RouteDocument::apply(SignsAt, const std::optional<signs::SignContents> &contents)
{
    m_content.signs = contents;
    emit signsChanged();
}

// ---- import / export ---------------------------------------------------------

bool RouteDocument::importCsv(const QString &path, QString *error)
{
    QFile file;
    const files::MatchedFile opened = files::openRegularFile(path, file);
    if (!opened.ok()) {
        setError(error, QStringLiteral("%1: %2").arg(path, files::describeFileState(opened)));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it could read even when reading breaks off, so the error has to be
    // asked for before the bytes are used.
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    // Parsed into a separate content, so a bad file leaves the route as it was. Unlike open, the
    // import then goes onto the undo stack and keeps the document's folder and number.
    RouteContent content;
    QString why;
    if (!routeFromCsv(bytes, content, why)) {
        setError(error, QStringLiteral("%1: %2").arg(path, why));
        return false;
    }
    replaceContent(content, QStringLiteral("CSV の読み込み"));
    return true;
}

bool RouteDocument::exportCsv(const QString &path, board::CsvEncoding encoding, QString *error) const
{
    QString why;
    // Exporting does not touch the clean mark or the document's own place, so it is no substitute
    // for a save.
    if (!files::writeFileAtomically(path, routeToCsv(m_content, encoding), why)) {
        setError(error, QStringLiteral("%1: %2").arg(path, why));
        return false;
    }
    return true;
}

bool RouteDocument::importGtfs(const GtfsFeed &feed, const gtfs::TripPattern &pattern, QString *error,
                               QStringList *warnings)
{
    RouteContent content;
    QString why;
    // The pattern is imported into a local content first; when that fails, the document is
    // unchanged and only the message is passed on.
    if (!feed.importPattern(pattern, content, why, warnings)) {
        setError(error, why);
        return false;
    }
    replaceWithGtfsRoute(content);
    return true;
}

void RouteDocument::replaceWithGtfsRoute(const RouteContent &route)
{
    replaceContent(route, QStringLiteral("GTFS の読み込み"));
}

void RouteDocument::replaceContent(const RouteContent &content, const QString &text)
{
    // A route that comes without signs keeps the ones it has.
    RouteContent replaced = content;
    if (!replaced.signs)
        replaced.signs = m_content.signs;
    set(WholeContent{}, std::move(replaced), text);
}

// ---- applied by the commands ---------------------------------------------------

std::vector<QString> RouteDocument::current(EveryName) const
{
    std::vector<QString> names;
    for (const Stop &s : m_content.stops)
        names.push_back(s.row.StopName);
    return names;
}

std::vector<std::int16_t> RouteDocument::current(EveryTicket) const
{
    std::vector<std::int16_t> tickets;
    for (const Stop &s : m_content.stops)
        tickets.push_back(s.row.TicketNumber);
    return tickets;
}

std::vector<FareCells> RouteDocument::current(EveryFare) const
{
    std::vector<FareCells> fares;
    for (const Stop &s : m_content.stops) {
        // Takes just the leading values of the row's data, as many as FareCells holds. Later
        // values are not part of this place, so undoing a fill does not disturb edits to them.
        FareCells cells{};
        std::copy_n(s.row.data.begin(), cells.size(), cells.begin());
        fares.push_back(cells);
    }
    return fares;
}

void RouteDocument::rebuildIssued()
{
    // The insert, remove, move, ticket and whole-content paths call this before they emit
    // fareCellsChanged or documentReset, so that whoever answers those signals finds m_issued up
    // to date.
    m_issued = IssuedTickets(m_content.stops);
}

void RouteDocument::announceFollowing()
{
    // A following record stores no text, so a new name, reading or destination changes what it
    // says without the record being touched. The whole tape is announced because one stop can
    // matter to several records: the last stop's name may also be in the welcome. Without records
    // nothing is found, and the range 0 to -1 is not sent.
    const bool any = std::any_of(m_content.announcements.begin(), m_content.announcements.end(),
                                 [](const Announcement &a) { return a.followsReading; });
    if (any)
        emit announcementsChanged(0, announcementCount() - 1);
}

void RouteDocument::apply(StopFieldAt place, const QVariant &value)
{
    const int stop = place.stop;
    const int field = place.field;
    // The stop and the field are not checked again; setStopField has refused bad ones. Language
    // fields must not come here, as the default case would write Data(0): they have their own
    // place, LanguageNamesAt.
    Stop &s = m_content.stops[std::size_t(stop)];
    switch (field) {
    case NameField:
        s.row.StopName = value.toString();
        break;
    case ReadingField:
        s.reading = value.toString();
        break;
    case TicketField:
        s.row.TicketNumber = std::int16_t(value.toInt());
        break;
    default:
        s.row.Data(dataIndexOfField(field)) = std::int16_t(value.toInt());
        break;
    }
    emit stopsChanged(stop, stop, field, field);
    // A ticket number feeds m_issued, which is built from all the stops, so the whole triangle is
    // announced. A fare changes its one cell, and a name or reading changes the texts of following
    // records.
    if (field == TicketField) {
        rebuildIssued();
        emit fareCellsChanged(QRect(0, 0, stopCount(), kTriangleRows));
    } else if (const int i = dataIndexOfField(field); i >= 1 && i <= kTriangleRows) {
        emit fareCellsChanged(QRect(stop, rowOfDataIndex(i), 1, 1));
    } else if (field == NameField || field == ReadingField) {
        announceFollowing();
    }
}

void RouteDocument::apply(LanguageNamesAt place, const std::vector<LanguageName> &names)
{
    // The stop's whole list of names is replaced; the field serves only to announce the right
    // column.
    m_content.stops[std::size_t(place.stop)].languageNames = names;
    emit stopsChanged(place.stop, place.stop, place.field, place.field);
}

void RouteDocument::apply(EveryFare, const std::vector<FareCells> &fares)
{
    for (int k = 0; k < stopCount() && k < int(fares.size()); ++k)
        std::copy(fares[std::size_t(k)].begin(), fares[std::size_t(k)].end(),
                  m_content.stops[std::size_t(k)].row.data.begin());
    if (stopCount() == 0)
        return;
    emit stopsChanged(0, stopCount() - 1, dataField(1), dataField(kTriangleRows));
    emit fareCellsChanged(QRect(0, 0, stopCount(), kTriangleRows));
}

void RouteDocument::apply(FareCellsAt place, const FareBlock &block)
{
    const QRect &cells = place.cells;
    // Column c of the block belongs to stop left + c and row r to triangle row top + r. With left
    // 3 and top 5, the value at row 1, column 0 goes to stop 3, row 6.
    for (int r = 0; r < block.rows; ++r) {
        for (int c = 0; c < block.columns; ++c)
            m_content.stops[std::size_t(cells.left() + c)].row.Data(dataIndexOfRow(cells.top() + r)) = block.at(r, c);
    }
    // QRect's right() and bottom() are the last cells inside it, which suits the inclusive ranges
    // of stopsChanged.
    emit stopsChanged(cells.left(), cells.right(), fieldOfRow(cells.top()), fieldOfRow(cells.bottom()));
    emit fareCellsChanged(cells);
}

void RouteDocument::applyInsert(int before, const std::vector<Stop> &stops, const std::vector<Announcement> &records,
                                int recordAt)
{
    // The last index is inclusive: 3 stops inserted before 2 occupy 2 to 4. The change to the list
    // has to stay between the two signals that frame it.
    const int last = before + int(stops.size()) - 1;
    emit stopsAboutToBeInserted(before, last);
    m_content.stops.insert(m_content.stops.begin() + before, stops.begin(), stops.end());
    rebuildIssued();
    emit stopsInserted(before, last);
    // With recordAt at -1 the tape is left as it is. Otherwise it is announced as a reset,
    // separately from the stops, so for a moment the stops are already new while the records are
    // still the old ones.
    if (recordAt >= 0 && !records.empty()) {
        emit announcementsAboutToBeReset();
        m_content.announcements.insert(m_content.announcements.begin() + recordAt, records.begin(), records.end());
        emit announcementsReset();
    }
    emit fareCellsChanged(QRect(0, 0, stopCount(), kTriangleRows));
    // Texts of untouched records can change as well: when a stop is appended, the former last one
    // goes from the last-stop text to the next-stop text.
    announceFollowing();
}

void RouteDocument::applyRemove(int first, int last, int recordFirst, int recordLast)
{
    emit stopsAboutToBeRemoved(first, last);
    // erase takes an end past the last element, hence the + 1 on the inclusive index.
    m_content.stops.erase(m_content.stops.begin() + first, m_content.stops.begin() + last + 1);
    rebuildIssued();
    emit stopsRemoved(first, last);
    if (recordFirst >= 0 && recordLast >= recordFirst) {
        emit announcementsAboutToBeReset();
        m_content.announcements.erase(m_content.announcements.begin() + recordFirst,
                                      m_content.announcements.begin() + recordLast + 1);
        emit announcementsReset();
    }
    if (stopCount() > 0)
        emit fareCellsChanged(QRect(0, 0, stopCount(), kTriangleRows));
    announceFollowing();
}

void RouteDocument::applyMove(int from, int to)
{
    emit stopAboutToBeMoved(from, to);
    // A swap is the same as a move because moveStop allows neighbours only. It is also its own
    // inverse.
    std::swap(m_content.stops[std::size_t(from)], m_content.stops[std::size_t(to)]);
    rebuildIssued();
    emit stopMoved(from, to);
    // Records are swapped only when both stops have one; on a shorter tape they stay where they
    // are.
    if (from < announcementCount() && to < announcementCount()) {
        std::swap(m_content.announcements[std::size_t(from)], m_content.announcements[std::size_t(to)]);
        emit announcementsChanged(std::min(from, to), std::max(from, to));
    }
    emit fareCellsChanged(QRect(0, 0, stopCount(), kTriangleRows));
    announceFollowing();
}

void RouteDocument::apply(EveryName, const std::vector<QString> &names)
{
    for (int k = 0; k < stopCount() && k < int(names.size()); ++k)
        m_content.stops[std::size_t(k)].row.StopName = names[std::size_t(k)];
    if (stopCount() == 0)
        return;
    emit stopsChanged(0, stopCount() - 1, NameField, NameField);
    announceFollowing();
}

void RouteDocument::apply(EveryTicket, const std::vector<std::int16_t> &tickets)
{
    for (int k = 0; k < stopCount() && k < int(tickets.size()); ++k)
        m_content.stops[std::size_t(k)].row.TicketNumber = tickets[std::size_t(k)];
    // Done even for a route without stops, before the early return, so that m_issued does not keep
    // tickets of an earlier state.
    rebuildIssued();
    if (stopCount() == 0)
        return;
    emit stopsChanged(0, stopCount() - 1, TicketField, TicketField);
    emit fareCellsChanged(QRect(0, 0, stopCount(), kTriangleRows));
}

void RouteDocument::apply(AnnouncementAt place, const Announcement &record)
{
    m_content.announcements[std::size_t(place.index)] = record;
    emit announcementsChanged(place.index, place.index);
}

void RouteDocument::apply(EveryAnnouncement, const std::vector<Announcement> &records)
{
    // A reset rather than a change of rows, because the new tape may have another number of
    // records.
    emit announcementsAboutToBeReset();
    m_content.announcements = records;
    emit announcementsReset();
}

void RouteDocument::apply(Destination place, const QString &text)
{
    (place.reading ? m_content.destinationReading : m_content.destination) = text;
    announceFollowing();
}

void RouteDocument::apply(WholeContent, const RouteContent &content)
{
    emit documentAboutToBeReset();
    // Whether the route has a names file on disk is the file's, not the
    // content's: an import still writes over a names file the route had.
    const QByteArray namesAsRead = m_content.stopNamesAsRead;
    const QByteArray englishAsRead = m_content.englishAsRead;
    const QByteArray signsAsRead = m_content.signsAsRead;
    // The bytes were set aside above because this assignment overwrites them with those of the new
    // content. open and newDocument, where the file does change, set them again after this call.
    m_content = content;
    m_content.stopNamesAsRead = namesAsRead;
    m_content.englishAsRead = englishAsRead;
    m_content.signsAsRead = signsAsRead;
    rebuildIssued();
    emit documentReset();
}

} // namespace yoruka::editor
