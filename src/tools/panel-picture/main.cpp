// Draws the built-in panel picture into a file of raw 32-bit pixels (rows top
// to bottom, each pixel 0xffRRGGBB in the machine's byte order), the form the
// program keeps it in: run at build time, so that start-up shows the picture
// without drawing it.
//   yoruka-panel-picture OUT
#include "files/FileWrite.h"
#include "panel/BuiltInPanelPicture.h"

#include <QByteArray>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A file-size limit then fails the write instead of killing the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: yoruka-panel-picture OUT\n");
        return 2;
    }
    const QImage picture = yoruka::panel::builtInPanelPicture();
    const QByteArray pixels(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
    QString error;
    if (!yoruka::files::writeFileAtomically(args[1], pixels, error)) {
        std::fprintf(stderr, "yoruka-panel-picture: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
