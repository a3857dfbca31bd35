// The audio device leaves SIGINT and SIGTERM to the program: SDL would take
// them for quit events that nobody reads, and `kill PID` would no longer end it.
#include "sound/AudioDevice.h"

#include <gtest/gtest.h>

#include <csignal>

namespace yoruka::sound {
namespace {

TEST(AudioDevice, OpeningItLeavesTheEndSignalsAsTheyWere)
{
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction before[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(::sigaction(signals[i], nullptr, &before[i]), 0);
    {
        AudioDevice device; // SDL's dummy driver (set for every test)
        ASSERT_TRUE(device.open());
        for (int i = 0; i < 3; ++i) {
            struct sigaction now;
            ASSERT_EQ(::sigaction(signals[i], nullptr, &now), 0);
            EXPECT_EQ(now.sa_handler, before[i].sa_handler) << "signal " << signals[i];
        }
    }
}

} // namespace
} // namespace yoruka::sound
