#pragma once
// The one SDL output stream: stereo float, a short buffer, fed by a Mixer
// from SDL's audio thread.
#include <cstdint>

namespace yoruka::sound {

class Mixer;

class AudioDevice
{
public:
    static constexpr int kWantedRate = 48000;
    static constexpr int kBufferFrames = 512;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice &) = delete;
    AudioDevice &operator=(const AudioDevice &) = delete;

    // Opens the stream, paused; false when there is no audio device.
    bool open();
    bool isOpen() const { return m_device != 0; }
    int sampleRate() const { return m_rate; }
    int bufferFrames() const { return m_bufferFrames; }
    // Starts the stream; `mixer` must outlive the device or the next close().
    void start(Mixer *mixer);
    void close();

private:
    static void callback(void *self, std::uint8_t *stream, int bytes);

    std::uint32_t m_device = 0;
    bool m_sdlStarted = false;
    int m_rate = 0;
    int m_bufferFrames = 0;
    Mixer *m_mixer = nullptr;
};

} // namespace yoruka::sound
