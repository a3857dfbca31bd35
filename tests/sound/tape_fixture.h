/*
 * Stands in for the speech engine and the control panel around a real VoiceTape and records much
 * of what it does to them as strings in one shared log, so that a test can compare the order of
 * calls across both. TapeRig ties the parts together: a test writes route files into its temporary
 * folder, loads a route, drives the tape and reads the log. Texts to prepare, the caption and the
 * hint bypass the log and stay in fields.
 */
#pragma once
// A voice tape between fakes: the control panel and the speech engine write
// what is done to them into one log, in order.
#include "board/OptionSource.h"
#include "sound/VoiceTape.h"
#include "sound/sound_fixture.h"
#include "text/Cp932.h"

#include <QStringList>

#include <memory>
#include <stdexcept>

namespace yoruka::sound::testing {

struct TapeLog
{
    QStringList entries;
    void add(const QString &entry) { entries.append(entry); }
};

class FakeEngine : public SpeechEngine
{
public:
    explicit FakeEngine(TapeLog &log) : m_log(log) {}
    void speak(const QString &text) override
    {
        // Thrown before the entry is added, so a failed speak leaves no trace in the log.
        if (throwOnSpeak)
            throw std::runtime_error("speech component gone");
        m_log.add(QStringLiteral("speak ") + text);
    }
    void stop() override { m_log.add(QStringLiteral("stop")); }
    int status() const override { return statusValue; }
    // Not logged: each call replaces the list from the one before.
    void prepare(const QStringList &texts) override { prepared = texts; }
    void speakAfter(const QString &text) override { m_log.add(QStringLiteral("after ") + text); }
    bool hasEnglishVoice() const override { return english; }

    // Set by the test; speak and stop leave it as it is, so the engine does not become busy or
    // idle by itself.
    int statusValue = 0;
    bool english = true;
    bool throwOnSpeak = false;
    QStringList prepared;

private:
    TapeLog &m_log;
};

class FakeTapeView : public TapeView
{
public:
    explicit FakeTapeView(TapeLog &log) : m_log(log) {}
    void setTapeFrameEnabled(bool enabled) override
    {
        frameEnabled = enabled;
        m_log.add(enabled ? QStringLiteral("frame on") : QStringLiteral("frame off"));
    }
    void setTapeCaption(const QString &text) override { caption = text; }
    void setTapeHint(const QString &text) override { hint = text; }
    void setTapeButtonsEnabled(bool enabled) override
    {
        buttonsEnabled = enabled;
        m_log.add(enabled ? QStringLiteral("buttons on") : QStringLiteral("buttons off"));
    }
    void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) override
    {
        // For example, path "a.wav", channel "x", synchronous and a pause of 200 give "sound a.wav
        // x sync 200".
        m_log.add(QStringLiteral("sound %1 %2 %3 %4").arg(path, channel, synchronous ? "sync" : "async").arg(pauseMs));
    }
    void pressDataStep(int index) override { m_log.add(QStringLiteral("step %1").arg(index)); }
    void showVoiceSettings(const QString &title) override { m_log.add(QStringLiteral("settings ") + title); }

    bool frameEnabled = false;
    bool buttonsEnabled = false;
    // Starts non-empty, so a caption never set differs from one set to an empty text.
    QString caption = QStringLiteral("音合使用不可");
    QString hint;

private:
    TapeLog &m_log;
};

// Sound boxes 3..6 hold "always", "flag1", "flag2", "flag3".
inline board::FixedOptions tapeOptions(bool always, bool synchronous)
{
    board::FixedOptions o;
    o.sounds[3] = QStringLiteral("always");
    o.sounds[4] = QStringLiteral("flag1");
    o.sounds[5] = QStringLiteral("flag2");
    o.sounds[6] = QStringLiteral("flag3");
    o.preAlways = always;
    o.preSync = synchronous;
    return o;
}

class TapeRig
{
public:
    explicit TapeRig(board::FixedOptions options, bool engineAvailable = true,
                     const QString &osName = QStringLiteral("Linux"))
        : m_options(std::move(options)), view(log), tape(
                                                        view, m_options,
                                                        [this, engineAvailable]() -> std::unique_ptr<SpeechEngine> {
                                                            // The engine pointer then stays null, so a test
                                                            // without an engine must not follow it.
                                                            if (!engineAvailable)
                                                                return nullptr;
                                                            auto e = std::make_unique<FakeEngine>(log);
                                                            // Taken before ownership passes to the caller; the
                                                            // pointer is good only while that engine lives.
                                                            engine = e.get();
                                                            return e;
                                                        },
                                                        osName)
    {}

    // The slash is added here because the path for an empty name has none at its end.
    QString folder() const { return m_files.path(QString()) + u'/'; }
    // Writes "<route>tp.csv" in code page 932.
    void writeRoute(const QString &route, const QString &content) const
    {
        writeFile(m_files.path(route + QStringLiteral("tp.csv")), text::toCp932(content));
    }
    // Writes another file of the route beside it, as UTF-8.
    void writeBeside(const QString &name, const QString &content) const
    {
        writeFile(m_files.path(name), content.toUtf8());
    }
    void load(const QString &route) { tape.loadAnnouncements(folder(), route); }
    // The log from here on.
    void clearLog() { log.entries.clear(); }

    // Members are built in this order: the log comes before the view and the tape that use it, and
    // is destroyed after them.
    TapeLog log;
    FakeEngine *engine = nullptr;

private:
    SoundFiles m_files;
    board::FixedOptions m_options;

public:
    FakeTapeView view;
    VoiceTape tape;
};

} // namespace yoruka::sound::testing
