// The simulator as it runs, except that the settings save at its exit stops
// the process (SIGSTOP) after writing the new file and before that replaces
// the old one: a test can kill it there.
#include "app/Application.h"
#include "app/PanelSettings.h"
#include "app/Program.h"
#include "app/ProgramCommandLine.h"

#include <csignal>

int main(int argc, char **argv)
{
    using namespace yoruka::app;
    preferX11Platform();
    return run(argc, argv, [](Program &program) { program.settings().setBeforeReplace([] { std::raise(SIGSTOP); }); });
}
