#include "companion/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace yoruka::companion {

QStringList fileDialogNameFilters(const QString &nulSeparatedPairs)
{
    // Items end at each NUL; an empty item (the double NUL) ends the list.
    QStringList items;
    QString current;
    for (QChar c : nulSeparatedPairs) {
        if (c != QChar(0)) {
            current.append(c);
            continue;
        }
        if (current.isEmpty())
            break;
        items.append(current);
        current.clear();
    }
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString patterns = items[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        filters.append(items[i] + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

QString Nr3FileDlg(QWidget *owner, int kind, const QString &filter, const QString &initial,
                   const QString &title)
{
    Q_UNUSED(kind);
    QFileDialog dlg(owner, title);
    dlg.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = fileDialogNameFilters(filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);
    if (!initial.isEmpty()) {
        const QFileInfo start(initial);
        if (start.isDir())
            dlg.setDirectory(start.absoluteFilePath());
        else {
            dlg.setDirectory(start.absolutePath());
            dlg.selectFile(start.fileName());
        }
    }
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    const QStringList picked = dlg.selectedFiles();
    return picked.isEmpty() ? QString() : QDir::toNativeSeparators(picked.first());
}

} // namespace yoruka::companion
