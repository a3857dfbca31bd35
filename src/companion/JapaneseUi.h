#pragma once
// Qt's stock dialogs (message boxes, colour, file and folder pickers) speak
// Japanese like the rest of the program, whatever the machine's locale.

#include <QString>

class QCoreApplication;
class QDialogButtonBox;
class QWidget;

namespace yoruka::companion {

// The file of Qt's own Japanese texts (qtbase_ja.qm in Qt's translations folder).
QString qtJapaneseTranslationFile();

// Installs Qt's Japanese texts into `app` (once; a second call does nothing)
// and makes Japanese the default locale, so dates and file types in the
// pickers read Japanese too; characters are taken as UTF-8 even under a C
// locale, so that window titles reach the window system intact. Returns false
// when the translation file cannot be loaded; the dialogs then keep Qt's
// English texts.
bool installJapaneseUi(QCoreApplication &app);

// The standard buttons of the box, or of every button box inside `dialog`,
// captioned as on a Japanese desktop: "はい(&Y)", "いいえ(&N)", "キャンセル",
// "OK". Other buttons (a picker's "開く(&O)") keep the texts their dialog sets.
void setJapaneseButtonTexts(QDialogButtonBox &box);
void setJapaneseButtonTexts(QWidget &dialog);

} // namespace yoruka::companion
