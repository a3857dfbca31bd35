#include "tools/editor/AnnouncementsModel.h"

#include "tools/editor/FareTriangle.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/UnwritableMark.h"

#include <QFont>

namespace yoruka::editor {

AnnouncementsModel::AnnouncementsModel(RouteDocument &document, QObject *parent)
    : SheetModel(parent), m_document(document)
{
    connect(&document, &RouteDocument::announcementsAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&document, &RouteDocument::announcementsReset, this, [this] { endResetModel(); });
    connect(&document, &RouteDocument::documentAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&document, &RouteDocument::documentReset, this, [this] { endResetModel(); });
    connect(&document, &RouteDocument::announcementsChanged, this, [this](int first, int last) {
        last = std::min(last, rowCount() - 1);
        if (first <= last)
            emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
        // A record's advance flag moves the stops of every record after it.
        if (first < rowCount())
            emit headerDataChanged(Qt::Vertical, first, rowCount() - 1);
    });
    // The rows are headed by the names of the stops they belong to.
    connect(&document, &RouteDocument::stopsChanged, this, [this](int, int, int firstField, int lastField) {
        if (firstField <= NameField && NameField <= lastField && rowCount() > 0)
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    });
}

int AnnouncementsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a cell has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : m_document.announcementCount();
}

int AnnouncementsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AnnouncementsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_document.announcementCount())
        return {};
    const Announcement &record = m_document.announcement(index.row());
    const QString text = m_document.announcementText(index.row());
    if (index.column() == FollowsColumn) {
        if (role == Qt::CheckStateRole)
            return record.followsReading ? Qt::Checked : Qt::Unchecked;
        // Copied as 1 or 0, so that a copied block pastes back as it was.
        if (role == Qt::EditRole)
            return record.followsReading ? 1 : 0;
        if (role == Qt::ToolTipRole)
            return QStringLiteral("チェックすると、放送文を停留所の読みから作ります。");
        return {};
    }
    if (index.column() == EnglishColumn)
        return englishData(index.row(), role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == TextColumn)
            return text;
        return index.column() == AdvanceColumn ? int(record.advanceFlag) : int(record.soundFlag);
    case Qt::BackgroundRole:
        if (index.column() == TextColumn && !unwritableCharacters(text).isEmpty())
            return unwritableBackground();
        return {};
    case Qt::ToolTipRole:
        return index.column() == TextColumn ? QVariant(unwritableMessage(text)) : QVariant();
    case Qt::ForegroundRole:
        // A text made from the reading is greyed, as it is not the user's own.
        if (index.column() == TextColumn && record.followsReading)
            return QColor(90, 90, 90);
        return {};
    default:
        return {};
    }
}

QVariant AnnouncementsModel::englishData(int row, int role) const
{
    const bool made = m_document.englishIsMade(row);
    const QString text = m_document.englishText(row);
    const bool none = !made && text.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return none ? QStringLiteral("（英語では放送しない）") : text;
    case Qt::EditRole:
        return text;
    case Qt::ForegroundRole:
        if (made || none)
            return QColor(90, 90, 90);
        return {};
    case Qt::FontRole:
        if (made || none) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
        if (none)
            return QStringLiteral("英語では放送しません。空にすると、放送文から作った英語に戻ります。");
        if (made && text.isEmpty())
            return QStringLiteral("この放送文からは英語を作れません。書くと、日本語の後に英語で放送します。");
        return made ? QStringLiteral(
                   "放送文から作った英語です。書き換えると、その文で放送します。{ } の中は日本語の声で読みます。")
                    : QStringLiteral("書いた英語の放送です。空にすると、放送文から作った英語に戻ります。{ } "
                                     "の中は日本語の声で読みます。");
    default:
        return {};
    }
}

QVariant AnnouncementsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return SheetModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        // The record's number and the stop the display shows at it (a
        // notice record between stops shares the stop before it).
        if (m_document.stopCount() > 0)
            return QStringLiteral("%1 %2")
                .arg(section + 1)
                .arg(m_document.stop(stopOfRecord(m_document.content(), section)).row.StopName);
        return section + 1;
    }
    switch (section) {
    case TextColumn:
        return QStringLiteral("放送文");
    case EnglishColumn:
        return QStringLiteral("英語の放送");
    case AdvanceColumn:
        return QStringLiteral("送り連動");
    case SoundColumn:
        return QStringLiteral("放送前のサウンド");
    case FollowsColumn:
        return QStringLiteral("読みから作る");
    default:
        return {};
    }
}

Qt::ItemFlags AnnouncementsModel::flags(const QModelIndex &index) const
{
    // Checkable but not editable: the box is toggled through CheckStateRole, the one role setData
    // takes for this column.
    if (index.column() == FollowsColumn)
        return SheetModel::flags(index) | Qt::ItemIsUserCheckable;
    return SheetModel::flags(index) | Qt::ItemIsEditable;
}

