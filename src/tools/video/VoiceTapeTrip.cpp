#include "tools/video/VoiceTapeTrip.h"

#include <QCoreApplication>

#include "board/AnnouncementFile.h"
#include "board/FareBoard.h"
#include "board/OptionSource.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalk.h"
#include "sound/SoundPlayer.h"
#include "sound/SpeechEngine.h"
#include "sound/SpeechOutput.h"
#include "sound/VoiceTape.h"

namespace yoruka::video {

namespace {

// speak() synthesizes before it returns and queues the whole utterance.
class ImmediateSpeechEngine : public sound::SpeechEngine
{
public:
    ImmediateSpeechEngine(SpeechSource &source, sound::SpeechOutput &output) : m_source(source), m_output(output) {}

    void speak(const QString &text) override
    {
        m_output.stop();
        const std::vector<std::int16_t> samples = m_source.speak(text);
        m_status = samples.empty() || m_output.push(samples) ? 0 : kStatusFailed;
    }
    void stop() override { m_output.stop(); }
    int status() const override { return m_status; }
    void prepare(const QStringList &) override {}

private:
    SpeechSource &m_source;
    sound::SpeechOutput &m_output;
    int m_status = 0;
};

class OpenJTalkSpeechSource : public SpeechSource
{
public:
    explicit OpenJTalkSpeechSource(sound::OpenJTalkSetup setup)
        : m_setup(std::move(setup)), m_settings(sound::loadSpeechSettings())
    {}
    std::vector<std::int16_t> speak(const QString &text) override
    {
        std::optional<sound::SpeechPcm> pcm = sound::synthesizeSpeech(text, m_settings, m_setup,
                                                                      sound::kSpeechSampleRate);
        return pcm ? std::move(pcm->samples) : std::vector<std::int16_t>{};
    }

private:
    sound::OpenJTalkSetup m_setup;
    sound::SpeechSettings m_settings;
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
        m_tape.LoadAnnouncementData(folder, routeText);
        if (m_tape.lastLoad() == board::AnnouncementLoad::Loaded)
            return true;
        reason = QCoreApplication::translate("VideoTool",
                                             "the announcement data %1 cannot be used: the tape stays silent")
                     .arg(board::announcementFilePath(folder, routeText));
        return false;
    }

    void TapeNext() override { m_tape.TapeNext(); }

private:
    void setTapeFrameEnabled(bool) override {}
    void setTapeCaption(const QString &) override {}
    void setTapeButtonsEnabled(bool) override {}
    void PlayUserSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) override
    {
        m_targets.sound.PlayUserSound(path, channel, synchronous ? 1 : 0, pauseMs);
    }
    void pressDataStep(int index) override { m_targets.board.Command2Click(index); }
    void showVoiceSettings(const QString &) override {}

    TapeTargets m_targets;
    std::unique_ptr<SpeechSource> m_speech;
    sound::VoiceTape m_tape;
};

} // namespace

std::unique_ptr<SpeechSource> makeOpenJTalkSpeechSource()
{
    std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
    if (!setup)
        return nullptr;
    return std::make_unique<OpenJTalkSpeechSource>(std::move(*setup));
}

std::unique_ptr<TripTape> makeVoiceTapeTrip(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech)
{
    return std::make_unique<VoiceTapeTrip>(targets, std::move(speech));
}

} // namespace yoruka::video
