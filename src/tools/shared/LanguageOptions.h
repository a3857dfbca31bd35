#pragma once
// The stop-name languages of render's --language and video's --languages:
// "ja" for the fare data's own names, and the languages a route's names file
// may give them in (settings::ExtraSettings::turnLanguages).

#include <QString>
#include <QStringList>

namespace yoruka::tools {

// One of the languages; false for anything else.
bool readShownLanguage(const QString &value, QString &language);

// A comma-separated list starting with "ja", each language once; turns gets
// the languages after "ja" (empty for "ja" alone). false for a list that does
// not start with ja, repeats one or names an unknown one.
bool readTurnLanguages(const QString &value, QStringList &turns);

// "ja, en, zh-Hans, zh-Hant, ko", for the descriptions of the options.
QString languageChoices();

} // namespace yoruka::tools
