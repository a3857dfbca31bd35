/*
 * Holds the font work and the thread wrapper that runs it, plus the heap limit to set before such
 * threads start.
 */
#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QLatin1String>
#include <QStringList>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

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

// A limit the user set for the C library stays theirs.
bool heapLimitSetByUser()
{
    return qEnvironmentVariableIsSet("MALLOC_ARENA_MAX")
           || qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("arena_max"));
}

} // namespace

void shareOneHeap()
{
    if (!heapLimitSetByUser())
        mallopt(M_ARENA_MAX, 1);
}

WarmUp::WarmUp(void (*work)()) : m_thread(work) {}

// Destroying a std::thread that is still joinable would terminate the program.
WarmUp::~WarmUp()
{
    join();
}

void WarmUp::join()
{
    // Makes a second join harmless, such as the destructor's after an explicit one.
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace yoruka::app
