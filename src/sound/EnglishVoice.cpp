#include "sound/EnglishVoice.h"

#include "sound/ChildProcess.h"
#include "sound/SpeechWav.h"

#include <QFile>
#include <QStandardPaths>

#include <chrono>
#include <cmath>

namespace yoruka::sound {
namespace {

constexpr std::chrono::seconds kTimeout{60};
// flite reads its text from an argument: more than this is cut after a sentence.
constexpr qsizetype kMaxTextChars = 4000;
// flite's voice is about 8.5 dB louder than Open JTalk's (integrated loudness
// of announcements, -16.8 against -25.4 LUFS): brought down to it, so that the
// English does not jump out after the Japanese, nor the names in it drop away.
constexpr double kLevelToJapaneseDb = -8.5;

} // namespace

std::optional<EnglishVoiceSetup> findEnglishVoice()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("flite"));
    if (program.isEmpty())
        return std::nullopt;
    EnglishVoiceSetup setup;
    setup.program = program;
    return setup;
}

std::optional<SpeechPcm> synthesizeEnglish(const QString &text, const SpeechSettings &settings,
                                           const EnglishVoiceSetup &setup, int sampleRate,
                                           const std::atomic<bool> *cancel)
{
    if (sampleRate <= 0)
        return std::nullopt;
    SpeechPcm pcm;
    pcm.sampleRate = sampleRate;
    QString said = text.simplified();
    if (said.isEmpty())
        return pcm;
    if (said.size() > kMaxTextChars)
        said.truncate(kMaxTextChars);
    const SpeechSettings s = settings.clamped();
    const std::vector<std::string> arguments{
        "-voice", setup.voice.toStdString(),
        "--setf", "duration_stretch=" + QString::number(1.0 / s.speed, 'f', 3).toStdString(),
        "-o",     "/dev/stdout",
        "-t",     said.toStdString()};
    ChildLimits limits;
    limits.timeout = kTimeout;
    limits.maxOutputBytes = std::size_t(kMaxSpeechSeconds) * 96'000 + 4096;
    limits.cancel = cancel;
    const ChildResult run = runChild(QFile::encodeName(setup.program).toStdString(), arguments, {}, limits);
    if (!run.succeeded())
        return std::nullopt;
    std::optional<SpeechPcm> made = speechFromWav(run.output, sampleRate,
                                                  std::size_t(kMaxSpeechSeconds) * std::size_t(sampleRate));
    if (!made)
        return std::nullopt;
    {
        const double gain = std::pow(10.0, (s.volumeDb + kLevelToJapaneseDb) / 20.0);
        for (std::int16_t &v : made->samples)
            v = std::int16_t(std::clamp(std::lround(v * gain), -32768l, 32767l));
    }
    trimQuiet(*made);
    return made;
}

QByteArray englishVoiceKey(const EnglishVoiceSetup &setup, const SpeechSettings &settings)
{
    const SpeechSettings s = settings.clamped();
    return QFile::encodeName(setup.program) + '\0' + setup.voice.toUtf8() + '\0' + QByteArray::number(s.speed, 'f', 3)
           + '\0' + QByteArray::number(s.volumeDb + kLevelToJapaneseDb, 'f', 3);
}

} // namespace yoruka::sound
