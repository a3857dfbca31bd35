// The program started exactly as yoruka starts it (the same code and
// libraries; its settings file is the one beside this probe), reporting on
// standard output when both of its windows have been painted:
//
//   yoruka-startup-probe                   start, print "painted", run on
//   yoruka-startup-probe --scroll STOP SPEED SECONDS
//       also set route 12 from section 1 (the fare data in the current folder),
//       step to row STOP, set the scroll speed slider to SPEED, wait until
//       the speech worker has prepared the announcements the steps asked for
//       (printing how long that took and its CPU time), and after a further
//       second print the CPU time the process takes over SECONDS, then end.
#include "PaintedProbe.h"
#include "ProcessCpu.h"

#include "app/Application.h"
#include "app/ControlPanel.h"
#include "app/Program.h"
#include "board/FareBoard.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/VoiceTape.h"
#include "widgets/ReversedScrollBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Calls done(seconds, cpu seconds) once the speech worker has been idle for
// three looks in a row, 100 ms apart (between two texts it is idle only for
// an instant); at once when there is no speech engine.
void whenSpeechIsPrepared(yoruka::sound::OpenJTalkEngine *engine, std::function<void(double, double)> done)
{
    auto *poll = new QTimer;
    poll->setInterval(100);
    const double cpuStart = processCpuSeconds();
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    auto idleLooks = std::make_shared<int>(0);
    auto lastBusyMs = std::make_shared<qint64>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        if (engine && engine->isSynthesizing()) {
            *idleLooks = 0;
            *lastBusyMs = since->elapsed();
        } else {
            ++*idleLooks;
        }
        if (*idleLooks < 3 && since->elapsed() < 120'000)
            return;
        poll->deleteLater();
        done(*lastBusyMs / 1000.0, processCpuSeconds() - cpuStart);
    });
    poll->start();
}

} // namespace

int main(int argc, char **argv)
{
    QList<QWidget *> windows;
    std::unique_ptr<PaintedProbe> probe;
    return yoruka::app::run(argc, argv, [&](yoruka::app::Program &program) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                windows.append(w);
        }
        probe = std::make_unique<PaintedProbe>(windows);

        const QStringList args = QCoreApplication::arguments();
        if (args.size() != 5 || args[1] != QLatin1String("--scroll"))
            return;
        const int stop = args[2].toInt();
        const int speed = args[3].toInt();
        const double seconds = args[4].toDouble();
        QTimer::singleShot(500, [&program, stop, speed, seconds] {
            yoruka::board::FareBoard &board = program.fareBoard();
            if (board.EntryFrame() == 0)
                board.sendEntryFrameBack(0);
            for (int key : {10, 1, 2, 11, 1})
                board.pressKey(key);
            board.resetFromKeypad(); // with its lamp test
            for (int i = 1; i < stop; ++i)
                board.stepForward();
            // Through a change, so that the slider's handler sets the speed.
            auto *slider = program.controlPanel().scrollSlider(0);
            slider->setValue(speed == 1 ? 2 : 1);
            slider->setValue(speed);
            // The steps set the speech worker preparing the next stops'
            // announcements (a few seconds of Open JTalk); that is measured on
            // its own, and the display once it is done.
            auto *engine = dynamic_cast<yoruka::sound::OpenJTalkEngine *>(program.voiceTape().engine());
            whenSpeechIsPrepared(engine, [seconds](double preparedSeconds, double preparedCpu) {
                std::printf("speech prepared in %.1f s, cpu %.3f s\n", preparedSeconds, preparedCpu);
                QTimer::singleShot(1000, [seconds] {
                    const double start = processCpuSeconds();
                    QTimer::singleShot(int(seconds * 1000), [start, seconds] {
                        std::printf("cpu %.3f s in %.1f s: %.2f %% of one core\n", processCpuSeconds() - start, seconds,
                                    100.0 * (processCpuSeconds() - start) / seconds);
                        std::fflush(stdout);
                        // exit, not quit: quit would ask the windows to close,
                        // and the control panel asks whether to end.
                        QCoreApplication::exit(0);
                    });
                });
            });
        });
    });
}
