#pragma once
// "試聴": an announcement text spoken as the simulator's tape speaks it, by
// the same engine (Open JTalk in the background, never on the GUI thread) with
// the voice of "音声の調節" as the user last set it, heard through the
// program's own sound output; the English announcement after it, by flite
// with the stop names in the Japanese voice as the tape says it, when flite
// is installed.

#include "sound/SpeechEngine.h"
#include "sound/SpeechOutput.h"

#include <QString>

#include <functional>
#include <memory>

namespace yoruka::sound {
class SoundPlayer;
}

namespace yoruka::editor {

class SpeechPreview
{
public:
    // Makes the engine for an output; null when no speech can be made.
    using EngineFactory = std::function<std::unique_ptr<sound::SpeechEngine>(sound::SpeechOutput &)>;

    // Open JTalk as the simulator finds it, the user's voice settings read
    // anew for every text, played through a SoundPlayer of its own.
    SpeechPreview();
    // Another engine and output (tests).
    SpeechPreview(EngineFactory factory, sound::SpeechOutput &output);
    ~SpeechPreview();
    SpeechPreview(const SpeechPreview &) = delete;
    SpeechPreview &operator=(const SpeechPreview &) = delete;

    // Starts speaking and returns at once; what was being said is cut off.
    // `english` (board/EnglishAnnouncements' form) follows when the engine
    // has an English voice. False, with the reason in Japanese, when the
    // Japanese text cannot be heard.
    bool speak(const QString &text, const QString &english, QString *why);
    bool speak(const QString &text, QString *why) { return speak(text, {}, why); }
    // True when an English text given to speak() is heard.
    bool hasEnglishVoice();
    void stop();

private:
    bool ensureEngine();

    EngineFactory m_factory;
    std::unique_ptr<sound::SoundPlayer> m_player;
    sound::SpeechOutput *m_output = nullptr;
    std::unique_ptr<sound::SpeechEngine> m_engine;
    bool m_tried = false;
};

} // namespace yoruka::editor
