/*
 * Speaks announcement texts through an engine that is made on first use. speak() and
 * hasEnglishVoice() both go through ensureEngine(), which settles the output, calls the factory
 * once and remembers the result, even a null one.
 */
#include "tools/editor/SpeechPreview.h"

#include "sound/EnglishVoice.h"
#include "sound/OpenJTalk.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SegmentedSpeech.h"
#include "sound/SoundPlayer.h"

namespace yoruka::editor {

// m_output stays null here, which is how ensureEngine() knows that it has to create a player of
// its own.
SpeechPreview::SpeechPreview()
    : m_factory([](sound::SpeechOutput &output) -> std::unique_ptr<sound::SpeechEngine> {
          const std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
          if (!setup)
              return nullptr;
          auto engine = std::make_unique<sound::OpenJTalkEngine>(*setup, output, sound::loadSpeechSettings());
          engine->setEnglishVoice(sound::findEnglishVoice());
          return engine;
      })
{}

SpeechPreview::SpeechPreview(EngineFactory factory, sound::SpeechOutput &output)
    : m_factory(std::move(factory)), m_output(&output)
{}

SpeechPreview::~SpeechPreview()
{
    // The engine speaks into the player's output: it goes first.
    m_engine.reset();
}

bool SpeechPreview::ensureEngine()
{
    // A failed attempt is not repeated: speech software installed later is picked up only by a new
    // SpeechPreview.
    if (m_tried)
        return m_engine != nullptr;
    m_tried = true;
    if (!m_output) {
        // The audio device opens with the first samples, not here.
        m_player = std::make_unique<sound::SoundPlayer>();
        m_output = &m_player->speech();
    }
    m_engine = m_factory(*m_output);
    return m_engine != nullptr;
}

bool SpeechPreview::hasEnglishVoice()
{
    return ensureEngine() && m_engine->hasEnglishVoice();
}

bool SpeechPreview::speak(const QString &text, const QString &english, QString *why)
{
    if (!ensureEngine()) {
        if (why)
            *why = QStringLiteral(
                "音声合成（Open JTalk）が使えません。open-jtalk と辞書、声のファイルを入れてください。");
        return false;
    }
    // An engine of another type from the factory has no such settings and skips this step.
    if (auto *openJTalk = dynamic_cast<sound::OpenJTalkEngine *>(m_engine.get())) {
        // "音声の調節" may have been changed in the simulator since the last text.
        const sound::SpeechSettings settings = sound::loadSpeechSettings();
        if (!(settings == openJTalk->settings()))
            openJTalk->setSettings(settings);
    }
    m_engine->stop();
    m_engine->speak(text);
    // Read right after speak(), this catches only a failure the engine already knows of, not one
    // that turns up later in the background.
    if (m_engine->status() == sound::SpeechEngine::kStatusFailed) {
        m_engine->stop();
        if (why)
            *why = QStringLiteral("この放送文は音声にできませんでした。");
        return false;
    }
    // A missing English voice is not an error: the Japanese text is still spoken and the result is
    // true.
    if (!english.isEmpty() && m_engine->hasEnglishVoice())
        m_engine->speakAfter(sound::englishSpeech(english));
    return true;
}

void SpeechPreview::stop()
{
    // Stopping does not create an engine, so it costs nothing before the first text.
    if (m_engine)
        m_engine->stop();
}

} // namespace yoruka::editor
