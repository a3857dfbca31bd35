/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal through a pipe. The handler writes the
 * signal's number as one byte, and a notifier on the read end has readPipe emit received from the
 * event loop. The write end is global, so a second object made while one is active does nothing.
 */
#include "app/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace yoruka::app {
namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The write end, for the handler.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onEndSignal(int signalNumber)
{
    // The handler may interrupt code that is about to look at errno.
    const int saved = errno;
    const char number = char(signalNumber);
    // A full pipe already holds a request to end: nothing is lost.
    [[maybe_unused]] const ssize_t n = ::write(writeEnd, &number, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    int fds[2];
    if (writeEnd >= 0 || ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = fds[0];
    writeEnd = fds[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action
    {
    };
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], nullptr, &m_before[i]);
        // A SIGHUP already ignored, as under nohup, stays ignored.
        m_taken[i] = kSignals[i] != SIGHUP || m_before[i].sa_handler != SIG_IGN;
        if (m_taken[i])
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    // The former handlers return before the pipe closes, so that onEndSignal is not left writing
    // to a closed descriptor.
    for (int i = 0; i < 3; ++i) {
        if (m_taken[i])
            ::sigaction(kSignals[i], &m_before[i], nullptr);
    }
    ::close(writeEnd);
    writeEnd = -1;
    ::close(m_readEnd);
}

void EndSignals::readPipe()
{
    char numbers[64];
    const ssize_t n = ::read(m_readEnd, numbers, sizeof numbers);
    for (ssize_t i = 0; i < n; ++i)
        emit received(numbers[i]);
}

} // namespace yoruka::app
