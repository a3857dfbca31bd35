/*
 * prepare() enters texts in a table and a queue, workers take them from the front and store the
 * samples, and speak() waits for its entry. m_mutex guards the table, queue and quit flag, but is
 * released while a text is made, so synthesis runs in parallel. One condition variable serves both
 * sides, hence notify_all.
 */
#include "tools/video/SpeechAhead.h"

#include <algorithm>

namespace yoruka::video {

SpeechAhead::SpeechAhead(Make make, int workers) : m_make(std::move(make)), m_workerLimit(std::max(1, workers)) {}

SpeechAhead::~SpeechAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        m_queue.clear();
    }
    // Tells a synthesis under way to give up, so that join() need not wait for whole texts.
    m_cancel = true;
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void SpeechAhead::prepare(const QStringList &texts)
{
    {
        const std::lock_guard lock(m_mutex);
        for (const QString &text : texts) {
            auto it = m_entries.find(text);
            if (it == m_entries.end()) {
                it = m_entries.insert(text, Entry{});
                m_queue.push_back(text);
            }
            ++it->usesLeft;
        }
        startWorkers();
    }
    m_changed.notify_all();
}

void SpeechAhead::startWorkers()
{
    // Runs with the mutex held. A limit of 4 and 2 queued texts give 2 threads; a longer queue
    // later adds more.
    const std::size_t wanted = std::min(std::size_t(m_workerLimit), m_queue.size());
    while (m_workers.size() < wanted)
        m_workers.emplace_back([this] { work(); });
}

void SpeechAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_quit)
            return;
        const QString text = m_queue.front();
        m_queue.pop_front();
        m_entries[text].state = Entry::State::Making;
        lock.unlock();
        std::vector<std::int16_t> samples = m_make(text, m_cancel);
        lock.lock();
        // Looked up again: the hash may have changed while the lock was off, which invalidates
        // references.
        Entry &entry = m_entries[text];
        entry.samples = std::move(samples);
        entry.state = Entry::State::Made;
        m_changed.notify_all();
    }
}

QStringList SpeechAhead::waiting() const
{
    const std::lock_guard lock(m_mutex);
    return QStringList(m_queue.begin(), m_queue.end());
}

std::vector<std::int16_t> SpeechAhead::speak(const QString &text)
{
    std::unique_lock lock(m_mutex);
    auto it = m_entries.find(text);
    if (it == m_entries.end()) {
        // Never named: made here and now, and not kept.
        lock.unlock();
        return m_make(text, m_cancel);
    }
    // A queued entry is also in m_queue, so the find below succeeds.
    if (it->state == Entry::State::Queued) {
        // Wanted now: the next to be made.
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), text));
        m_queue.push_front(text);
    }
    m_changed.wait(lock, [&] {
        it = m_entries.find(text);
        return it->state == Entry::State::Made;
    });
    // Named twice, a text is copied out first and moved out the second time.
    if (--it->usesLeft > 0)
        return it->samples;
    std::vector<std::int16_t> samples = std::move(it->samples);
    m_entries.erase(it);
    return samples;
}

} // namespace yoruka::video
