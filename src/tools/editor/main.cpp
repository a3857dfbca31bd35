// yoruka-editor: makes and edits a route of the fare display — its stops, the
// fare table and the announcements — with the real fare panel beside them.
#include "companion/JapaneseUi.h"
#include "tools/editor/EditorCommandLine.h"
#include "tools/editor/EditorWindow.h"
#include "tools/shared/ToolTranslation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yoruka-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("ヨルカ 路線エディタ"));
    QApplication::setDesktopFileName(QStringLiteral("yoruka-editor"));
    yoruka::companion::installJapaneseUi(app);
    // Every message of the editor is Japanese, those of the layers below too.
    yoruka::tools::installJapaneseToolTranslation(app, {});

    using yoruka::editor::EditorStart;
    const EditorStart start = yoruka::editor::readEditorCommandLine(app.arguments().mid(1));
    switch (start.kind) {
    case EditorStart::Kind::Help:
        std::fputs(yoruka::editor::editorUsage().toUtf8().constData(), stdout);
        return 0;
    case EditorStart::Kind::Version:
        std::fputs("yoruka-editor " YORUKA_VERSION "\n", stdout);
        return 0;
    case EditorStart::Kind::Fault:
        std::fprintf(stderr, "yoruka-editor: %s\n%s", qPrintable(start.message),
                     yoruka::editor::editorUsage().toUtf8().constData());
        return 2;
    default:
        break;
    }

    yoruka::editor::EditorWindow window;
    window.show();
    if (start.kind == EditorStart::Kind::File)
        window.openFile(start.file);
    else if (start.kind == EditorStart::Kind::Route)
        window.openRoute(start.folder, start.route);
    else
        window.newRoute();
    return app.exec();
}
