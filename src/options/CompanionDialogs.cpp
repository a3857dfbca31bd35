/*
 * Binds each dialog callback to a function of the companion library; a caller gets its own copy of
 * the set and can replace single members in it.
 */
#include "options/CompanionDialogs.h"

#include "companion/ColorDialog.h"
#include "companion/DateDialog.h"
#include "companion/FileDialog.h"
#include "companion/FolderDialog.h"
#include "companion/OpenFolder.h"

namespace yoruka::options {

CompanionDialogs CompanionDialogs::standard()
{
    CompanionDialogs d;
    d.folder = companion::Nr3FolderDlg;
    d.file = companion::Nr3FileDlg;
    d.color = companion::Nr3ChooseColor;
    d.openFolder = [](const QString &folder) { companion::openFolder(folder); };
    d.date = companion::Call_dlg111;
    return d;
}

} // namespace yoruka::options
