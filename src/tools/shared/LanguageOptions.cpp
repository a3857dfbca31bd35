/*
 * Checks language values against "ja" plus turnLanguages(), the list that both readers and the
 * option description draw on. The readers write their result only on success.
 */
#include "tools/shared/LanguageOptions.h"

#include "settings/ExtraSettings.h"

namespace yoruka::tools {

bool readShownLanguage(const QString &value, QString &language)
{
    if (value != u"ja" && !settings::ExtraSettings::turnLanguages().contains(value))
        return false;
    language = value;
    return true;
}

bool readTurnLanguages(const QString &value, QStringList &turns)
{
    // An empty value splits into one empty item, so it fails the "ja" test, as "en,ja" does.
    const QStringList languages = value.split(u',');
    if (languages.isEmpty() || languages.front() != u"ja")
        return false;
    QStringList after;
    for (qsizetype i = 1; i < languages.size(); ++i) {
        // "ja,en,en" stops at the second en, with turns still untouched.
        if (!settings::ExtraSettings::turnLanguages().contains(languages[i]) || after.contains(languages[i]))
            return false;
        after << languages[i];
    }
    turns = after;
    return true;
}

QString languageChoices()
{
    return (QStringList{QStringLiteral("ja")} + settings::ExtraSettings::turnLanguages()).join(QStringLiteral(", "));
}

} // namespace yoruka::tools
