/*
 * Passes on Qt's readable product name of the running system.
 */
#include "companion/OsInfo.h"

#include <QSysInfo>

namespace yoruka::companion {

QString GetOsInfo()
{
    return QSysInfo::prettyProductName();
}

} // namespace yoruka::companion
