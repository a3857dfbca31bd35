#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QLatin1String>
#include <QStringList>
#include <QtGlobal>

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

namespace {

// A limit the user set through the C library's tunables stays theirs.
bool heapLimitSetByUser()
{
    return qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("arena_max"));
}

} // namespace

SharedHeap::SharedHeap() : m_active(!heapLimitSetByUser())
{
    if (m_active)
        mallopt(M_ARENA_MAX, 1);
}

SharedHeap::~SharedHeap()
{
    // The C library's own limit: eight heaps for each processor.
    if (m_active)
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
