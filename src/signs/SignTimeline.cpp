/*
 * Maps a time to a page and an offset, using only the widths and timings kept at construction.
 * frameAt folds the time into one cycle of all pages, then walks to the page it falls in.
 */
#include "signs/SignTimeline.h"

#include <algorithm>

namespace yoruka::signs {

LineTimeline::LineTimeline(std::vector<int> pageWidths, int areaWidth, const SignTimings &timings)
    : m_widths(std::move(pageWidths)), m_area(areaWidth), m_timings(timings)
{
    m_timings.scrollDotsPerSecond = std::max(1, m_timings.scrollDotsPerSecond);
    m_timings.holdMs = std::max(0, m_timings.holdMs);
    m_timings.pageMs = std::max(1, m_timings.pageMs);
}

bool LineTimeline::isStill() const
{
    return m_widths.size() <= 1 && (m_widths.empty() || m_widths.front() <= m_area);
}

qint64 LineTimeline::scrollMs(int page) const
{
    const int travel = m_widths[size_t(page)] - m_area;
    // Rounded up, so the scroll reaches its end before the hold: 1 dot at 3 a second takes 334 ms.
    return travel <= 0 ? 0
                       : (qint64(travel) * 1000 + m_timings.scrollDotsPerSecond - 1) / m_timings.scrollDotsPerSecond;
}

qint64 LineTimeline::pageDuration(int page) const
{
    const qint64 scroll = scrollMs(page);
    const qint64 cycle = scroll ? 2 * qint64(m_timings.holdMs) + scroll : 0;
    // At least 1 ms, so the modulo in frameAt never divides by 0.
    return m_widths.size() > 1 ? std::max<qint64>(m_timings.pageMs, cycle) : std::max<qint64>(1, cycle);
}

LineFrame LineTimeline::frameAt(qint64 ms) const
{
    LineFrame frame;
    if (m_widths.empty())
        return frame;
    qint64 total = 0;
    for (size_t p = 0; p < m_widths.size(); ++p)
        total += pageDuration(int(p));
    qint64 t = std::max<qint64>(0, ms) % total;
    int page = 0;
    while (t >= pageDuration(page)) {
        t -= pageDuration(page);
        ++page;
    }
    frame.page = page;
    const int width = m_widths[size_t(page)];
    if (width <= m_area) {
        frame.offset = -(m_area - width) / 2;
        return frame;
    }
    const int travel = width - m_area;
    // For 200 dots in an area of 150 at the default timings, 2000 ms is 500 ms past the hold and
    // gives offset 20; from 2750 ms it stays at 50.
    const qint64 scrolled = t - m_timings.holdMs;
    if (scrolled <= 0)
        frame.offset = 0;
    else
        frame.offset = int(std::min<qint64>(travel, scrolled * m_timings.scrollDotsPerSecond / 1000));
    return frame;
}

} // namespace yoruka::signs
