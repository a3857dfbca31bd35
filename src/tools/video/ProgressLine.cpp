/*
 * Keeps the latest frame count and stop, and redraws one terminal line from them, while frames
 * come in at most every 250 ms. plan() belongs before the frames, as the percentage and the
 * estimate rest on its total; finish() draws the last state and ends the line.
 */
#include "tools/video/ProgressLine.h"

#include <QCoreApplication>
#include <QString>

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
    // A trip longer than planned stays at 100%: 120 frames of 100 count as 120 of 120.
    const std::int64_t planned = std::max(m_plannedFrames, m_frames);
    const int percent = planned > 0 ? int(100 * m_frames / planned) : 0;
    QString left;
    if (m_frames > 0 && m_lastShownMs > 500) {
        // Assumes an even pace: 200 of 800 frames in 10 s leave 10 * 600 / 200 = 30 s.
        const double seconds = double(m_lastShownMs) / 1000 * double(planned - m_frames) / double(m_frames);
        left = QCoreApplication::translate("VideoTool", ", about %1 s left").arg(QString::asprintf("%.0f", seconds));
    }
    const QString done = QString::asprintf("%3d%%", percent);
    const QString line
        = m_stops > 0
              ? QCoreApplication::translate("VideoTool", "stop %1 of %2, %3%4").arg(m_stop).arg(m_stops).arg(done, left)
              : QCoreApplication::translate("VideoTool", "route setting, %1%2").arg(done, left);
    // The trailing spaces wipe the end of a slightly longer line before it.
    std::fprintf(stderr, "\r%s   ", qPrintable(line));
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