// Flags go through the same parser as fares. On a refusal flag stays untouched and why, if given,
// is passed on for the reason.
bool AnnouncementsModel::flagValue(const QString &text, std::int16_t &flag, QString *why) const
{
    const std::optional<std::int16_t> value = parseFare(text, why);
    if (!value)
        return false;
    flag = *value;
    return true;
}

bool AnnouncementsModel::applyEnglish(int row, const QString &typed, bool dryRun)
{
    const std::optional<QString> &given = m_document.announcement(row).english;
    // Blank: made from the Japanese again; the made text typed over itself is no change.
    std::optional<QString> wanted;
    if (!typed.isEmpty() && !(!given && typed == m_document.englishText(row)))
        wanted = typed;
    if (wanted == given)
        return false;
    if (!dryRun)
        m_document.setEnglishText(row, wanted);
    return true;
}

bool AnnouncementsModel::apply(int row, int column, const QVariant &value, bool dryRun)
{
    const Announcement &record = m_document.announcement(row);
    switch (column) {
    case EnglishColumn:
        return applyEnglish(row, value.toString(), dryRun);
    case TextColumn:
        if (value.toString() == m_document.announcementText(row) && !record.followsReading)
            return false;
        if (!dryRun)
            m_document.setAnnouncementText(row, value.toString());
        return true;
    case AdvanceColumn:
        if (value.toInt() == record.advanceFlag)
            return false;
        if (!dryRun)
            m_document.setAnnouncementFlags(row, std::int16_t(value.toInt()), record.soundFlag);
        return true;
    case SoundColumn:
        if (value.toInt() == record.soundFlag)
            return false;
        if (!dryRun)
            m_document.setAnnouncementFlags(row, record.advanceFlag, std::int16_t(value.toInt()));
        return true;
    case FollowsColumn:
        if (value.toBool() == record.followsReading)
            return false;
        if (!dryRun) {
            if (value.toBool())
                m_document.followReading(row);
            else
                m_document.setAnnouncementText(row, m_document.announcementText(row));
        }
        return true;
    default:
        return false;
    }
}

bool AnnouncementsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (index.column() == FollowsColumn) {
        if (role != Qt::CheckStateRole)
            return false;
        apply(index.row(), FollowsColumn, value.toInt() == Qt::Checked, false);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    if (index.column() == TextColumn || index.column() == EnglishColumn) {
        apply(index.row(), index.column(), value.toString(), false);
        return true;
    }
    std::int16_t flag = 0;
    QString why;
    if (!flagValue(value.toString(), flag, &why)) {
        emit editRefused(why);
        return false;
    }
    apply(index.row(), index.column(), int(flag), false);
    return true;
}

bool AnnouncementsModel::setCells(const std::vector<CellEdit> &edits, QString *why)
{
    std::vector<std::tuple<int, int, QVariant>> values;
    for (const CellEdit &edit : edits) {
        if (edit.row < 0 || edit.row >= rowCount() || edit.column < 0 || edit.column >= ColumnCount)
            continue;
        if (edit.column == TextColumn || edit.column == EnglishColumn) {
            values.emplace_back(edit.row, edit.column, edit.text);
        } else if (edit.column == FollowsColumn) {
            // A pasted or blanked "読みから作る" reads as a check box would: anything but blank, 0 or false ticks it.
            const QString t = edit.text.trimmed().toLower();
            values.emplace_back(edit.row, edit.column, !(t.isEmpty() || t == u"0" || t == u"false"));
        } else {
            std::int16_t flag = 0;
            QString reason;
            if (!flagValue(edit.text, flag, &reason)) {
                if (why)
                    *why = QStringLiteral("%1 行目：%2").arg(edit.row + 1).arg(reason);
                return false;
            }
            values.emplace_back(edit.row, edit.column, int(flag));
        }
    }
    // A step only for what changes (an empty one would still count as an edit).
    std::erase_if(values,
                  [this](const auto &v) { return !apply(std::get<0>(v), std::get<1>(v), std::get<2>(v), true); });
    if (values.empty())
        return true;
    QUndoStack *undo = m_document.undoStack();
    undo->beginMacro(QStringLiteral("放送の %1 か所の変更").arg(values.size()));
    for (const auto &[row, column, value] : values)
        apply(row, column, value, false);
    undo->endMacro();
    return true;
}

bool AnnouncementsModel::sayJapaneseOnly(const std::vector<int> &rows)
{
    std::vector<int> changed;
    for (const int row : rows) {
        if (row >= 0 && row < rowCount() && m_document.announcement(row).english != QString()
            && std::find(changed.begin(), changed.end(), row) == changed.end())
            changed.push_back(row);
    }
    if (changed.empty())
        return false;
    QUndoStack *undo = m_document.undoStack();
    undo->beginMacro(QStringLiteral("英語で放送しない"));
    for (const int row : changed)
        m_document.setEnglishText(row, QString());
    undo->endMacro();
    return true;
}

} // namespace yoruka::editor
