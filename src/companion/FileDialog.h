#pragma once
// File picker of the companion library.

#include <QString>
#include <QStringList>

class QWidget;

namespace yoruka::companion {

// The filter the callers pass: pairs of description and pattern, each ended by
// a NUL character, with one more NUL at the end ("Wave(*.wav)\0*.wav\0\0").
// Returns the pairs as name filters of a file dialog: a description that
// already ends with its patterns in parentheses as it is ("Wave(*.wav)"),
// any other with them added ("Wave" and "*.wav" give "Wave (*.wav)").
// Several patterns of one pair are separated by ';'. An incomplete last pair
// is dropped.
QStringList fileDialogNameFilters(const QString &nulSeparatedPairs);

// Modal file picker. `kind` is accepted for the callers' sake and not used.
// `initial` names a file or folder to start from ("" for none).
// Returns the chosen path, "" when cancelled.
QString Nr3FileDlg(QWidget *owner, int kind, const QString &filter, const QString &initial, const QString &title);

} // namespace yoruka::companion
