#pragma once
// The stop table "停留所": one row a stop with its name, reading and ticket
// number, then the extra columns Data41..150 under the names the options give
// them (the kilometre post shown in km), then its names in other languages
// (en, zh-Hans, zh-Hant, ko). The fares Data1..40 are the fare triangle's. Every edit goes through the document's undo stack.

#include "tools/editor/SheetModel.h"

namespace yoruka::editor {

class RouteDocument;

class StopsTableModel : public SheetModel
{
    Q_OBJECT

public:
    static constexpr int kFirstExtraData = 41;
    static constexpr int kNameColumn = 0;
    static constexpr int kReadingColumn = 1;
    static constexpr int kTicketColumn = 2;
    static constexpr int kFirstExtraColumn = 3;
    static constexpr int kExtraColumns = 150 - kFirstExtraData + 1;
    // The names in board::kStopNameLanguages, in that order.
    static constexpr int kFirstLanguageColumn = kFirstExtraColumn + kExtraColumns;

    explicit StopsTableModel(RouteDocument &document, QObject *parent = nullptr);

    // The document's stop field of a column and back (-1 for a field the table does not show).
    static int fieldOfColumn(int column);
    static int columnOfField(int field);
    // The Data index of a column, 0 for name, reading and ticket number.
    static int dataIndexOfColumn(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Rows past the last stop add the stops they need.
    bool setCells(const std::vector<CellEdit> &edits, QString *why) override;
    bool addsRowsOnPaste() const override { return true; }

private:
    // The value the document takes for the text typed into a column; false and why when refused.
    bool storedValue(int column, const QString &text, QVariant &value, QString *why) const;

    RouteDocument &m_document;
};

} // namespace yoruka::editor
