/*
 * Starts one font task per object on a thread of its own, which the destructor waits for.
 */
#include "app/FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace yoruka::app {

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    join();
}

void FontConfigWarmUp::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

FontDatabaseWarmUp::FontDatabaseWarmUp()
    : m_thread([] { QFontDatabase::families(); })
{
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    // Nothing else joins this thread, so it is still joinable here.
    m_thread.join();
}

} // namespace yoruka::app
