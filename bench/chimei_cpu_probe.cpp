// Shows the stop-name display with a name and reports the CPU time the process
// used meanwhile: chimei-cpu-probe [seconds] [name] [speed] [wait ms]
// [png] [language]. With a png path ("" for none) the display is grabbed to
// that file at the end; with a language (en, ko, zh-Hans, ...) the name is
// drawn as a name in that language.
#include "ProcessCpu.h"
#include "widgets/StopNameDisplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double seconds = args.size() > 1 ? args[1].toDouble() : 10.0;
    const QString name = args.size() > 2 ? args[2] : QStringLiteral("市役所前中央図書館入口東");
    const int speed = args.size() > 3 ? args[3].toInt() : 5;
    const int wait = args.size() > 4 ? args[4].toInt() : 1500;
    const QString png = args.size() > 5 ? args[5] : QString();
    const QString language = args.size() > 6 ? args[6] : QString();

    yoruka::widgets::StopNameDisplay display;
    display.move(0, 0);
    display.setSpeed(qint16(speed));
    display.setScrollStartWait(wait);
    display.show();
    if (language.isEmpty())
        display.setStopName(name);
    else
        display.setStopNamesInTurn({{language, name}}, 0);

    QElapsedTimer wall;
    double cpuAtStart = 0;
    // Measure from the first shown frame on, without start-up and font loading.
    QTimer::singleShot(200, [&] {
        cpuAtStart = processCpuSeconds();
        wall.start();
        QTimer::singleShot(int(seconds * 1000), [&] {
            const double cpu = processCpuSeconds() - cpuAtStart;
            const double elapsed = double(wall.elapsed()) / 1000.0;
            std::printf("wall %.2f s, cpu %.3f s, %.2f %% of one core, strip left %d\n", elapsed, cpu,
                        100.0 * cpu / elapsed, display.stripLeft());
            if (!png.isEmpty())
                display.grab().save(png);
            app.quit();
        });
    });
    return app.exec();
}
