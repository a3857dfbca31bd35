#pragma once
// What the voice tape needs of a speech synthesizer. The program's engine is
// Open JTalk with flite for English (OpenJTalkEngine); tests use a fake.
#include <QString>
#include <QStringList>

namespace yoruka::sound {

class SpeechEngine
{
public:
    // status() after a speak() that cannot be heard at all.
    static constexpr int kStatusFailed = -1;

    virtual ~SpeechEngine() = default;

    // Starts speaking the text and returns at once; what was still being said is cut off.
    virtual void speak(const QString &text) = 0;
    // Ends any speech, queued or still being synthesized.
    virtual void stop() = 0;
    // 0 while all is well, kStatusFailed when the last speak() cannot be heard.
    virtual int status() const = 0;
    // The texts likely to be spoken next, most likely first: made ready in the
    // background so that speaking them starts without delay.
    virtual void prepare(const QStringList &texts) = 0;
    // Speaks the text when what is being spoken has been said, with no gap
    // beyond the voice's own; speak() and stop() drop it. An engine that
    // cannot queue speech says nothing of it.
    virtual void speakAfter(const QString &text) { (void)text; }
    // True when texts marked for the English voice (englishSpeech) can be said.
    virtual bool hasEnglishVoice() const { return false; }
};

} // namespace yoruka::sound
