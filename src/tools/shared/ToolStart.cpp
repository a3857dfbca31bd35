/*
 * Sets up the process environment first, because Qt chooses its platform plugin while the
 * application object is constructed.
 */
#include "tools/shared/ToolStart.h"

#include <QtGlobal>

#include <csignal>

namespace yoruka::tools {

namespace {

void setUnlessGiven(const char *name, const QByteArray &value)
{
    // A variable set to an empty string counts as not given.
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

void prepareToolStart(ToolStart start)
{
    std::signal(SIGXFSZ, SIG_IGN);
    if (start == ToolStart::Headless) {
        setUnlessGiven("QT_QPA_PLATFORM", "offscreen");
        setUnlessGiven("SDL_AUDIODRIVER", "dummy");
    }
}

} // namespace yoruka::tools
