/*
 * Keeps the extra settings as text in one KeyFile and gives them out as typed values. Getters
 * interpret the stored text at the time of the call, falling back to a default or clamping to a
 * range, so a badly edited value does no more than that. Setters compare the new value with what
 * the getter gives and go through set() only when they differ, which stores the text, marks the
 * object changed and emits changed(). read() replaces all the keys and clears the mark;
 * writeIfChanged() saves only while the mark is set.
 */
#include "settings/ExtraSettings.h"

#include "files/FileWrite.h"
#include "text/NameLanguages.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace yoruka::settings {
namespace {

// These strings are the file's own format. After renaming one, a value saved under the old name is
// still carried along as an unknown key, but its getter returns the default.
constexpr char kPanel[] = "panel";
constexpr char kInTurn[] = "languages-in-turn";
constexpr char kOrder[] = "languages";
constexpr char kDwell[] = "language-seconds";
constexpr char kAnnouncement[] = "announcement";
constexpr char kEnglishAfter[] = "english-after-japanese";
constexpr char kSigns[] = "signs";
constexpr char kSignsAlwaysShown[] = "always-shown";
constexpr char kShownSigns[] = "shown";
constexpr char kArrangement[] = "arrangement";
// Only ever written: signsSideBySide() compares with the other word alone.
constexpr char kStacked[] = "stacked";
constexpr char kSideBySide[] = "side-by-side";
constexpr char kScrollSpeed[] = "scroll-dots-per-second";
constexpr char kHold[] = "hold-ms";
constexpr char kSideAlternates[] = "side-alternates-via";
constexpr char kPage[] = "page-ms";
constexpr char kPosition[] = "window-position";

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
    // Keeps the caller's order and the first of any duplicates, unlike cleanSigns(), which imposes
    // a fixed order.
    QStringList order;
    for (const QString &language : languages)
        if (ExtraSettings::turnLanguages().contains(language) && !order.contains(language))
            order << language;
    return order;
}

QStringList cleanSigns(const QStringList &signs)
{
    // Walking signNames() rather than the input sorts and removes duplicates in one go:
    // "rear,front,rear" becomes front, rear.
    QStringList shown;
    for (const QString &name : ExtraSettings::signNames())
        if (signs.contains(name))
            shown << name;
    return shown;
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
    return text::kNameLanguages;
}

ExtraSettings::ExtraSettings(QObject *parent) : QObject(parent) {}

bool ExtraSettings::flag(const char *section, const char *key, bool fallback) const
{
    // A missing key gives an empty text, which matches neither word and so ends at the fallback,
    // as does "yes".
    const QString value = m_keys.value(text(section), text(key)).toLower();
    if (value == u"true" || value == u"1")
        return true;
    if (value == u"false" || value == u"0")
        return false;
    return fallback;
}

int ExtraSettings::number(const char *section, const char *key, int low, int high, int fallback) const
{
    bool ok = false;
    const int value = m_keys.value(text(section), text(key)).trimmed().toInt(&ok);
    // A number out of range is clamped, while text that is no int gives the fallback: for the
    // scroll speed 500 becomes 200, but "fast" or a missing key becomes 40.
    return ok ? std::clamp(value, low, high) : fallback;
}

