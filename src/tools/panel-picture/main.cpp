// yoruka-panel-picture: draws the built-in panel picture into a file of raw
// 32-bit pixels (rows top to bottom, each pixel 0xffRRGGBB in the machine's
// byte order), the form the program keeps it in: run at build time, so that
// start-up shows the picture without drawing it.
#include "commandline/CommandLine.h"
#include "files/FileWrite.h"
#include "panel/BuiltInPanelPicture.h"
#include "tools/shared/ToolStart.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace yoruka;
    return tools::runTool<QGuiApplication>(
        argc, argv, tools::ToolStart::Headless, [](QGuiApplication &, const QStringList &arguments) {
            commandline::ProgramHelp help;
            help.usage = QCoreApplication::translate("PanelPictureTool", "Usage: yoruka-panel-picture OUT\n");
            help.description = QCoreApplication::translate(
                "PanelPictureTool",
                "Writes the built-in panel picture as raw 32-bit pixels, as the program keeps it.\n");
            commandline::CommandLine line(QStringLiteral("yoruka-panel-picture"), help);
            line.addArgument(QStringLiteral("OUT"),
                             QCoreApplication::translate("PanelPictureTool", "the file to write"));
            if (const auto answer = line.readOrAnswer(arguments))
                return commandline::print(*answer);
            const QImage picture = panel::builtInPanelPicture();
            const QByteArray pixels(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
            QString error;
            if (!files::writeFileAtomically(line.parser().positionalArguments().first(), pixels, error)) {
                std::fprintf(stderr, "yoruka-panel-picture: %s\n", qPrintable(error));
                return 1;
            }
            return 0;
        });
}
