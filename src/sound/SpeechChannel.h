#pragma once
// The fifth mixer channel, for the voice of the announcement tape: mono
// 16-bit samples at 48000 Hz, pushed as they are synthesised and played
// behind one another, mixed over whatever the sound channels play.
#include "sound/SpeechOutput.h"

#include <cstdint>
#include <span>

namespace yoruka::sound {

class AudioEngine;

class SpeechChannel : public SpeechOutput
{
public:
    static constexpr int kSampleRate = 48000;

    explicit SpeechChannel(AudioEngine &engine) : m_engine(engine) {}

    // Queues samples behind those still to be played; false when there is no audio device.
    bool push(std::span<const std::int16_t> samples) override;
    // Drops everything queued; silence within one output buffer.
    void stop() override;
    // True while queued samples are still to be heard.
    bool isPlaying() const override;

private:
    AudioEngine &m_engine;
};

} // namespace yoruka::sound
