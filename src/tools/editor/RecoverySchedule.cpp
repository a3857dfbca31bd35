/*
 * Turns changes into a due time: the first unsettled change fixes the deadline, so changes at 0
 * and 29500 give min(30500, 30000) = 30000.
 */
#include "tools/editor/RecoverySchedule.h"

#include <algorithm>

namespace yoruka::editor {

void RecoverySchedule::changed(qint64 now)
{
    if (!m_pending) {
        m_pending = true;
        m_deadline = now + kLongestWaitMs;
    }
    m_dueAt = std::min(now + kQuietMs, m_deadline);
}

void RecoverySchedule::failed(qint64 now)
{
    // Staying pending keeps a later change from moving this deadline, though it can bring the
    // retry forward to a second after itself.
    m_pending = true;
    m_deadline = now + kLongestWaitMs;
    m_dueAt = m_deadline;
}

} // namespace yoruka::editor
