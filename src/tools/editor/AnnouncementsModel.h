#pragma once
// The announcement records "放送": one row a record with its text, the
// advance flag (1: stepping the tape onto it steps the fare display), the
// sound flag (1..3: the pre-announcement sound) and whether the text is made
// from the stop's reading. Typing a text ends the following; ticking the last
// column makes the text follow the reading again.
//
// "英語の放送" is the English announcement said after the Japanese one: the
// text made from the Japanese one (greyed and italic) until one is typed;
// blanking a typed text makes it again, and sayJapaneseOnly gives a record
// none (shown as a greyed note, copied as blank).

#include "tools/editor/SheetModel.h"

namespace yoruka::editor {

class RouteDocument;

class AnnouncementsModel : public SheetModel
{
    Q_OBJECT

public:
    enum Column { TextColumn, EnglishColumn, AdvanceColumn, SoundColumn, FollowsColumn, ColumnCount };

    explicit AnnouncementsModel(RouteDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool setCells(const std::vector<CellEdit> &edits, QString *why) override;
    // The records say nothing in English (an empty English text): one step;
    // false when that changes nothing.
    bool sayJapaneseOnly(const std::vector<int> &rows);

private:
    // Applies one edit (only tells, with dryRun); false when it would change nothing.
    bool apply(int row, int column, const QVariant &value, bool dryRun);
    bool applyEnglish(int row, const QString &typed, bool dryRun);
    QVariant englishData(int row, int role) const;
    bool flagValue(const QString &text, std::int16_t &flag, QString *why) const;

    RouteDocument &m_document;
};

} // namespace yoruka::editor
