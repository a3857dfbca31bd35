#pragma once
// The fare table "運賃表" as printed at a stop: rows are the ticket numbers
// boarded at (1..40), columns the stops alighted at; cell (i, k) is Data i of
// stop k. Cells no earlier stop issues lie above the diagonal and are shaded.
// A blank cell is 0, shown empty as on the panel. Typing goes through the
// document's fare command (one step per cell), many cells at once through
// its paste.

#include "tools/editor/SheetModel.h"

#include <QRect>

namespace yoruka::editor {

class RouteDocument;

class FareTriangleModel : public SheetModel
{
    Q_OBJECT

public:
    explicit FareTriangleModel(RouteDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Columns past the last stop add the stops they need.
    bool setCells(const std::vector<CellEdit> &edits, QString *why) override;
    bool addsColumnsOnPaste() const override { return true; }
    // A printed fare table (PrintedFareTable.h) goes in as printed.
    WholePaste pasteWhole(const QList<QStringList> &block, QString *text) override;

    // The background of a cell no earlier stop issues.
    static QColor notIssuedBackground();
    // The background of such a cell that holds a fare (which the panel never
    // shows: a fault).
    static QColor strayFareBackground();

private:
    RouteDocument &m_document;
};

} // namespace yoruka::editor
