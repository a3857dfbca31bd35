#include "settings/ExtraSettings.h"

#include "files/FileWrite.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace yoruka::settings {
namespace {

constexpr char kPanel[] = "panel";
constexpr char kInTurn[] = "languages-in-turn";
constexpr char kOrder[] = "languages";
constexpr char kDwell[] = "language-seconds";
constexpr char kAnnouncement[] = "announcement";
constexpr char kEnglishAfter[] = "english-after-japanese";
constexpr char kSigns[] = "signs";
constexpr char kSignsAlwaysShown[] = "always-shown";

QString text(const char *latin)
{
    return QString::fromLatin1(latin);
}

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList cleanOrder(const QStringList &languages)
{
    QStringList order;
    for (const QString &language : languages)
        if (ExtraSettings::turnLanguages().contains(language) && !order.contains(language))
            order << language;
    return order;
}

} // namespace

QString extraSettingsFileBeside(const QString &in4Path)
{
    if (in4Path.isEmpty())
        return {};
    return QFileInfo(in4Path).dir().filePath(QString::fromUtf16(kExtraSettingsFileName));
}

const QStringList &ExtraSettings::turnLanguages()
{
    static const QStringList languages = {QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                                          QStringLiteral("ko")};
    return languages;
}

ExtraSettings::ExtraSettings(QObject *parent) : QObject(parent) {}

bool ExtraSettings::flag(const char *section, const char *key, bool fallback) const
{
    const QString value = m_keys.value(text(section), text(key)).toLower();
    if (value == u"true" || value == u"1")
        return true;
    if (value == u"false" || value == u"0")
        return false;
    return fallback;
}

void ExtraSettings::set(const char *section, const char *key, const QString &value)
{
    m_keys.setValue(text(section), text(key), value);
    m_changed = true;
    emit changed();
}

bool ExtraSettings::languagesInTurn() const
{
    return flag(kPanel, kInTurn, false);
}

void ExtraSettings::setLanguagesInTurn(bool on)
{
    if (on != languagesInTurn())
        set(kPanel, kInTurn, boolText(on));
}

QStringList ExtraSettings::turnOrder() const
{
    if (!m_keys.contains(text(kPanel), text(kOrder)))
        return {QStringLiteral("en")};
    return cleanOrder(m_keys.value(text(kPanel), text(kOrder)).split(u',', Qt::SkipEmptyParts));
}

void ExtraSettings::setTurnOrder(const QStringList &languages)
{
    const QStringList order = cleanOrder(languages);
    if (order != turnOrder())
        set(kPanel, kOrder, order.join(u','));
}

int ExtraSettings::dwellSeconds() const
{
    bool ok = false;
    const int seconds = m_keys.value(text(kPanel), text(kDwell)).toInt(&ok);
    return ok ? std::clamp(seconds, kMinDwellSeconds, kMaxDwellSeconds) : kDefaultDwellSeconds;
}

void ExtraSettings::setDwellSeconds(int seconds)
{
    seconds = std::clamp(seconds, kMinDwellSeconds, kMaxDwellSeconds);
    if (seconds != dwellSeconds())
        set(kPanel, kDwell, QString::number(seconds));
}

bool ExtraSettings::englishAfterJapanese() const
{
    return flag(kAnnouncement, kEnglishAfter, false);
}

void ExtraSettings::setEnglishAfterJapanese(bool on)
{
    if (on != englishAfterJapanese())
        set(kAnnouncement, kEnglishAfter, boolText(on));
}

bool ExtraSettings::signsAlwaysShown() const
{
    return flag(kSigns, kSignsAlwaysShown, false);
}

void ExtraSettings::setSignsAlwaysShown(bool on)
{
    if (on != signsAlwaysShown())
        set(kSigns, kSignsAlwaysShown, boolText(on));
}

bool ExtraSettings::read(const QString &path, QString &error)
{
    KeyFile keys;
    const KeyFileRead outcome = path.isEmpty() ? KeyFileRead::Missing : readKeyFile(path, keys, error);
    m_keys = outcome == KeyFileRead::Loaded ? std::move(keys) : KeyFile();
    m_changed = false;
    emit changed();
    return outcome != KeyFileRead::Refused;
}

bool ExtraSettings::writeIfChanged(const QString &path, QString &error)
{
    if (!m_changed || path.isEmpty())
        return true;
    if (!files::writeFileAtomically(path, m_keys.encode(), error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    m_changed = false;
    return true;
}

} // namespace yoruka::settings
