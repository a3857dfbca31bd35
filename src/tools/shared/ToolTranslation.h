#pragma once
// The tools speak the user's language: their messages are translated with Qt
// Linguist (translations/yoruka-tools_*.ts), the .qm files installed beside
// the programs in share/yoruka/translations.

class QCoreApplication;
class QLocale;

namespace yoruka::tools {

// Loads the translation of the tools' messages for the user's locale (LANG,
// LC_ALL, LC_MESSAGES and LANGUAGE, read as Qt reads them); English stays
// when there is none. Call once, right after the application is made.
void installToolTranslation(QCoreApplication &app);
// The same for a program that speaks one language whatever the locale (the
// route editor, always Japanese).
void installToolTranslation(QCoreApplication &app, const QLocale &locale);

} // namespace yoruka::tools
