#pragma once
// The undo commands of RouteDocument. Most edits set one value at one place
// of the document and are one template over that place; changing the stop
// list itself has two commands of its own. Each applies its change through
// the document's private apply calls, so that redo and undo run the same
// path as the edit itself and nothing else can change the document.

#include "tools/editor/RouteDocument.h"

#include <QUndoCommand>

#include <type_traits>
#include <utility>

namespace yoruka::editor {

// Ids for QUndoCommand::mergeWith: each is used by one kind of place only.
enum CommandId : int {
    NoMerge = -1,
    StopFieldId = 1,
    FareCellId,
    AnnouncementTextId,
    LanguageNameId,
    EnglishTextId,
    SignsId,
};

// Sets the value at `place` (one of RouteDocument's edit places), keeping the
// value that was there. With a merge id it takes over the next command of
// the same id at the same place (typing into a cell is one step), and goes
// from the stack when the value typed last is the one it started from.
template<typename Place>
class SetValueCommand : public QUndoCommand
{
public:
    using Value = std::decay_t<decltype(std::declval<const RouteDocument &>().current(std::declval<Place>()))>;

    SetValueCommand(RouteDocument &document, Place place, Value value, const QString &text, int mergeId = NoMerge)
        : QUndoCommand(text), m_document(document), m_place(std::move(place)), m_old(document.current(m_place)),
          m_new(std::move(value)), m_mergeId(mergeId)
    {}

    bool changesNothing() const { return m_new == m_old; }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const SetValueCommand *>(other);
        if (!(next->m_place == m_place))
            return false;
        m_new = next->m_new;
        setObsolete(changesNothing());
        return true;
    }
    void redo() override { m_document.apply(m_place, m_new); }
    void undo() override { m_document.apply(m_place, m_old); }

private:
    RouteDocument &m_document;
    Place m_place;
    Value m_old;
    Value m_new;
    int m_mergeId;
};

// Stops put in or taken out, with their records; undo does the other.
class StopsCommand : public QUndoCommand
{
public:
    static StopsCommand *insertion(RouteDocument &document, int before, std::vector<Stop> stops,
                                   std::vector<Announcement> records, int recordAt);
    static StopsCommand *removal(RouteDocument &document, int first, int last);
    void redo() override;
    void undo() override;

private:
    StopsCommand(RouteDocument &document, const QString &text, bool inserts, int first);
    void putIn();
    void takeOut();

    RouteDocument &m_document;
    bool m_inserts;
    int m_first;
    std::vector<Stop> m_stops;
    std::vector<Announcement> m_records;
    int m_recordFirst = -1; // -1: no records go with the stops
};

// A stop moved one place, its record with it.
class MoveStopCommand : public QUndoCommand
{
public:
    MoveStopCommand(RouteDocument &document, int from, int to);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    int m_from;
    int m_to;
};

} // namespace yoruka::editor
