#include "tools/video/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace yoruka::video {

ProgressLine::ProgressLine() : m_enabled(::isatty(STDERR_FILENO) == 1)
{
    m_started.start();
}

void ProgressLine::plan(std::int64_t frames, int stops)
{
    m_plannedFrames = frames;
    m_stops = stops;
}

void ProgressLine::setStop(int stop)
{
    m_stop = stop;
}

void ProgressLine::frameDone(std::int64_t frames)
{
    m_frames = frames;
    // A few times a second is enough for the eye.
    if (m_enabled && m_started.elapsed() - m_lastShownMs >= 250)
        show();
}

void ProgressLine::show()
{
    m_lastShownMs = m_started.elapsed();
    const std::int64_t planned = std::max(m_plannedFrames, m_frames);
    const int percent = planned > 0 ? int(100 * m_frames / planned) : 0;
    char left[32] = "";
    if (m_frames > 0 && m_lastShownMs > 500) {
        const double seconds = double(m_lastShownMs) / 1000 * double(planned - m_frames) / double(m_frames);
        std::snprintf(left, sizeof left, ", about %.0f s left", seconds);
    }
    if (m_stops > 0)
        std::fprintf(stderr, "\rstop %d of %d, %3d%%%s   ", m_stop, m_stops, percent, left);
    else
        std::fprintf(stderr, "\rroute setting, %3d%%%s   ", percent, left);
    std::fflush(stderr);
    m_shown = true;
}

void ProgressLine::finish()
{
    if (!m_enabled)
        return;
    show();
    std::fputc('\n', stderr);
}

} // namespace yoruka::video
