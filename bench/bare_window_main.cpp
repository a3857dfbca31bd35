// The baseline of the scrolling figures, built by the same CMake as the
// program (start-up and memory have the two-window floor):
//
//   bare-window                      a bare Qt window of the fare panel's size;
//                                    prints "painted" once shown
//   bare-window --frames FPS SECONDS also repaints an area of the stop-name
//                                    display's size FPS times a second, each
//                                    time one blit of an image, and after a
//                                    second prints the CPU time the process
//                                    takes over SECONDS, then ends
#include "BlitArea.h"
#include "PaintedProbe.h"
#include "ProcessCpu.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(668, 335);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--frames")) {
        BlitArea::repaintEvery(&window, QRect(126, 16, 432, 56), Qt::gray, 1000 / std::max(1, args[2].toInt()));
        const double seconds = args[3].toDouble();
        QTimer::singleShot(1000, [seconds] {
            const double start = processCpuSeconds();
            QTimer::singleShot(int(seconds * 1000), [start, seconds] {
                const double cpu = processCpuSeconds() - start;
                std::printf("cpu %.3f s in %.1f s: %.2f %% of one core\n", cpu, seconds, 100.0 * cpu / seconds);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    }
    window.show();
    PaintedProbe probe({&window});
    return app.exec();
}
