// Draws the built-in panel picture into a file of raw 32-bit pixels (rows top
// to bottom, each pixel 0xffRRGGBB in the machine's byte order), the form the
// program keeps it in: run at build time, so that start-up shows the picture
// without drawing it.
//   yoruka-panel-picture OUT
#include "files/FileWrite.h"
#include "panel/BuiltInPanelPicture.h"
#include "tools/shared/CommandLine.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>

namespace {
const char kUsage[] = "usage: yoruka-panel-picture OUT\n";
} // namespace

int main(int argc, char **argv)
{
    // A file-size limit then fails the write instead of killing the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    yoruka::tools::addHelpAndVersion(parser);
    const yoruka::tools::ParsedLine line = yoruka::tools::parseCommandLine(parser, app.arguments().mid(1), 1);
    if (line.request == yoruka::tools::LineRequest::Help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (line.request == yoruka::tools::LineRequest::Version) {
        std::fputs("yoruka-panel-picture " YORUKA_VERSION "\n", stdout);
        return 0;
    }
    if (line.request != yoruka::tools::LineRequest::Run || parser.positionalArguments().size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QImage picture = yoruka::panel::builtInPanelPicture();
    const QByteArray pixels(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
    QString error;
    if (!yoruka::files::writeFileAtomically(parser.positionalArguments().first(), pixels, error)) {
        std::fprintf(stderr, "yoruka-panel-picture: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
