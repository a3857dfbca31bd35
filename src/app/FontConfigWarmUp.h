#pragma once
// Reading the system's font configuration (its XML files and font caches)
// takes tens of milliseconds, and the first caption drawn waits for it. It
// does not need the display, so it runs on a thread of its own while the
// connection to the display is made; join() before the first widget is built.
//
// Once the application object exists, Qt's font database (the list of every
// installed face) is filled on a thread too, while the first windows are
// built: the first caption measured waits for it on the database's lock
// instead of filling it then.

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

// Made after the application object and so gone (joined) before it.
class FontDatabaseWarmUp
{
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp &) = delete;
    FontDatabaseWarmUp &operator=(const FontDatabaseWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace yoruka::app
