// Writes the sample route's two pre-announcement chimes into a folder.
#include "sound/ChimeSynth.h"
#include "tools/shared/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

namespace {
const char kUsage[] = "usage: yoruka-chime FOLDER   (writes chime1.wav and chime2.wav)\n";
} // namespace

int main(int argc, char **argv)
{
    // A file-size limit then fails the write instead of killing the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    // Has to exist before app.arguments() is read; mid(1) below then drops the program name.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    yoruka::tools::addHelpAndVersion(parser);
    const yoruka::tools::ParsedLine line = yoruka::tools::parseCommandLine(parser, app.arguments().mid(1), 1);
    if (line.request == yoruka::tools::LineRequest::Help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (line.request == yoruka::tools::LineRequest::Version) {
        std::fputs("yoruka-chime " YORUKA_VERSION "\n", stdout);
        return 0;
    }
    // The size test also catches a line with no folder on it. Wrong usage exits with 2, a failed
    // write further down with 1.
    if (line.request != yoruka::tools::LineRequest::Run || parser.positionalArguments().size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString target = parser.positionalArguments().first();
    const QDir folder(target);
    // One rate serves both the renderer and the WAV writer; if the two differed, the chimes would
    // play at the wrong pitch and length.
    constexpr int kRate = 48000;
    using namespace yoruka::sound;
    QString error;
    // The second chime is rendered and written only after the first has succeeded, so the error
    // text belongs to the file that failed. If the second fails, chime1.wav stays in the folder.
    const bool ok = writeChimeWav(folder.filePath(QStringLiteral("chime1.wav")),
                                  renderChime(twoToneChime(), 1.2, kRate), kRate, &error)
                    && writeChimeWav(folder.filePath(QStringLiteral("chime2.wav")),
                                     renderChime(threeToneChime(), 1.0, kRate), kRate, &error);
    if (!ok) {
        std::fprintf(stderr, "yoruka-chime: cannot write: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
