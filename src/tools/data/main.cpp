// yoruka-data: makes and inspects fare data files (see FareDataTool.h) and
// imports routes from transit feeds (see gtfs/GtfsCommands.h).
#include "tools/data/GtfsCommands.h"
#include "tools/shared/ToolTranslation.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A file-size limit then fails the write (and the command) instead of
    // killing the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    yoruka::tools::installToolTranslation(app);
    const yoruka::data::ToolResult r = yoruka::data::runDataTool(app.arguments().mid(1));
    std::fwrite(r.out.constData(), 1, std::size_t(r.out.size()), stdout);
    std::fwrite(r.err.constData(), 1, std::size_t(r.err.size()), stderr);
    std::fflush(stdout);
    return r.exitCode;
}
