#include "companion/FileDialog.h"

#include "companion/JapaneseFileList.h"
#include "companion/JapaneseUi.h"

#include <QFileDialog>
#include <QFileInfo>

namespace yoruka::companion {

namespace {

// Whether the description already ends with its patterns in parentheses, as
// "Waveサウンド(*.wav)" does, written so that the dialog reads them from it
// (blank-separated); letter case aside, since the dialog matches without it.
bool endsWithPatterns(const QString &description, const QStringList &patterns)
{
    if (!description.endsWith(u')'))
        return false;
    const qsizetype open = description.lastIndexOf(u'(');
    if (open < 0)
        return false;
    const QStringList shown = description.mid(open + 1, description.size() - open - 2).split(u' ', Qt::SkipEmptyParts);
    if (shown.size() != patterns.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].compare(patterns[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace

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
        const QStringList patterns = items[i + 1].split(u';', Qt::SkipEmptyParts);
        if (endsWithPatterns(items[i], patterns))
            filters.append(items[i]);
        else
            filters.append(items[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

QString Nr3FileDlg(QWidget *owner, int kind, const QString &filter, const QString &initial, const QString &title)
{
    Q_UNUSED(kind);
    QFileDialog dlg(owner, title);
    // Qt's own dialog, not the desktop's: it speaks the program's Japanese.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setFileMode(QFileDialog::ExistingFile);
    setJapaneseButtonTexts(dlg);
    showJapaneseFileList(dlg);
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
