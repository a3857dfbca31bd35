#pragma once
// The undo commands of RouteDocument, one class per kind of edit. Each holds
// what it changes before and after and applies it through the document's
// apply* calls, so that redo and undo run the same path as the edit itself.

#include "tools/editor/RouteDocument.h"

#include <QUndoCommand>

namespace yoruka::editor {

// Ids for QUndoCommand::mergeWith.
enum CommandId : int {
    StopFieldId = 1,
    FareCellId,
    AnnouncementTextId,
};

// One field of one stop. Merges with the next set of the same field of the
// same stop (typing into a cell is one step).
class SetStopFieldCommand : public QUndoCommand
{
public:
    SetStopFieldCommand(RouteDocument &document, int stop, int field, const QVariant &value);
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    int m_stop;
    int m_field;
    QVariant m_old;
    QVariant m_new;
};

// A rectangle of triangle cells (typing one cell, paste, delete, fill down
// or right). A single cell merges with the next set of the same cell.
class SetFareBlockCommand : public QUndoCommand
{
public:
    SetFareBlockCommand(RouteDocument &document, const QRect &cells, const FareBlock &block, const QString &text);
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    QRect m_cells;
    FareBlock m_old;
    FareBlock m_new;
};

// Stops inserted, with their records.
class InsertStopsCommand : public QUndoCommand
{
public:
    InsertStopsCommand(RouteDocument &document, int before, std::vector<Stop> stops, std::vector<Announcement> records,
                       int recordAt);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    int m_before;
    std::vector<Stop> m_stops;
    std::vector<Announcement> m_records;
    int m_recordAt; // -1: no records inserted
};

// Stops removed, with their records.
class RemoveStopsCommand : public QUndoCommand
{
public:
    RemoveStopsCommand(RouteDocument &document, int first, int last);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    int m_first;
    int m_last;
    std::vector<Stop> m_stops;
    std::vector<Announcement> m_records;
    int m_recordFirst = -1;
    int m_recordLast = -2;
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

// Every stop's ticket number.
class RenumberTicketsCommand : public QUndoCommand
{
public:
    RenumberTicketsCommand(RouteDocument &document, std::vector<std::int16_t> tickets);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    std::vector<std::int16_t> m_old;
    std::vector<std::int16_t> m_new;
};

// A fill tool: Data(1..40) of every stop.
class FillFaresCommand : public QUndoCommand
{
public:
    FillFaresCommand(RouteDocument &document, std::vector<FareCells> fares, const QString &text);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    std::vector<FareCells> m_old;
    std::vector<FareCells> m_new;
};

// One record (text, flags, following). Hand-typed text merges with the next
// text of the same record.
class SetAnnouncementCommand : public QUndoCommand
{
public:
    SetAnnouncementCommand(RouteDocument &document, int index, const Announcement &record, bool typing,
                           const QString &text);
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    int m_index;
    Announcement m_old;
    Announcement m_new;
    bool m_typing;
};

// All records at once (made anew from the readings).
class SetAnnouncementsCommand : public QUndoCommand
{
public:
    SetAnnouncementsCommand(RouteDocument &document, std::vector<Announcement> records, const QString &text);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    std::vector<Announcement> m_old;
    std::vector<Announcement> m_new;
};

// The destination the welcome names.
class SetDestinationCommand : public QUndoCommand
{
public:
    SetDestinationCommand(RouteDocument &document, const QString &destination);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    QString m_old;
    QString m_new;
};

// An import: the whole content replaced.
class ReplaceContentCommand : public QUndoCommand
{
public:
    ReplaceContentCommand(RouteDocument &document, RouteContent content, const QString &text);
    void redo() override;
    void undo() override;

private:
    RouteDocument &m_document;
    RouteContent m_old;
    RouteContent m_new;
};

} // namespace yoruka::editor
