// SIGTERM, SIGHUP and SIGINT reach the event loop as EndSignals::received,
// and the signals' earlier handling comes back when it is gone.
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

} // namespace
