// Writes the sample route's two pre-announcement chimes into a folder.
#include "sound/ChimeSynth.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A file-size limit then fails the write instead of killing the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: yoruka-chime FOLDER   (writes chime1.wav and chime2.wav)\n");
        return 2;
    }
    const QDir folder(args[1]);
    constexpr int kRate = 48000;
    using namespace yoruka::sound;
    QString error;
    const bool ok = writeChimeWav(folder.filePath(QStringLiteral("chime1.wav")), renderChime(twoToneChime(), 1.2, kRate), kRate, &error)
                    && writeChimeWav(folder.filePath(QStringLiteral("chime2.wav")), renderChime(threeToneChime(), 1.0, kRate), kRate, &error);
    if (!ok) {
        std::fprintf(stderr, "yoruka-chime: cannot write: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