void ExtraSettings::set(const char *section, const char *key, const QString &value)
{
    // Store first, emit last: a slot that calls a getter must already see the new value.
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
    // An absent key and an empty one differ: absent means English alone, while an empty value,
    // which setTurnOrder() stores for an empty list, means no further language.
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
    // Clamping before the comparison keeps a repeated 99 from counting as a change once 30 is set.
    // As the comparison uses the effective value, a 99 already in the file reads as 30, and
    // setting 30 leaves that text alone.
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

const QStringList &ExtraSettings::signNames()
{
    static const QStringList names = {QStringLiteral("front"), QStringLiteral("side"), QStringLiteral("rear")};
    return names;
}

QStringList ExtraSettings::shownSigns() const
{
    const QStringList shown = cleanSigns(m_keys.value(text(kSigns), text(kShownSigns)).split(u',', Qt::SkipEmptyParts));
    // A missing key, an empty value or only unknown names all lead here, so callers always get at
    // least one sign.
    return shown.isEmpty() ? signNames() : shown;
}

void ExtraSettings::setShownSigns(const QStringList &signs)
{
    const QStringList shown = cleanSigns(signs);
    // An empty choice is ignored, since stored it would read back as all three signs.
    if (!shown.isEmpty() && shown != shownSigns())
        set(kSigns, kShownSigns, shown.join(u','));
}

bool ExtraSettings::signsSideBySide() const
{
    // Any text but the exact lower-case word, or no key at all, means stacked.
    return m_keys.value(text(kSigns), text(kArrangement)).trimmed() == QLatin1String(kSideBySide);
}

void ExtraSettings::setSignsSideBySide(bool on)
{
    if (on != signsSideBySide())
        set(kSigns, kArrangement, text(on ? kSideBySide : kStacked));
}

int ExtraSettings::scrollDotsPerSecond() const
{
    return number(kSigns, kScrollSpeed, kMinScrollDotsPerSecond, kMaxScrollDotsPerSecond, kDefaultScrollDotsPerSecond);
}

void ExtraSettings::setScrollDotsPerSecond(int dots)
{
    dots = std::clamp(dots, kMinScrollDotsPerSecond, kMaxScrollDotsPerSecond);
    if (dots != scrollDotsPerSecond())
        set(kSigns, kScrollSpeed, QString::number(dots));
}

int ExtraSettings::holdMs() const
{
    return number(kSigns, kHold, kMinHoldMs, kMaxHoldMs, kDefaultHoldMs);
}

void ExtraSettings::setHoldMs(int ms)
{
    ms = std::clamp(ms, kMinHoldMs, kMaxHoldMs);
    if (ms != holdMs())
        set(kSigns, kHold, QString::number(ms));
}

bool ExtraSettings::sideAlternatesVia() const
{
    return flag(kSigns, kSideAlternates, false);
}

void ExtraSettings::setSideAlternatesVia(bool on)
{
    if (on != sideAlternatesVia())
        set(kSigns, kSideAlternates, boolText(on));
}

int ExtraSettings::pageMs() const
{
    return number(kSigns, kPage, kMinPageMs, kMaxPageMs, kDefaultPageMs);
}

void ExtraSettings::setPageMs(int ms)
{
    ms = std::clamp(ms, kMinPageMs, kMaxPageMs);
    if (ms != pageMs())
        set(kSigns, kPage, QString::number(ms));
}

std::optional<QPoint> ExtraSettings::signWindowPosition() const
{
    // Stored as "120,80". Splitting the empty text of a missing key gives one part, not two, so it
    // ends as no position.
    const QStringList parts = m_keys.value(text(kSigns), text(kPosition)).split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const QPoint at(parts[0].trimmed().toInt(&xOk), parts[1].trimmed().toInt(&yOk));
    if (!xOk || !yOk)
        return std::nullopt;
    return at;
}

void ExtraSettings::setSignWindowPosition(QPoint at)
{
    // An empty optional is unequal to any point, so the first position is stored even when it is
    // 0,0.
    if (signWindowPosition() != at)
        set(kSigns, kPosition, QStringLiteral("%1,%2").arg(at.x()).arg(at.y()));
}

bool ExtraSettings::read(const QString &path, QString &error)
{
    KeyFile keys;
    // An empty path counts as a missing file, with error left untouched.
    const KeyFileRead outcome = path.isEmpty() ? KeyFileRead::Missing : readKeyFile(path, keys, error);
    // Keys are taken over only from a file that loaded; otherwise nothing of the earlier values
    // remains. changed() follows in either case, so listeners refresh even after a refusal.
    m_keys = outcome == KeyFileRead::Loaded ? std::move(keys) : KeyFile();
    m_changed = false;
    emit changed();
    return outcome != KeyFileRead::Refused;
}

bool ExtraSettings::writeIfChanged(const QString &path, QString &error)
{
    if (!m_changed || path.isEmpty())
        return true;
    // On failure the changed mark stays set, so a later call tries again. The encoded text
    // includes the keys this class does not know.
    if (!files::writeFileAtomically(path, m_keys.encode(), error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    m_changed = false;
    return true;
}

} // namespace yoruka::settings
