// yoruka-editor: makes and edits a route of the fare display — its stops, the
// fare table and the announcements — with the real fare panel beside them.
#include "app/EndSignals.h"
#include "companion/JapaneseUi.h"
#include "tools/editor/EditorCommandLine.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecoveryStore.h"
#include "tools/shared/ToolTranslation.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <csignal>

int main(int argc, char **argv)
{
    // A file-size limit fails the write ("File too large") instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    using yoruka::editor::EditorStart;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help, version and a wrong line are answered before any window exists, so
    // that they need no display, and in the user's language, read again with
    // it; the windows after it speak Japanese whatever the locale.
    const EditorStart start = yoruka::editor::readEditorCommandLine(arguments);
    if (start.kind == EditorStart::Kind::Help || start.kind == EditorStart::Kind::Version
        || start.kind == EditorStart::Kind::Fault) {
        QCoreApplication answering(argc, argv);
        yoruka::tools::installToolTranslation(answering);
        return yoruka::commandline::print(
            yoruka::editor::editorAnswer(yoruka::editor::readEditorCommandLine(arguments)));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yoruka-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("ヨルカ 路線エディタ"));
    QApplication::setDesktopFileName(QStringLiteral(YORUKA_DESKTOP_ENTRY));
    yoruka::companion::installJapaneseUi(app);
    // The reasons a save fails ("File too large" ...) in Japanese, as the rest.
    yoruka::tools::installToolTranslation(app, QLocale(QLocale::Japanese, QLocale::Japan));

    yoruka::editor::EditorWindow window;
    window.keepRecoveryCopies(yoruka::editor::RecoveryStore::standardFolder());
    yoruka::app::EndSignals endSignals;
    QObject::connect(&endSignals, &yoruka::app::EndSignals::received, &window,
                     &yoruka::editor::EditorWindow::endBySignal);
    window.show();
    if (start.kind == EditorStart::Kind::File)
        window.openFile(start.file);
    else if (start.kind == EditorStart::Kind::Route)
        window.openRoute(start.folder, start.route);
    else
        window.newRoute();
    // Asked inside the event loop, so that a signal during the question ends it too.
    QTimer::singleShot(0, &window, &yoruka::editor::EditorWindow::offerRecovery);
    return app.exec();
}
