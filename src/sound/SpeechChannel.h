#pragma once
// The fifth mixer channel, for the voice of the announcement tape: mono
// 16-bit samples at 22050 Hz, pushed as they are synthesised and played
// behind one another, mixed over whatever the sound channels play.
#include <cstdint>
#include <span>

namespace yoruka::sound {

class AudioEngine;

class SpeechChannel {
public:
    static constexpr int kSampleRate = 22050;

    explicit SpeechChannel(AudioEngine &engine) : engine_(engine) {}

    // Queues samples behind those still to be played; false when there is no audio device.
    bool push(std::span<const std::int16_t> samples);
    // Drops everything queued; silence within one output buffer.
    void stop();
    // True while queued samples are still to be heard.
    bool isPlaying() const;

private:
    AudioEngine &engine_;
};

}  // namespace yoruka::sound
