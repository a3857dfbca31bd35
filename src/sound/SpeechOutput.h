#pragma once
// Where synthesized speech is heard: mono 16-bit samples at kSpeechSampleRate.
#include <cstdint>
#include <span>

namespace yoruka::sound {

class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;
    // Queues samples behind those still to be played; false when they cannot be heard.
    virtual bool push(std::span<const std::int16_t> samples) = 0;
    // Drops everything queued; silence within one output buffer.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace yoruka::sound
