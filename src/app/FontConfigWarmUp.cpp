#include "app/FontConfigWarmUp.h"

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

} // namespace yoruka::app
