#pragma once
// Announcements made ahead, in parallel: the texts a trip will speak are
// handed over at once and made by a few worker threads (one synthesis each,
// never more workers than asked for) while the trip's frames are drawn;
// speaking a text then waits only for that text. Each text is made once,
// whether it was named ahead, asked for before its turn, or named twice.

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace yoruka::video {

class SpeechAhead
{
public:
    // Makes the samples of one text (empty: nothing to say, or it failed);
    // runs on any thread and gives up early once `cancel` is set.
    using Make = std::function<std::vector<std::int16_t>(const QString &text, const std::atomic<bool> &cancel)>;

    // At most `workers` texts are made at once (at least one).
    SpeechAhead(Make make, int workers);
    // Cancels what is still being made and waits for the workers.
    ~SpeechAhead();
    SpeechAhead(const SpeechAhead &) = delete;
    SpeechAhead &operator=(const SpeechAhead &) = delete;

    // Starts making the texts, in their order; each will be spoken once per
    // time it is named. Texts already named are not made again.
    void prepare(const QStringList &texts);
    // The samples of `text`: at once when made, after it when being made,
    // made now (first) otherwise. Kept until every naming of it has been spoken.
    std::vector<std::int16_t> speak(const QString &text);

    int workerLimit() const { return m_workerLimit; }
    // The texts not yet begun, the next first (for tests).
    QStringList waiting() const;

private:
    struct Entry
    {
        enum class State { Queued, Making, Made } state = State::Queued;
        std::vector<std::int16_t> samples;
        int usesLeft = 0; // namings not yet spoken
    };

    void startWorkers();
    void work();

    const Make m_make;
    const int m_workerLimit;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QHash<QString, Entry> m_entries;
    std::deque<QString> m_queue; // texts still to make, the next first
    bool m_quit = false;
    std::atomic<bool> m_cancel{false};
    std::vector<std::thread> m_workers;
};

} // namespace yoruka::video
