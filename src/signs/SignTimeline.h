#pragma once
// How a line of a sign moves with time: a text that fits stands still,
// centred; a longer one holds at its start, scrolls left until its end shows,
// holds there and starts again. A line of several pages (a destination
// alternating with its via stops) shows each page for pageMs, or for the
// whole scroll of a page that is longer. All of it a function of the time,
// so that any clock (the real one, a video's frames, a test's) drives it.

#include <QtGlobal>

#include <vector>

namespace yoruka::signs {

struct SignTimings
{
    int scrollDotsPerSecond = 40;
    int holdMs = 1500;         // at the start and at the end of a scroll
    int pageMs = 3000;         // each page of an alternating line
    bool alternateVia = false; // the side sign: via stops and destination as pages of their own
    bool operator==(const SignTimings &) const = default;
};

// Where a line stands at a moment: the page shown and the first column of it
// at the area's left edge (negative when a text is centred).
struct LineFrame
{
    int page = 0;
    int offset = 0;
    bool operator==(const LineFrame &) const = default;
};

class LineTimeline
{
public:
    LineTimeline() = default;
    LineTimeline(std::vector<int> pageWidths, int areaWidth, const SignTimings &timings);

    LineFrame frameAt(qint64 ms) const;
    // Nothing changes with time.
    bool isStill() const;

private:
    qint64 pageDuration(int page) const;
    qint64 scrollMs(int page) const;

    std::vector<int> m_widths;
    int m_area = 0;
    SignTimings m_timings;
};

} // namespace yoruka::signs
