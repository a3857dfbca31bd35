#include "app/Application.h"
#include "app/ProgramCommandLine.h"

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace yoruka::app;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (programRequest(arguments)) {
    case ProgramRequest::Help:
        std::fputs(programUsage().toUtf8().constData(), stdout);
        return 0;
    case ProgramRequest::Version:
        std::fputs(programVersion().toUtf8().constData(), stdout);
        return 0;
    case ProgramRequest::Run:
        break;
    }
    preferX11Platform();
    return run(argc, argv);
}
