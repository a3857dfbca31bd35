#pragma once
// The file list of the companion's file and folder pickers with its sizes and
// dates in the Japanese form ("0 バイト", "2026/12/20 7:51"), whatever the
// machine's locale, and a route's files named for what they are (運賃データ,
// 放送データ), not for what the desktop's database guesses from their bytes.

class QFileDialog;

namespace yoruka::companion {

// Puts the Japanese sizes and dates between the dialog's files and its views; the
// dialog must be Qt's own (not the desktop's native one).
void showJapaneseFileList(QFileDialog &dialog);

} // namespace yoruka::companion
