// The frames of a trip video as raw yuv420p, exactly as yoruka-video hands
// them to its encoder, for the floor of bench/tool-figures.sh:
//
//   trip-frames FRAMES.yuv YORUKA-VIDEO-ARGUMENTS...
//
// films the trip as yoruka-video does (its file too) and writes every frame,
// converted as the tool converts it, into FRAMES.yuv.
#include "tools/video/FrameConversion.h"
#include "tools/video/TripVideo.h"
#include "tools/video/VideoOptions.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <vector>

using namespace yoruka::video;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: trip-frames FRAMES.yuv YORUKA-VIDEO-ARGUMENTS...\n");
        return 2;
    }
    args.removeFirst();
    QFile raw(args.takeFirst());
    const VideoParse parse = parseVideoArguments(args);
    if (!parse.options || !raw.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "trip-frames: %s\n", qPrintable(parse.options ? raw.errorString() : parse.error));
        return 2;
    }
    std::vector<std::uint8_t> planes;
    bool written = true;
    TripHooks hooks;
    hooks.frameMade = [&](const QImage &picture, bool, const FrameClock::Step &) {
        const int w = picture.width(), h = picture.height();
        planes.resize(std::size_t(w * h + 2 * (w / 2) * (h / 2)));
        std::uint8_t *y = planes.data();
        std::uint8_t *u = y + w * h;
        std::uint8_t *v = u + (w / 2) * (h / 2);
        convertToYuv420(picture, picture.rect(), {y, u, v, w, w / 2, w / 2});
        written = written
                  && raw.write(reinterpret_cast<const char *>(planes.data()), qint64(planes.size()))
                         == qint64(planes.size());
    };
    const int code = runTripVideo(*parse.options, hooks);
    if (!written) {
        std::fprintf(stderr, "trip-frames: cannot write %s: %s\n", qPrintable(raw.fileName()),
                     qPrintable(raw.errorString()));
        return 1;
    }
    return code;
}
