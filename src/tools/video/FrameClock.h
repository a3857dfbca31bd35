#pragma once
// A clock that moves on only in whole video frames, and only when told: at
// every step it first lets the followers of time catch up (advanced()), then
// hands the frame to its sink, which takes the picture and that frame's share
// of the sound. Everything the program does between steps happens in no time
// at all, at the step's instant. Waits of the program (the lamp test, a
// synchronous sound) step the clock themselves until they are over.

#include "clock/Clock.h"

#include <cstdint>
#include <functional>

namespace yoruka::video {

class FrameClock : public clock::Clock
{
    Q_OBJECT
public:
    // `fpsNum / fpsDen` frames per second; `sampleRate` for the sound.
    FrameClock(int fpsNum, int fpsDen, int sampleRate);

    struct Step
    {
        std::int64_t frame = 0; // its number, from 0
        int soundFrames = 0;    // sound frames that belong to it
        // True when only time has moved since the previous frame: the frames
        // of one wait, where nothing but the followers of advanced() ran in
        // between. False for the first frame after anything else ran.
        bool onlyTimeMoved = false;
    };
    // Called once per frame; false stops the clock for good.
    using Sink = std::function<bool(const Step &step)>;
    void setSink(Sink sink) { m_sink = std::move(sink); }
    // No frame beyond this many: the clock stops rather than run for ever.
    void setFrameLimit(std::int64_t frames) { m_frameLimit = frames; }

    // The start of the next frame to be made.
    qint64 nowMs() const override;
    void passUntil(const std::function<bool()> &done, int pollMs) override;

    // Makes frames until `ms` milliseconds have passed from now (at least
    // that long, at most one frame more).
    void passFor(qint64 ms);
    // Makes one frame, as the first after whatever ran before.
    void step();

    std::int64_t frame() const { return m_frame; }
    // The frames `ms` milliseconds take, rounded up.
    std::int64_t framesFor(qint64 ms) const;
    // First sound frame of video frame `frame`.
    std::int64_t soundFrameAt(std::int64_t frame) const;
    // False once the sink has refused a frame or the limit was reached.
    bool running() const { return m_running; }
    bool limitReached() const { return m_limitReached; }

private:
    void step(bool onlyTimeMoved);

    const std::int64_t m_fpsNum;
    const std::int64_t m_fpsDen;
    const std::int64_t m_sampleRate;
    std::int64_t m_frame = 0;
    std::int64_t m_frameLimit = INT64_MAX;
    bool m_running = true;
    bool m_limitReached = false;
    Sink m_sink;
};

} // namespace yoruka::video
