#pragma once
// Reading the system's font configuration (its XML files and font caches)
// takes tens of milliseconds, and the first caption drawn waits for it. It
// does not need the display, so it runs on a thread of its own while the
// connection to the display is made; join() before the first widget is built.

#include <thread>

namespace yoruka::app {

class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    void join();

private:
    std::thread m_thread;
};

} // namespace yoruka::app
