// SIGTERM, SIGHUP and SIGINT reach the event loop as EndSignals::received,
// and the signals' earlier handling comes back when it is gone. A SIGHUP that
// was ignored from the start (nohup) stays ignored.
#include "app/EndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

using yoruka::app::EndSignals;

namespace {

TEST(EndSignals, EachSignalArrivesInTheEventLoopAndTheOldHandlingComesBack)
{
    const int ends[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction before[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(::sigaction(ends[i], nullptr, &before[i]), 0);
    {
        EndSignals endSignals;
        ASSERT_TRUE(endSignals.isActive());
        std::vector<int> received;
        QObject::connect(&endSignals, &EndSignals::received, [&](int s) { received.push_back(s); });
        for (const int s : ends)
            ASSERT_EQ(::raise(s), 0); // would end the test process if it were not caught
        QElapsedTimer clock;
        clock.start();
        while (received.size() < 3 && clock.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(received, std::vector<int>({SIGTERM, SIGHUP, SIGINT}));
    }
    for (int i = 0; i < 3; ++i) {
        struct sigaction now;
        ASSERT_EQ(::sigaction(ends[i], nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, before[i].sa_handler);
    }
}

// Started under nohup: the terminal closing is no end, SIGTERM and SIGINT still are.
TEST(EndSignals, AnIgnoredHangUpStaysIgnored)
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before;
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        EndSignals endSignals;
        ASSERT_TRUE(endSignals.isActive());
        struct sigaction now;
        ASSERT_EQ(::sigaction(SIGHUP, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_IGN);
        std::vector<int> received;
        QObject::connect(&endSignals, &EndSignals::received, [&](int s) { received.push_back(s); });
        ASSERT_EQ(::raise(SIGHUP), 0);
        ASSERT_EQ(::raise(SIGTERM), 0);
        QElapsedTimer clock;
        clock.start();
        while (received.empty() && clock.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Both written into the pipe before it is read: SIGHUP would come first.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(received, std::vector<int>({SIGTERM}));
    }
    struct sigaction after;
    ASSERT_EQ(::sigaction(SIGHUP, &before, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

} // namespace
