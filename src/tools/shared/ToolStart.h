#pragma once
// How every tool starts: headless unless it is one that plays sound, its
// messages in the user's language, its arguments read without the program's
// name.

#include "tools/shared/ToolTranslation.h"

#include <QCoreApplication>
#include <QStringList>

namespace yoruka::tools {

enum class ToolStart {
    Headless,  // no display and no sound device: the offscreen platform, SDL's dummy audio
    WithSound, // the user's sound output (yoruka-play)
};

// Before the application exists. Headless: QT_QPA_PLATFORM=offscreen and
// SDL_AUDIODRIVER=dummy unless the user set them. Always: SIGXFSZ ignored, so
// that a file-size limit fails the write with a message instead of killing the
// process with its file half written.
void prepareToolStart(ToolStart start);

// Makes the Application (QCoreApplication, QGuiApplication or QApplication)
// after prepareToolStart, loads the translation and returns what body(app,
// arguments) returns. Translations a tool installs in first (its Japanese
// dialogs) are asked after the tool's own.
template<class Application, class Body>
int runTool(int argc, char **argv, ToolStart start, Body &&body,
            void (*firstTranslations)(QCoreApplication &) = nullptr)
{
    prepareToolStart(start);
    Application app(argc, argv);
    if (firstTranslations)
        firstTranslations(app);
    installToolTranslation(app);
    return body(app, QCoreApplication::arguments().mid(1));
}

} // namespace yoruka::tools
