#pragma once
// The progress of a trip on one line of stderr, rewritten in place: stop k of
// N, percent, estimated time left. Only when stderr is a terminal; otherwise
// it says nothing at all.

#include <QElapsedTimer>

#include <cstdint>

namespace yoruka::video {

class ProgressLine
{
public:
    ProgressLine();

    // The frames the whole trip is expected to take, and its stops.
    void plan(std::int64_t frames, int stops);
    void setStop(int stop);
    void frameDone(std::int64_t frames);
    // Ends the line.
    void finish();

private:
    void show();

    bool m_enabled;
    QElapsedTimer m_started;
    qint64 m_lastShownMs = -1000;
    std::int64_t m_plannedFrames = 0;
    std::int64_t m_frames = 0;
    int m_stops = 0;
    int m_stop = 0;
    bool m_shown = false;
};

} // namespace yoruka::video
