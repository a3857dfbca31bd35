#pragma once
// When the recovery copy is written: a quiet second after the last change,
// and never later than 30 s after the first change not yet kept, so that
// typing without a pause is kept too. Times are milliseconds of any
// monotonic clock.

#include <QtGlobal>

namespace yoruka::editor {

class RecoverySchedule
{
public:
    static constexpr qint64 kQuietMs = 1000;
    static constexpr qint64 kLongestWaitMs = 30000;

    // The document changed at `now`.
    void changed(qint64 now);
    // The copy was written, or the document has nothing to keep.
    void settled() { m_pending = false; }
    // The copy could not be written: tried again kLongestWaitMs from `now`.
    void failed(qint64 now);

    bool isPending() const { return m_pending; }
    // When the copy is due (only while pending).
    qint64 dueAt() const { return m_dueAt; }

private:
    bool m_pending = false;
    qint64 m_deadline = 0;
    qint64 m_dueAt = 0;
};

} // namespace yoruka::editor
