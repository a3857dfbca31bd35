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

// While it lives, threads started take their memory from the main thread's
// heap instead of a heap of their own: what the warm-ups build outlives them,
// and a heap of each would stay resident, mostly empty, for the whole run.
// Threads started after it has gone get heaps of their own again. A heap
// limit set through GLIBC_TUNABLES is left as the user set it.
class SharedHeap
{
public:
    SharedHeap();
    ~SharedHeap();
    SharedHeap(const SharedHeap &) = delete;
    SharedHeap &operator=(const SharedHeap &) = delete;

private:
    bool m_active;
};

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
