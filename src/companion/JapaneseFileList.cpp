#include "companion/JapaneseFileList.h"

#include "board/RouteNumber.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace yoruka::companion {

namespace {

// Qt writes sizes and modification dates in the machine's locale ("0 bytes",
// "20 Dec 2026"); this writes them in the program's own Japanese one. A
// route's files get their own type: without a desktop entry for them the
// database takes a fare data file for a TGA picture by its first bytes.
// Everything else passes unchanged.
class JapaneseSizesAndDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        static constexpr int kSizeColumn = 1;
        static constexpr int kTypeColumn = 2;
        static constexpr int kDateColumn = 3;
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == kTypeColumn && !files->isDir(file)) {
            const QString name = files->fileName(file.siblingAtColumn(0));
            if (name.endsWith(QStringLiteral(".hy3"), Qt::CaseInsensitive))
                return QStringLiteral("運賃データ");
            if (board::routeOfAnnouncementFileName(name))
                return QStringLiteral("放送データ");
        }
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void showJapaneseFileList(QFileDialog &dialog)
{
    dialog.setProxyModel(new JapaneseSizesAndDates(&dialog));
}

} // namespace yoruka::companion
