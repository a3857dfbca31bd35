/*
 * Supplies the one translated message shared by work stopped early.
 */
#include "gtfs/Progress.h"

#include <QCoreApplication>

namespace yoruka::gtfs {

QString stoppedText()
{
    return QCoreApplication::translate("Gtfs", "stopped before the end");
}

} // namespace yoruka::gtfs
