/*
 * Runs a trip's voice tape for the video. Presses go to sound::VoiceTape, which sends its sounds
 * and data steps back through the private TapeView methods to the targets' player and fare board.
 * For speech the tape gets an engine from the constructor's factory; it takes samples from the
 * SpeechSource and pushes them to the player's speech output. The Open JTalk source works through
 * SpeechAhead and looks in the file cache before it synthesizes. Load the announcements before
 * prepareTrip(), which reads the table from the tape's present position.
 */
#include "tools/video/VoiceTapeTrip.h"

#include <QCoreApplication>

#include "board/AnnouncementFile.h"
#include "board/FareBoard.h"
#include "board/OptionSource.h"
#include "sound/EnglishVoice.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalk.h"
#include "sound/SegmentedSpeech.h"
#include "sound/SoundPlayer.h"
#include "sound/SpeechEngine.h"
#include "sound/SpeechFileCache.h"
#include "sound/SpeechOutput.h"
#include "sound/VoiceTape.h"
#include "tools/video/SpeechAhead.h"

#include <QThread>

#include <cstdio>

namespace yoruka::video {

namespace {

void printCacheNote(const QString &folder, const QString &reason)
{
    // Both values go in with one arg() call: with two calls, a folder name holding "%2" would have
    // the reason put into it.
    const QString note = QCoreApplication::translate("VideoTool", "the speech cache %1 cannot be written (%2): "
                                                                  "the announcements will be synthesized again")
                             .arg(folder, reason);
    std::fprintf(stderr, "yoruka-video: %s\n", note.toLocal8Bit().constData());
}

// speak() synthesizes before it returns and queues the whole utterance.
class ImmediateSpeechEngine : public sound::SpeechEngine
{
public:
    ImmediateSpeechEngine(SpeechSource &source, sound::SpeechOutput &output) : m_source(source), m_output(output) {}

    void speak(const QString &text) override
    {
        // Drops what is still playing, then blocks until the new samples are there. An empty
        // result gives status 0, silence and not a failure; only a refused push() gives
        // kStatusFailed.
        m_output.stop();
        const std::vector<std::int16_t> samples = m_source.speak(text);
        m_status = samples.empty() || m_output.push(samples) ? 0 : kStatusFailed;
    }
    void speakAfter(const QString &text) override
    {
        // No stop() here, so the text does not cut off the one before it; status() goes on telling
        // how the last speak() went.
        const std::vector<std::int16_t> samples = m_source.speak(text);
        if (!samples.empty())
            m_output.push(samples);
    }
    bool hasEnglishVoice() const override { return m_source.hasEnglishVoice(); }
    void stop() override { m_output.stop(); }
    int status() const override { return m_status; }
    void prepare(const QStringList &) override {}

private:
    SpeechSource &m_source;
    sound::SpeechOutput &m_output;
    int m_status = 0;
};

// Each text from the cache when it has it, else synthesized and kept there.
class OpenJTalkSpeechSource : public SpeechSource
{
public:
    // The keys are built from the members because the parameters `setup` and `english` are moved
    // from by then, and from the clamped settings because those are what the voices get. The
    // English key includes the Japanese voice's key, as an English text can have Japanese parts: a
    // change of either voice gives a new key. Fields are initialized in the order of their
    // declaration, so the setups and settings have to stay above the keys.
    OpenJTalkSpeechSource(sound::OpenJTalkSetup setup, std::optional<sound::EnglishVoiceSetup> english,
                          const sound::SpeechSettings &settings, std::shared_ptr<sound::SpeechFileCache> cache)
        : m_setup(std::move(setup)), m_english(std::move(english)), m_settings(settings.clamped()),
          m_voiceKey(sound::speechVoiceKey(m_setup, m_settings)),
          m_englishKey(m_english ? m_voiceKey + '\0' + sound::englishVoiceKey(*m_english, m_settings) : QByteArray()),
          m_cache(std::move(cache)),
          m_ahead([this](const QString &text, const std::atomic<bool> &cancel) { return make(text, cancel); },
                  QThread::idealThreadCount())
    {}
    std::vector<std::int16_t> speak(const QString &text) override { return m_ahead.speak(text); }
    void prepare(const QStringList &texts) override { m_ahead.prepare(texts); }
    bool hasEnglishVoice() const override { return m_english.has_value(); }

private:
    // An English text is split into parts, each spoken by the voice for its language, with one
    // limit of kMaxSpeechSeconds for the whole; other texts go straight to Open JTalk. The test of
    // m_english has to stay ahead of the lambda that dereferences it.
    std::optional<sound::SpeechPcm> synthesize(const QString &text, const std::atomic<bool> &cancel) const
    {
        if (!sound::isEnglishSpeech(text))
            return sound::synthesizeSpeech(text, m_settings, m_setup, sound::kSpeechSampleRate, &cancel);
        if (!m_english)
            return std::nullopt;
        sound::SegmentVoices voices;
        voices.english = [this](const QString &part, const std::atomic<bool> *stop) {
            return sound::synthesizeEnglish(part, m_settings, *m_english, sound::kSpeechSampleRate, stop);
        };
        voices.japanese = [this](const QString &part, const std::atomic<bool> *stop) {
            return sound::synthesizeSpeech(part, m_settings, m_setup, sound::kSpeechSampleRate, stop);
        };
        return sound::synthesizeSegments(sound::englishSpeechText(text), voices, sound::kSpeechSampleRate,
                                         sound::PartPlace::Only,
                                         std::size_t(sound::kMaxSpeechSeconds) * sound::kSpeechSampleRate, &cancel);
    }

