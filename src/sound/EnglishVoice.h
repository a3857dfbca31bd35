#pragma once
// English speech from flite: the program run as a child process (an argument
// list, never a shell), the text given as an argument, the WAV it writes read
// back from its standard output. Chosen over Festival for its start-up (about
// 20 ms against 200 ms) and its speed; its voice "slt" is the speaker of the
// HTS voices too.
#include "sound/OpenJTalk.h"

#include <QString>

#include <atomic>
#include <optional>

namespace yoruka::sound {

struct EnglishVoiceSetup
{
    QString program;                       // flite
    QString voice = QStringLiteral("slt"); // one of flite's built-in voices
};

// The Debian package that holds the program.
inline constexpr const char *kEnglishVoicePackage = "flite";

// flite on the PATH; nothing when it is not installed (nothing is run).
std::optional<EnglishVoiceSetup> findEnglishVoice();

// Speaks `text` into samples at `sampleRate`, at the speed and volume of
// `settings` (their pitch and voice file are Open JTalk's own), its quiet
// trimmed like a synthesis of Open JTalk. A text with nothing to say gives no
// samples. Nothing when flite cannot be run, fails or is cancelled.
std::optional<SpeechPcm> synthesizeEnglish(const QString &text, const SpeechSettings &settings,
                                           const EnglishVoiceSetup &setup, int sampleRate,
                                           const std::atomic<bool> *cancel = nullptr);

// What the English synthesis depends on besides its text, for a cache's key.
QByteArray englishVoiceKey(const EnglishVoiceSetup &setup, const SpeechSettings &settings);

} // namespace yoruka::sound
