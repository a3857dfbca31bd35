// The floor of yoruka-render --frames: a minimal Qt program that writes one
// picture N times as numbered PNG files, with the PNG settings the tool uses
// (QImage's PNG writer at its default quality). Each file is written as the
// tool must write it: whole or not at all, through QSaveFile (a temporary
// file, flushed to disk, then renamed over the name).
//
//   png-floor PICTURE.png DIR N      loads the picture once (a picture of the
//                                    panel that yoruka-render wrote), then
//                                    writes DIR/frame-00000.png ... N times
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // PNG is built into Qt Gui: no platform needed
    const QStringList args = app.arguments();
    bool ok = false;
    const int frames = args.size() == 4 ? args[3].toInt(&ok) : 0;
    if (!ok || frames < 0) {
        std::fprintf(stderr, "usage: png-floor PICTURE.png DIR N\n");
        return 2;
    }
    const QImage picture(args[1]);
    if (picture.isNull() || !QDir().mkpath(args[2])) {
        std::fprintf(stderr, "png-floor: cannot read %s or make %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    const QDir dir(args[2]);
    for (int f = 0; f < frames; ++f) {
        QSaveFile out(dir.filePath(QStringLiteral("frame-%1.png").arg(f, 5, 10, QLatin1Char('0'))));
        if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit()) {
            std::fprintf(stderr, "png-floor: cannot write into %s\n", qPrintable(args[2]));
            return 1;
        }
    }
    return 0;
}
