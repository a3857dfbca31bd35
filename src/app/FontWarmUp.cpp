/*
 * Wraps a plain function in a thread that starts at construction and is joined once.
 */
#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace yoruka::app {

void readFontConfiguration()
{
    FcInit();
}

void fillFontDatabase()
{
    QFontDatabase::families();
}

WarmUp::WarmUp(void (*work)()) : m_thread(work) {}

WarmUp::~WarmUp()
{
    join();
}

void WarmUp::join()
{
    // After an explicit join the destructor's call finds nothing left to join.
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace yoruka::app
