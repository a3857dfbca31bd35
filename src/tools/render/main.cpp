// yoruka-render: draws the fare panel of a route state to PNG without a window.
#include "companion/JapaneseUi.h"
#include "tools/render/RenderCommand.h"
#include "tools/render/RenderOptions.h"
#include "tools/shared/ToolTranslation.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A file-size limit fails the write with a message instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    yoruka::companion::installJapaneseUi(app);
    yoruka::tools::installToolTranslation(app);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const yoruka::render::RenderParse parse = yoruka::render::parseRenderArguments(args);
    if (parse.help) {
        std::fputs(yoruka::render::renderUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parse.version) {
        std::fputs(yoruka::render::renderVersion().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parse.options) {
        std::fprintf(stderr, "yoruka-render: %s\n\n%s", parse.error.toLocal8Bit().constData(),
                     yoruka::render::renderUsage().toLocal8Bit().constData());
        return 2;
    }
    return yoruka::render::runRender(*parse.options);
}
