#pragma once
// The fixed entries of the dialog's lists and the filters of its file pickers.

#include <QString>
#include <QStringList>

namespace yoruka::options {

// The twelve ticket-numbering styles; the index is the style number.
QStringList ticketStyleEntries();
// The stop-name font, "次は" display and "次は" font options.
QStringList stopNameFontEntries();
QStringList prefixModeEntries();
QStringList prefixFontEntries();
// "1" .. "last", for the cell lists and the data-column lists.
QStringList numberEntries(int last);

// Pairs of description and pattern, NUL-separated with a closing NUL.
QString soundFileFilter();
QString panelPictureFilter();
QString pluginFileFilter();

inline const QString kFolderPrompt = QStringLiteral("フォルダーを選択してください");
inline const QString kSoundPickTitle = QStringLiteral("サウンドの選択");
inline const QString kPanelPickTitle = QStringLiteral("パネル画像の選択");
inline const QString kPluginPickTitle = QStringLiteral("プラグインの選択");

} // namespace yoruka::options
