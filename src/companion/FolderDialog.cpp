/*
 * Runs a modal Qt dialog limited to folders and gives back the chosen path in the system's own
 * separators.
 */
#include "companion/FolderDialog.h"

#include "companion/JapaneseFileList.h"
#include "companion/JapaneseUi.h"

#include <QFileDialog>

namespace yoruka::companion {

QString Nr3FolderDlg(QWidget *owner, const QString &prompt)
{
    QFileDialog dlg(owner, prompt);
    // Qt's own dialog, not the desktop's: it speaks the program's Japanese.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    // Relies on the non-native option set above: this call and the next work on the dialog's own
    // widgets, which a native dialog would not show.
    setJapaneseButtonTexts(dlg);
    showJapaneseFileList(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    const QStringList picked = dlg.selectedFiles();
    return picked.isEmpty() ? QString() : QDir::toNativeSeparators(picked.first());
}

} // namespace yoruka::companion
