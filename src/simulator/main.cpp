/*
 * Turns the command line into options, answers help, version and a bad command line without
 * starting the application, and otherwise hands over to run with a callback that applies the
 * options.
 */
#include "app/Application.h"
#include "app/ProgramCommandLine.h"

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace yoruka::app;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ProgramOptions options = programOptions(arguments);
    switch (options.request) {
    case ProgramRequest::Help:
        std::fputs(programUsage().toUtf8().constData(), stdout);
        return 0;
    case ProgramRequest::Version:
        std::fputs(programVersion().toUtf8().constData(), stdout);
        return 0;
    case ProgramRequest::Error:
        std::fprintf(stderr, "%s\nTry 'yoruka --help'.\n", options.error.toLocal8Bit().constData());
        return 2;
    case ProgramRequest::Run:
        break;
    }
    preferX11Platform();
    // The callback holds options by reference, which stays valid because main does not return
    // before run does.
    return run(argc, argv, [&options](Program &program) { applyProgramOptions(program, options); });
}
