#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/sysinfo.h>

namespace yoruka::app {

void readFontConfiguration()
{
    FcInit();
}

void fillFontDatabase()
{
    QFontDatabase::families();
}

SharedHeap::SharedHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

SharedHeap::~SharedHeap()
{
    // The C library's own limit: eight heaps for each processor.
    mallopt(M_ARENA_MAX, 8 * get_nprocs());
}

WarmUp::WarmUp(void (*work)()) : m_thread(work) {}

WarmUp::~WarmUp()
{
    join();
}

void WarmUp::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace yoruka::app