    // Called by m_ahead, whose workers may run it side by side, so the only field it changes
    // itself is the atomic m_warned. A synthesis without a result is not stored, which keeps a
    // cancelled text from staying in the cache as silence.
    std::vector<std::int16_t> make(const QString &text, const std::atomic<bool> &cancel)
    {
        const QByteArray &key = sound::isEnglishSpeech(text) ? m_englishKey : m_voiceKey;
        if (std::optional<sound::SpeechPcm> kept = m_cache->find(text, key, sound::kSpeechSampleRate))
            return std::move(kept->samples);
        std::optional<sound::SpeechPcm> pcm = synthesize(text, cancel);
        if (!pcm)
            return {};
        QString error;
        // The exchange comes last so that a successful store does not use up the one notice; of
        // several workers failing together, one prints it.
        if (!m_cache->store(text, key, *pcm, &error) && !error.isEmpty() && !m_warned.exchange(true))
            printCacheNote(m_cache->folder(), error);
        return std::move(pcm->samples);
    }

    const sound::OpenJTalkSetup m_setup;
    const std::optional<sound::EnglishVoiceSetup> m_english;
    const sound::SpeechSettings m_settings;
    const QByteArray m_voiceKey;
    const QByteArray m_englishKey;
    const std::shared_ptr<sound::SpeechFileCache> m_cache;
    std::atomic<bool> m_warned{false};
    SpeechAhead m_ahead; // last: its workers stop before the rest goes
};

// The tape's view of a trip: sounds on the program's player, steps on its
// fare board; the control panel's tape frame is the program's own tape's.
class VoiceTapeTrip : public TripTape, private sound::TapeView
{
public:
    VoiceTapeTrip(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech)
        : m_targets(targets), m_speech(std::move(speech)),
          m_tape(
              *this, targets.options,
              [this]() -> std::unique_ptr<sound::SpeechEngine> {
                  if (!m_speech)
                      return nullptr;
                  return std::make_unique<ImmediateSpeechEngine>(*m_speech, m_targets.sound.speech());
              },
              QString())
    {
        m_tape.InitVoice();
    }

    bool load(const QString &folder, const QString &routeText, QString &reason) override
    {
        m_tape.loadAnnouncements(folder, routeText);
        if (m_tape.lastLoad() == board::AnnouncementLoad::Loaded)
            return true;
        reason = QCoreApplication::translate("VideoTool",
                                             "the announcement data %1 cannot be used: the tape stays silent")
                     .arg(board::announcementFilePath(folder, routeText));
        return false;
    }

