#pragma once
// The tools speak the user's language: their messages are translated with Qt
// Linguist (translations/yoruka-tools_*.ts), the .qm files installed beside
// the programs in share/yoruka/translations.

class QCoreApplication;
class QString;
class QTranslator;

namespace yoruka::tools {

// Loads the translation of the tools' messages for the user's locale (LANG,
// LC_ALL, LC_MESSAGES and LANGUAGE, read as Qt reads them); English stays
// when there is none. Call once, right after the application is made.
void installToolTranslation(QCoreApplication &app);

// Loads the Japanese translation of the tools' messages whatever the locale,
// for a program that speaks Japanese only (the route editor), from `folder`
// (empty: where installToolTranslation looks). The translator installed, or
// nullptr when there is none.
QTranslator *installJapaneseToolTranslation(QCoreApplication &app, const QString &folder);

} // namespace yoruka::tools
