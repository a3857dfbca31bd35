#include "app/Application.h"
#include "app/ProgramCommandLine.h"

int main(int argc, char **argv)
{
    using namespace yoruka::app;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered before any window exists: help, version and a wrong line need no display.
    const ProgramOptions options = programOptions(arguments);
    if (options.request != ProgramRequest::Run)
        return yoruka::commandline::print(programAnswer(options));
    preferX11Platform();
    return run(argc, argv, [&options](Program &program) { applyProgramOptions(program, options); });
}