    bool setEnglishAfterJapanese(bool on, QString &note) override
    {
        m_tape.setEnglishAfterJapanese(on);
        // True when there is nothing to tell: English is off, the tape has no speech at all, or
        // the voice is there. The tape keeps the setting even when the answer is false.
        if (!on || !m_speech || m_speech->hasEnglishVoice())
            return true;
        note = QCoreApplication::translate("VideoTool", "no English voice (install %1): the announcements are "
                                                        "spoken in Japanese only")
                   .arg(QString::fromLatin1(sound::kEnglishVoicePackage));
        return false;
    }

    NextRecord nextRecord() const override
    {
        // Records count from 1: with 5 records and the tape at position 5, next is 6 and nothing
        // is left to press.
        const std::int32_t next = m_tape.TapePosition() + 1;
        if (next > m_tape.TapeCount())
            return NextRecord::None;
        return m_tape.table().record(next).AdvanceFlag == 1 ? NextRecord::Step : NextRecord::Notice;
    }

    void TapeNext() override { m_tape.TapeNext(); }

    bool speaking() const override { return m_targets.sound.speech().isPlaying(); }

    void prepareTrip(int stops) override
    {
        if (!m_speech)
            return;
        // The records the trip will press: at each stop the next one when it
        // is a notice, and on leaving it the next one when it steps.
        QStringList texts;
        const board::AnnouncementTable &table = m_tape.table();
        const bool english = m_tape.englishAfterJapanese() && m_speech->hasEnglishVoice();
        const auto press = [&](std::int32_t i) {
            texts.append(table.record(i).Text);
            // English texts count from 0 and records from 1, hence i - 1. englishSpeech() marks
            // the text so that the source picks the English voice and key for it.
            if (english && !m_tape.englishTexts().value(i - 1).isEmpty())
                texts.append(sound::englishSpeech(m_tape.englishTexts().value(i - 1)));
        };
        const auto steps = [&](std::int32_t i) { return table.record(i).AdvanceFlag == 1; };
        // With two stops, position 0 and flags 0, 1, 0, 1, this takes record 1 at the first stop,
        // 2 on leaving it and 3 at the second; 4 is left out, as the last stop is not departed
        // from. With flags 0, 0 the second notice waits for the second stop.
        std::int32_t i = m_tape.TapePosition() + 1;
        for (int stop = 1; stop <= stops && i <= table.TapeCount(); ++stop) {
            if (!steps(i))
                press(i++);
            if (stop < stops && i <= table.TapeCount() && steps(i))
                press(i++);
        }
        m_speech->prepare(texts);
    }

private:
    void setTapeFrameEnabled(bool) override {}
    void setTapeCaption(const QString &) override {}
    void setTapeHint(const QString &) override {}
    void setTapeButtonsEnabled(bool) override {}
    void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) override
    {
        m_targets.sound.playSound(path, channel, synchronous ? 1 : 0, pauseMs);
    }
    void pressDataStep(int index) override { m_targets.board.step(index); }
    void showVoiceSettings(const QString &) override {}

    TapeTargets m_targets;
    std::unique_ptr<SpeechSource> m_speech;
    // Last, so that it is destroyed first: the engine made for it refers to *m_speech, and its
    // view is this object.
    sound::VoiceTape m_tape;
};

} // namespace

std::unique_ptr<SpeechSource> makeOpenJTalkSpeechSource(const sound::SpeechSettings &settings,
                                                        std::shared_ptr<sound::SpeechFileCache> cache)
{
    // Open JTalk is required, the English voice is not: without it the source still speaks the
    // Japanese texts.
    std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
    if (!setup)
        return nullptr;
    if (!cache)
        cache = std::make_shared<sound::SpeechFileCache>();
    return std::make_unique<OpenJTalkSpeechSource>(std::move(*setup), sound::findEnglishVoice(), settings,
                                                   std::move(cache));
}

std::unique_ptr<TripTape> makeVoiceTapeTrip(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech)
{
    return std::make_unique<VoiceTapeTrip>(targets, std::move(speech));
}

} // namespace yoruka::video
