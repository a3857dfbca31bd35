/*
 * Draws the fare panel, and on request the control panel, into PNG files by running the program
 * without windows and working its controls as the driver would. runRender builds a Program, enters
 * route and section, resets, steps the display, then moves the stop name's scroll to each wanted
 * time and grabs the widgets. It returns 0 when done, 1 when the route is refused or a picture
 * cannot be written, and 2 for an option it does not take.
 */
#include "app/RenderCommand.h"

#include "app/FarePanelBridge.h"
#include "app/Form1.h"
#include "app/Program.h"
#include "app/frmCtl.h"
#include "board/FareBoard.h"
#include "board/FileWrite.h"
#include "widgets/ChimeiCtl_DX.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <cstdio>

namespace yoruka::app {

namespace {

void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// A failed write leaves no half picture behind and no earlier one replaced.
bool save(QWidget &window, const QString &path)
{
    // Encoded in memory first, so the file is touched only with a complete picture. `error` starts
    // with the encoding message because a failed encoding skips the write that would fill it in.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString error = QStringLiteral("cannot encode the picture");
    if (window.grab().save(&buffer, "PNG") && board::writeFileAtomically(path, png, error))
        return true;
    printError(QStringLiteral("yoruka-render: cannot write %1: %2").arg(path, error));
    return false;
}

// Types the digits on the keypad as a person would: the keypad frame to the
// front, 系統, route, 区間, section.
void typeEntry(board::FareBoard &board, const QString &route, const QString &section)
{
    if (board.EntryFrame() == 0)
        board.Frame1DblClick(0);
    // Buttons 0 to 9 are the digits, 10 is 系統 and 11 is 区間. digitValue() is -1 for anything but a
    // digit, so route and section must be checked before they get here.
    board.CommandButton1Click(10);
    for (QChar d : route)
        board.CommandButton1Click(d.digitValue());
    board.CommandButton1Click(11);
    for (QChar d : section)
        board.CommandButton1Click(d.digitValue());
}

} // namespace

int runRender(const RenderOptions &o)
{
    if (!o.settingsFile.isEmpty()) {
        printError(QStringLiteral("yoruka-render: --settings: reading settings files is not supported yet; "
                                  "leave it out to draw with the built-in options"));
        return 2;
    }

    Program program(false);
    program.startUp();
    bool messageShown = false;
    program.bridge().setMessageSink([&messageShown](const QString &text) {
        messageShown = true;
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        printError(shown);
    });
    program.setFareDataFolder(o.dataFolder);

    board::FareBoard &board = program.fareBoard();
    frmCtl &ctl = program.controlPanel();
    // Set before the entry and Command1Click(1), so the late-night choice is already in place when
    // the route is reset.
    ctl.Check2()->setChecked(o.lateNight);
    typeEntry(board, o.route, o.section);
    board.Command1Click(1);
    if (board.state().RowCount == 0)
        return 1; // refused: the program's message has been printed

    for (int i = 0; i < o.forward; ++i)
        board.Command2Click(1);
    for (int i = 0; i < o.back; ++i)
        board.Command2Click(0);
    if (o.clear) {
        // setChecked() does not emit clicked(), so the board is told directly.
        ctl.Check1()->setChecked(true);
        board.Check1Click(true);
    }

    Form1 &panel = program.farePanel();
    widgets::ChimeiCtl_DX &chimei = *panel.ChimeiCtl();
    if (!o.framesDir.isEmpty()) {
        if (!QDir().mkpath(o.framesDir)) {
            printError(QStringLiteral("yoruka-render: cannot make %1").arg(o.framesDir));
            return 1;
        }
        // Rounded up, so a part frame still gets a picture: 0.25 s at 10 fps makes 3. Each time is
        // worked out from f and not added up, so rounding does not build up: 30 fps gives 0, 33,
        // 67, 100 ms.
        const int frames = int(std::ceil(o.fps * o.seconds));
        for (int f = 0; f < frames; ++f) {
            chimei.advanceScrollTo(o.scrollMs + qint64(std::llround(f * 1000.0 / o.fps)));
            const QString path = QDir(o.framesDir).filePath(QStringLiteral("frame-%1.png").arg(f, 5, 10, QLatin1Char('0')));
            if (!save(panel, path))
                return 1;
        }
    }
    // Asks for scrollMs again, the time of frame 0, since the loop has gone on to later times.
    // Without framesDir this is the only scroll call.
    chimei.advanceScrollTo(o.scrollMs);
    if (!o.out.isEmpty() && !save(panel, o.out))
        return 1;
    if (!o.ctlOut.isEmpty() && !save(ctl, o.ctlOut))
        return 1;
    return 0;
}

} // namespace yoruka::app
