#pragma once
// Start-up work on fonts that the first caption would otherwise wait for, run
// on threads of their own while the program does other things:
//
// - reading the system's font configuration (its XML files and font caches,
//   tens of milliseconds), which needs no display and so runs while the
//   connection to the display is made; join it before the first widget;
// - once the application object exists, filling Qt's font database (the list
//   of every installed face) while the first windows are built: the first
//   caption measured waits for it on the database's lock instead of filling
//   it then. Made after the application object, it is joined before it goes.

#include <thread>

namespace yoruka::app {

void readFontConfiguration();
void fillFontDatabase();

// From here on the program's threads take their memory from the main
// thread's heap instead of a heap each: what the font warm-ups build outlives
// them, and a heap of each would stay resident, mostly empty, for the whole
// run. The C library fixes its heap limit when a thread first needs a heap of
// its own, so this holds for every later thread too (speech synthesis and the
// like allocate little). A limit the user set for the C library (MALLOC_ARENA_MAX,
// GLIBC_TUNABLES) is left as they set it.
void shareOneHeap();

// Runs `work` on a thread; joined at the latest when it goes.
class WarmUp
{
public:
    explicit WarmUp(void (*work)());
    ~WarmUp();
    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

    void join();

private:
    std::thread m_thread;
};

} // namespace yoruka::app
