/*
 * The undoable edits of a route document. Each command takes what it needs for undo when it is
 * constructed and changes nothing until redo, which QUndoStack calls on push; redo and undo then
 * pass the new or the old state to the document's apply functions. A command must therefore be
 * built from the document as it stands and pushed before any other change. The document has to
 * outlive the commands. Small edits of the same place merge into one undo step by way of id and
 * mergeWith.
 */
#include "tools/editor/RouteCommands.h"

namespace yoruka::editor {

namespace {

QString fieldCommandText(int field)
{
    switch (field) {
    case NameField:
        return QStringLiteral("停留所名の変更");
    case ReadingField:
        return QStringLiteral("読みの変更");
    case TicketField:
        return QStringLiteral("整理券番号の変更");
    // Any field other than the three named ones is taken as a fare column and named by its Data
    // index.
    default:
        return QStringLiteral("Data %1 の変更").arg(dataIndexOfField(field));
    }
}

} // namespace

SetStopFieldCommand::SetStopFieldCommand(RouteDocument &document, int stop, int field, const QVariant &value)
    : QUndoCommand(fieldCommandText(field)), m_document(document), m_stop(stop), m_field(field),
      m_old(document.stopField(stop, field)), m_new(value)
{}

int SetStopFieldCommand::id() const
{
    return StopFieldId;
}

bool SetStopFieldCommand::mergeWith(const QUndoCommand *other)
{
    // QUndoStack calls this only for commands with the same id, which is what makes the cast
    // valid.
    const auto *next = static_cast<const SetStopFieldCommand *>(other);
    if (next->m_stop != m_stop || next->m_field != m_field)
        return false;
    // Only the new value is taken over and m_old stays, so one undo goes back to before the first
    // of the merged edits.
    m_new = next->m_new;
    // A field brought back to its first value is no change: the stack drops an obsolete command,
    // so 200 to 210 to 200 leaves no undo step.
    setObsolete(m_new == m_old);
    return true;
}

void SetStopFieldCommand::redo()
{
    m_document.applyStopFields(m_stop, m_field, m_new);
}

void SetStopFieldCommand::undo()
{
    m_document.applyStopFields(m_stop, m_field, m_old);
}

SetFareBlockCommand::SetFareBlockCommand(RouteDocument &document, const QRect &cells, const FareBlock &block,
                                         const QString &text)
    : QUndoCommand(text), m_document(document), m_cells(cells), m_old(document.fareBlock(cells)), m_new(block)
{}

int SetFareBlockCommand::id() const
{
    // Only edits of a single cell can merge. QUndoStack never merges a command with id -1, so a
    // larger block remains a step of its own.
    return m_cells.width() == 1 && m_cells.height() == 1 ? FareCellId : -1;
}

bool SetFareBlockCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const SetFareBlockCommand *>(other);
    if (next->m_cells != m_cells)
        return false;
    m_new = next->m_new;
    // Only the values decide whether the merged edit came back to where it began.
    setObsolete(m_new.values == m_old.values);
    return true;
}

void SetFareBlockCommand::redo()
{
    m_document.applyCells(m_cells, m_new);
}

void SetFareBlockCommand::undo()
{
    m_document.applyCells(m_cells, m_old);
}

InsertStopsCommand::InsertStopsCommand(RouteDocument &document, int before, std::vector<Stop> stops,
                                       std::vector<Announcement> records, int recordAt)
    : QUndoCommand(QStringLiteral("停留所の挿入")), m_document(document), m_before(before), m_stops(std::move(stops)),
      m_records(std::move(records)), m_recordAt(recordAt)
{}

void InsertStopsCommand::redo()
{
    // The stops and records are kept here, not moved out, because redo can run again after an
    // undo.
    m_document.applyInsert(m_before, m_stops, m_records, m_recordAt);
}

void InsertStopsCommand::undo()
{
    // Both ranges include their last index: 2 stops inserted before 3 are removed as 3 to 4. When
    // m_recordAt is -1, the record range runs from -1 to -2 and is empty.
    const int last = m_before + int(m_stops.size()) - 1;
    m_document.applyRemove(m_before, last, m_recordAt, m_recordAt < 0 ? -2 : m_recordAt + int(m_records.size()) - 1);
}

RemoveStopsCommand::RemoveStopsCommand(RouteDocument &document, int first, int last)
    : QUndoCommand(QStringLiteral("停留所の削除")), m_document(document), m_first(first), m_last(last)
{
    // Whole stops are copied while they are still in the document, since undo has nothing else to
    // rebuild them from.
    for (int k = first; k <= last; ++k)
        m_stops.push_back(document.stop(k));
    // The records of the stops that have one.
    const int recordLast = std::min(last, document.announcementCount() - 1);
    if (first <= recordLast) {
        m_recordFirst = first;
        m_recordLast = recordLast;
        for (int i = first; i <= recordLast; ++i)
            m_records.push_back(document.announcement(i));
    }
}

