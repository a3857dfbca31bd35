// How much of a core the destination signs window takes on a real display,
// against a bare window of its size repainting the scrolling sign's area as
// often as the signs' frame timer runs:
//
//   sign-cpu-probe idle SECONDS     the side sign with a text that fits
//   sign-cpu-probe scroll SECONDS   the side sign with a text that scrolls
//   sign-cpu-probe floor SECONDS    the bare window
// The three signs idle alike; the side sign is the one whose line is longest.
//
// Each prints "cpu X s in S s: P % of one core" (and how often the window
// drew a sign anew), measured from a second after the window shows.
#include "BlitArea.h"
#include "ProcessCpu.h"
#include "app/SignWindow.h"
#include "signs/SignContents.h"
#include "signs/SignGeometry.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

using yoruka::app::SignWindow;

// The side sign's place in a window of it alone, at the window's pitch.
QRect sideArea()
{
    const QSize side = yoruka::signs::signGeometry(yoruka::signs::SignKind::Side).size * SignWindow::kDotPitch;
    return QRect(QPoint(6, 6), side);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.size() > 1 ? args[1] : QStringLiteral("scroll");
    const double seconds = args.size() > 2 ? args[2].toDouble() : 10.0;

    // The side sign alone: the one that scrolls, in a window of its size.
    SignWindow signs;
    signs.setChoice({yoruka::signs::SignKind::Side});
    QWidget floor;
    if (mode == u"floor") {
        signs.showFace(yoruka::signs::defaultSignContents(QStringLiteral("31"), QStringLiteral("岬温泉")),
                       yoruka::signs::signFaceAt(
                           yoruka::signs::defaultSignContents(QStringLiteral("31"), QStringLiteral("岬温泉")), 1,
                           yoruka::signs::SignService::InService));
        floor.resize(signs.size());
        BlitArea::repaintEvery(&floor, sideArea(), Qt::darkGray, SignWindow::kFrameMs);
        floor.show();
    } else {
        yoruka::signs::SignContents contents = yoruka::signs::defaultSignContents(QStringLiteral("31"),
                                                                                  QStringLiteral("岬温泉"));
        if (mode == u"scroll")
            contents.stages[0].via = QStringLiteral("港町三丁目・市民病院前・灯台通り");
        signs.showFace(contents, yoruka::signs::signFaceAt(contents, 1, yoruka::signs::SignService::InService));
        signs.show();
    }
    QTimer::singleShot(1000, [&] {
        const double start = processCpuSeconds();
        const int drawnBefore = signs.redrawCount();
        QTimer::singleShot(int(seconds * 1000), [&, start, drawnBefore] {
            const double cpu = processCpuSeconds() - start;
            std::printf("cpu %.3f s in %.1f s: %.2f %% of one core\n", cpu, seconds, 100.0 * cpu / seconds);
            std::printf("signs drawn %d, scrolling %s\n", signs.redrawCount() - drawnBefore,
                        signs.isScrolling() ? "yes" : "no");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
