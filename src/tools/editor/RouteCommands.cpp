/*
 * Undo commands for inserting, removing and moving stops. Building one leaves the document as it
 * is; QUndoStack::push then calls redo, which makes the first change. StopsCommand holds the stops
 * and records itself, so insertion and removal share putIn and takeOut and differ only in which of
 * them redo runs.
 */
#include "tools/editor/RouteCommands.h"

namespace yoruka::editor {

StopsCommand::StopsCommand(RouteDocument &document, const QString &text, bool inserts, int first)
    : QUndoCommand(text), m_document(document), m_inserts(inserts), m_first(first)
{}

StopsCommand *StopsCommand::insertion(RouteDocument &document, int before, std::vector<Stop> stops,
                                      std::vector<Announcement> records, int recordAt)
{
    auto *command = new StopsCommand(document, QStringLiteral("停留所の挿入"), true, before);
    command->m_stops = std::move(stops);
    command->m_records = std::move(records);
    command->m_recordFirst = recordAt;
    return command;
}

StopsCommand *StopsCommand::removal(RouteDocument &document, int first, int last)
{
    auto *command = new StopsCommand(document, QStringLiteral("停留所の削除"), false, first);
    // Copied now, while the stops are still in the document, since undo has only these copies to
    // put back.
    for (int k = first; k <= last; ++k)
        command->m_stops.push_back(document.stop(k));
    // The records of the stops that have one.
    const int recordLast = std::min(last, document.announcementCount() - 1);
    // Removing stops 3 to 5 with 5 records gives recordLast 4, so records 3 and 4 go along. If no
    // removed stop has a record, m_recordFirst stays -1.
    if (first <= recordLast) {
        command->m_recordFirst = first;
        for (int i = first; i <= recordLast; ++i)
            command->m_records.push_back(document.announcement(i));
    }
    return command;
}

void StopsCommand::redo()
{
    m_inserts ? putIn() : takeOut();
}

void StopsCommand::undo()
{
    m_inserts ? takeOut() : putIn();
}

void StopsCommand::putIn()
{
    m_document.applyInsert(m_first, m_stops, m_records, m_recordFirst);
}

void StopsCommand::takeOut()
{
    const int last = m_first + int(m_stops.size()) - 1;
    // Without records the range is -1 to -2, its last before its first, and so empty.
    const int recordLast = m_recordFirst < 0 ? -2 : m_recordFirst + int(m_records.size()) - 1;
    m_document.applyRemove(m_first, last, m_recordFirst, recordLast);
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
    m_document.applyMove(m_to, m_from);
}

} // namespace yoruka::editor