void RemoveStopsCommand::redo()
{
    m_document.applyRemove(m_first, m_last, m_recordFirst, m_recordLast);
}

void RemoveStopsCommand::undo()
{
    // Puts stops and records back at the indices they were taken from, which fit because undo runs
    // on the document as redo left it.
    m_document.applyInsert(m_first, m_stops, m_records, m_recordFirst);
}

MoveStopCommand::MoveStopCommand(RouteDocument &document, int from, int to)
    : QUndoCommand(QStringLiteral("停留所の移動")), m_document(document), m_from(from), m_to(to)
{}

void MoveStopCommand::redo()
{
    m_document.applyMove(m_from, m_to);
}

void MoveStopCommand::undo()
{
    // The same move with its ends swapped: 2 to 5 is undone as 5 to 2. So m_to has to be the index
    // the stop has after the move, not a gap counted before it.
    m_document.applyMove(m_to, m_from);
}

RenumberTicketsCommand::RenumberTicketsCommand(RouteDocument &document, std::vector<std::int16_t> tickets)
    : QUndoCommand(QStringLiteral("整理券番号の振り直し")), m_document(document), m_new(std::move(tickets))
{
    // One number per stop in stop order, 0 included, so undo restores the stops that issue no
    // ticket as well.
    for (int k = 0; k < document.stopCount(); ++k)
        m_old.push_back(document.stop(k).row.TicketNumber);
}

void RenumberTicketsCommand::redo()
{
    m_document.applyTickets(m_new);
}

void RenumberTicketsCommand::undo()
{
    m_document.applyTickets(m_old);
}

FillFaresCommand::FillFaresCommand(RouteDocument &document, std::vector<FareCells> fares, const QString &text)
    : QUndoCommand(text), m_document(document), m_new(std::move(fares))
{
    for (int k = 0; k < document.stopCount(); ++k) {
        FareCells cells{};
        // Saves only the leading entries of the row's data, as many as FareCells holds; undo
        // brings back no others.
        std::copy_n(document.stop(k).row.data.begin(), cells.size(), cells.begin());
        m_old.push_back(cells);
    }
}

void FillFaresCommand::redo()
{
    m_document.applyFares(m_new);
}

void FillFaresCommand::undo()
{
    m_document.applyFares(m_old);
}

SetAnnouncementCommand::SetAnnouncementCommand(RouteDocument &document, int index, const Announcement &record,
                                               bool typing, const QString &text)
    : QUndoCommand(text), m_document(document), m_index(index), m_old(document.announcement(index)), m_new(record),
      m_typing(typing)
{}

int SetAnnouncementCommand::id() const
{
    // Only typing merges, so a run of keystrokes in one record is undone at once, while other
    // changes to a record each keep their own step.
    return m_typing ? AnnouncementTextId : -1;
}

bool SetAnnouncementCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const SetAnnouncementCommand *>(other);
    // Typing in another record starts a new undo step.
    if (next->m_index != m_index)
        return false;
    m_new = next->m_new;
    setObsolete(m_new == m_old);
    return true;
}

void SetAnnouncementCommand::redo()
{
    m_document.applyAnnouncement(m_index, m_new);
}

void SetAnnouncementCommand::undo()
{
    m_document.applyAnnouncement(m_index, m_old);
}

SetAnnouncementsCommand::SetAnnouncementsCommand(RouteDocument &document, std::vector<Announcement> records,
                                                 const QString &text)
    : QUndoCommand(text), m_document(document), m_old(document.content().announcements), m_new(std::move(records))
{}

void SetAnnouncementsCommand::redo()
{
    m_document.applyAnnouncements(m_new);
}

void SetAnnouncementsCommand::undo()
{
    m_document.applyAnnouncements(m_old);
}

SetDestinationCommand::SetDestinationCommand(RouteDocument &document, const QString &destination)
    : QUndoCommand(QStringLiteral("行先の変更")), m_document(document), m_old(document.destination()),
      m_new(destination)
{}

void SetDestinationCommand::redo()
{
    m_document.applyDestination(m_new);
}

void SetDestinationCommand::undo()
{
    m_document.applyDestination(m_old);
}

ReplaceContentCommand::ReplaceContentCommand(RouteDocument &document, RouteContent content, const QString &text)
    : QUndoCommand(text), m_document(document), m_old(document.content()), m_new(std::move(content))
{}

void ReplaceContentCommand::redo()
{
    m_document.applyContent(m_new);
}

void ReplaceContentCommand::undo()
{
    m_document.applyContent(m_old);
}

} // namespace yoruka::editor
