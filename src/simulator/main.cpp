#include "app/Application.h"
#include "app/ProgramCommandLine.h"
#include "tools/shared/ToolTranslation.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    using namespace yoruka::app;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered before any window exists: help, version and a wrong line need no
    // display. They are read again in the user's language (the windows are
    // Japanese whatever the locale), so a plain start pays nothing for it.
    if (programRequest(arguments) != ProgramRequest::Run) {
        QCoreApplication app(argc, argv);
        yoruka::tools::installToolTranslation(app);
        return yoruka::commandline::print(programAnswer(programOptions(arguments)));
    }
    const ProgramOptions options = programOptions(arguments);
    preferX11Platform();
    return run(argc, argv, [&options](Program &program) { applyProgramOptions(program, options); });
}
