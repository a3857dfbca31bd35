#pragma once
// The settings of this system that the unit's settings file has no room for,
// kept in a file of their own beside it (ExtraSettingsFileName, a KeyFile).
// Without the file every value is its default, which is the panel as it is
// without these features; the file is written only when one of its values was
// changed, so a user who never touches them never gets one.

#include "settings/KeyFile.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace yoruka::settings {

inline constexpr char16_t kExtraSettingsFileName[] = u"yoruka-extra.ini";

// The file beside the unit's settings file at in4Path ("" for "").
QString extraSettingsFileBeside(const QString &in4Path);

class ExtraSettings : public QObject
{
    Q_OBJECT
public:
    // The stop name shown in other languages in turn after the Japanese.
    static constexpr int kMinDwellSeconds = 1;
    static constexpr int kMaxDwellSeconds = 30;
    static constexpr int kDefaultDwellSeconds = 3;
    // The languages that can follow Japanese, in the order offered.
    static const QStringList &turnLanguages();

    explicit ExtraSettings(QObject *parent = nullptr);

    bool languagesInTurn() const;
    void setLanguagesInTurn(bool on);
    // The languages after Japanese, in their order; each of turnLanguages()
    // once ("ja" and unknown tags are dropped). Default: English alone.
    QStringList turnOrder() const;
    void setTurnOrder(const QStringList &languages);
    // Seconds each language stays up, kMinDwellSeconds..kMaxDwellSeconds.
    int dwellSeconds() const;
    void setDwellSeconds(int seconds);

    // The announcement spoken again in English after the Japanese one.
    bool englishAfterJapanese() const;
    void setEnglishAfterJapanese(bool on);

    // The destination signs window also for a route without a signs file.
    bool signsAlwaysShown() const;
    void setSignsAlwaysShown(bool on);

    // The signs the window shows, by the names signNames() gives, in that
    // order; never none (a set of none changes nothing). Default: all three.
    static const QStringList &signNames();
    QStringList shownSigns() const;
    void setShownSigns(const QStringList &signs);
    // The signs one beside the other instead of one under the other.
    bool signsSideBySide() const;
    void setSignsSideBySide(bool on);
    // How a text too long for its sign moves, each in its range.
    static constexpr int kMinScrollDotsPerSecond = 5;
    static constexpr int kMaxScrollDotsPerSecond = 200;
    static constexpr int kDefaultScrollDotsPerSecond = 40;
    int scrollDotsPerSecond() const;
    void setScrollDotsPerSecond(int dots);
    // The stand at the start and at the end of a scroll.
    static constexpr int kMinHoldMs = 0;
    static constexpr int kMaxHoldMs = 10000;
    static constexpr int kDefaultHoldMs = 1500;
    int holdMs() const;
    void setHoldMs(int ms);
    // The side sign shows its via stops and its destination in turn, each
    // page for pageMs (or for its whole scroll when that is longer).
    bool sideAlternatesVia() const;
    void setSideAlternatesVia(bool on);
    static constexpr int kMinPageMs = 500;
    static constexpr int kMaxPageMs = 20000;
    static constexpr int kDefaultPageMs = 3000;
    int pageMs() const;
    void setPageMs(int ms);
    // Where the user last put the window (its top-left); none until dragged.
    std::optional<QPoint> signWindowPosition() const;
    void setSignWindowPosition(QPoint at);

    // True once a value was set to something else than it was since the last
    // read or write.
    bool isChanged() const { return m_changed; }
    const KeyFile &keys() const { return m_keys; }

    // Reads the file (a missing one: the defaults, true). false and the reason
    // for a file that cannot be read or parsed; the values are then the defaults.
    bool read(const QString &path, QString &error);
    // Writes the file through the checked writer when a value was changed
    // (true without writing otherwise).
    bool writeIfChanged(const QString &path, QString &error);

signals:
    void changed();

private:
    bool flag(const char *section, const char *key, bool fallback) const;
    int number(const char *section, const char *key, int low, int high, int fallback) const;
    // Called only for a value that differs from the present one.
    void set(const char *section, const char *key, const QString &value);

    KeyFile m_keys;
    bool m_changed = false;
};

} // namespace yoruka::settings
