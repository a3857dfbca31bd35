#pragma once
// A FIFO at a path, for tests of readers that must never open one. A reader
// that does open it would wait for a writer for ever; the trap then plays the
// writer after a grace period, so the test fails instead of hanging, and says
// so through blockedAReader().

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yoruka::testing {

class FifoTrap
{
public:
    explicit FifoTrap(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        EXPECT_TRUE(m_made) << "mkfifo " << m_path.constData();
        m_watch = std::thread([this] { watch(); });
    }

    ~FifoTrap()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watch.join();
    }

    FifoTrap(const FifoTrap &) = delete;
    FifoTrap &operator=(const FifoTrap &) = delete;

    // True when something opened the FIFO for reading and had to be released.
    bool blockedAReader() const { return m_released.load(); }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        // Generous: only a reader stuck in open() ever waits this long.
        while (!m_done) {
            if (m_wake.wait_for(lock, std::chrono::seconds(20)) == std::cv_status::timeout && !m_done) {
                // Succeeds only when a reader holds the FIFO open: release it with end of file.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_released = true;
                    ::close(fd);
                }
            }
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_released{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace yoruka::testing
