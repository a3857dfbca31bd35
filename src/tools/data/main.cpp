// yoruka-data: makes and inspects fare data files (see FareDataTool.h) and
// imports routes from transit feeds (see gtfs/GtfsCommands.h).
#include "tools/data/GtfsCommands.h"
#include "tools/shared/ToolStart.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    using namespace yoruka;
    return tools::runTool<QCoreApplication>(argc, argv, tools::ToolStart::Headless,
                                            [](QCoreApplication &, const QStringList &arguments) {
                                                return commandline::print(data::runDataTool(arguments));
                                            });
}
