/*
 * Time is a count of video frames: milliseconds and sound frames are worked out afresh from
 * m_frame with whole numbers, so rounding errors do not add up. Both waits run through step(bool),
 * the one place that moves the count.
 */
#include "tools/video/FrameClock.h"

#include <algorithm>

namespace yoruka::video {

FrameClock::FrameClock(int fpsNum, int fpsDen, int sampleRate)
    : m_fpsNum(std::max(fpsNum, 1)), m_fpsDen(std::max(fpsDen, 1)), m_sampleRate(std::max(sampleRate, 1))
{}

qint64 FrameClock::nowMs() const
{
    return m_frame * 1000 * m_fpsDen / m_fpsNum;
}

std::int64_t FrameClock::soundFrameAt(std::int64_t frame) const
{
    return frame * m_sampleRate * m_fpsDen / m_fpsNum;
}

std::int64_t FrameClock::framesFor(qint64 ms) const
{
    if (ms <= 0)
        return 0;
    // Rounded up: at 30000/1001, 100 ms gives (3000000 + 1000999) / 1001000 = 3 frames.
    const std::int64_t per = 1000 * m_fpsDen;
    return (ms * m_fpsNum + per - 1) / per;
}

void FrameClock::step()
{
    step(false);
}

void FrameClock::step(bool onlyTimeMoved)
{
    if (!m_running)
        return;
    if (m_frame >= m_frameLimit) {
        m_running = false;
        m_limitReached = true;
        return;
    }
    emit advanced();
    // Subtracting rounded starts leaves no gap between shares: 48000 Hz at 30000/1001 gives 1601
    // or 1602.
    const Step made{m_frame, int(soundFrameAt(m_frame + 1) - soundFrameAt(m_frame)), onlyTimeMoved};
    if (m_sink && !m_sink(made)) {
        m_running = false;
        return;
    }
    ++m_frame;
}

void FrameClock::passUntil(const std::function<bool()> &done, int)
{
    for (bool first = true; m_running && !done(); first = false)
        step(!first);
}

void FrameClock::passFor(qint64 ms)
{
    const std::int64_t end = m_frame + framesFor(ms);
    for (bool first = true; m_running && m_frame < end; first = false)
        step(!first);
}

} // namespace yoruka::video
