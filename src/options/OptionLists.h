#pragma once
// The fixed entries of the dialog's lists and the filters of its file pickers.

#include <QString>
#include <QStringList>

namespace yoruka::options {

// Combo2: the twelve ticket-numbering styles; the index is the style number.
QStringList ticketStyleEntries();
// Combo3, Combo6, Combo5: stop-name font, "次は" display and "次は" font options.
QStringList chimeiFontEntries();
QStringList tsugiwaModeEntries();
QStringList tsugiwaFontEntries();
// "1" .. "last", for the cell lists (40) and the data-column lists (150).
QStringList numberEntries(int last);

inline constexpr int CellListSize = 40;
inline constexpr int ColumnListSize = 150;

// Pairs of description and pattern, NUL-separated with a closing NUL.
QString soundFileFilter();
QString panelPictureFilter();
QString pluginFileFilter();

inline const QString FolderPrompt = QStringLiteral("フォルダーを選択してください");
inline const QString SoundPickTitle = QStringLiteral("サウンドの選択");
inline const QString PanelPickTitle = QStringLiteral("パネル画像の選択");
inline const QString PluginPickTitle = QStringLiteral("プラグインの選択");

} // namespace yoruka::options
