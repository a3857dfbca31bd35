#include "tools/render/RenderCommand.h"

#include "app/ControlPanel.h"
#include "app/FarePanelBridge.h"
#include "app/FarePanelWindow.h"
#include "app/PanelSession.h"
#include "app/PanelSettings.h"
#include "app/TicketPicture.h"
#include "board/FareBoard.h"
#include "board/KeypadTyping.h"
#include "files/FileWrite.h"
#include "files/FolderPath.h"
#include "options/OptionsModel.h"
#include "signs/RouteSigns.h"
#include "signs/SignFonts.h"
#include "signs/SignLayout.h"
#include "sound/VoiceTape.h"
#include "ticket/TicketPlugin.h"
#include "widgets/StopNameDisplay.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <cstdio>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace yoruka::render {

using namespace app;
using board::typeOnKeypad;

namespace {

void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void zeroUpperAvx()
{
    _mm256_zeroupper();
}
#endif

// Qt's raster drawing of part of a picture can return with the upper halves
// of the AVX registers still in use. Until they are cleared, every SSE
// instruction that follows pays for merging them: zlib's window slide, which
// the PNG encoder runs about twenty times a picture, then takes several times
// as long. Cleared before each encoding, the PNG costs what it costs anywhere.
void clearVectorUpperState()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpperAvx();
#endif
}

// A failed write leaves no half picture behind and no earlier one replaced.
// `png` is the buffer to encode into, kept from picture to picture: emptied,
// it keeps its memory.
bool savePicture(const QImage &picture, const QString &path, QByteArray &png)
{
    png.resize(0);
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    clearVectorUpperState();
    QString error = QCoreApplication::translate("RenderTool", "cannot encode the picture");
    if (picture.save(&buffer, "PNG") && files::writeFileAtomically(path, png, error))
        return true;
    printError(QCoreApplication::translate("RenderTool", "yoruka-render: cannot write %1: %2").arg(path, error));
    return false;
}

bool savePicture(const QImage &picture, const QString &path)
{
    QByteArray png;
    return savePicture(picture, path, png);
}

// The scrolling panel as numbered pictures. The panel is drawn whole once;
// after that only the stop name moves, and only its part is drawn again.
bool saveFrames(FarePanelWindow &panel, const RenderOptions &o)
{
    widgets::StopNameDisplay &chimei = *panel.stopNameDisplay();
    const QRect moving(chimei.mapTo(&panel, QPoint(0, 0)), chimei.size());
    const QDir dir(o.framesDir);
    const int frames = int(std::ceil(o.fps * o.seconds));
    QImage picture;
    QByteArray png;
    for (int f = 0; f < frames; ++f) {
        chimei.advanceScrollTo(o.scrollMs + qint64(std::llround(f * 1000.0 / o.fps)));
        if (picture.isNull())
            picture = panel.grab().toImage();
        else
            panel.render(&picture, moving.topLeft(), QRegion(moving), QWidget::DrawChildren);
        if (!savePicture(picture, dir.filePath(QStringLiteral("frame-%1.png").arg(f, 5, 10, QLatin1Char('0'))), png))
            return false;
    }
    return true;
}

bool save(QWidget &window, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString error = QCoreApplication::translate("RenderTool", "cannot encode the picture");
    if (window.grab().save(&buffer, "PNG") && files::writeFileAtomically(path, png, error))
        return true;
    printError(QCoreApplication::translate("RenderTool", "yoruka-render: cannot write %1: %2").arg(path, error));
    return false;
}

// The preview switched on with the plugin, as the options page does it, and
// the preview area opened. False (with the message printed) for a file that
// is no plugin or a company the plugin does not have.
bool setUpTicketPreview(PanelSession &session, const RenderOptions &o, int &exitCode)
{
    using options::OptionId;
    options::OptionsModel &options = session.options();
    ControlPanel &ctl = session.controlPanel();
    options.set(OptionId::TicketPreviewUsed, true);
    ctl.companyList()->clear();
    if (!session.setTicketPlugin(o.ticketPlugin)) {
        printError(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
        // What is wrong with it, for the plugin's author.
        printError(QCoreApplication::translate("RenderTool", "yoruka-render: %1: %2")
                       .arg(o.ticketPlugin, ticket::readTicketPlugin(o.ticketPlugin).why));
        exitCode = 1;
        return false;
    }
    options.setText(OptionId::TicketPlugin, o.ticketPlugin);
    if (o.company) {
        if (*o.company >= ctl.companyList()->count()) {
            printError(
                QCoreApplication::translate("RenderTool", "yoruka-render: --company %1: the plugin has %2 companies")
                    .arg(*o.company)
                    .arg(ctl.companyList()->count()));
            exitCode = 2;
            return false;
        }
        ctl.companyList()->setCurrentIndex(*o.company);
    }
    ctl.previewToggle()->setChecked(true);
    return true;
}

// The destination sign at the stop shown, its lines where they stand at scrollMs.
bool saveSign(PanelSession &session, const RenderOptions &o)
{
    const board::FareBoardState &state = session.fareBoard().state();
    const signs::RouteSigns route = signs::routeSigns(files::withSeparator(session.options().fareDataFolder()), state);
    if (!route.error.isEmpty())
        printError(QCoreApplication::translate("RenderTool", "yoruka-render: %1 (signs made from the stops)")
                       .arg(route.error));
    signs::SignFonts fonts;
    const signs::SignLayout layout(signs::signGeometry(*signs::signKindNamed(o.sign)),
                                   signs::boardSignFace(route.contents, state, o.clear), route.contents, fonts);
    if (!fonts.warning().isEmpty())
        printError(QCoreApplication::translate("RenderTool", "yoruka-render: %1 (an outline font instead)")
                       .arg(fonts.warning()));
    const QImage sign = layout.draw(layout.frameAt(o.scrollMs));
    const int dot = o.dotPitch == 1 ? 1 : o.dotPitch - std::max(1, o.dotPitch / 4);
    return savePicture(o.dotPitch == 1 ? sign : signs::enlargeSign(sign, o.dotPitch, dot), o.out);
}

} // namespace

int runRender(const RenderOptions &o)
{
    bool messageShown = false;
    PanelSession::Setup setup;
    // The control panel only where a picture shows it or an option goes into it.
    setup.controlPanel = !o.ctlOut.isEmpty() || !o.ticketPlugin.isEmpty() || !o.settingsFile.isEmpty();
    setup.messageSink = [&messageShown](const QString &text) {
        messageShown = true;
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        printError(shown);
    };
    PanelSession session(std::move(setup));
    session.start();
    // A picture says nothing: the route's announcements are never synthesized.
    if (sound::VoiceTape *tape = session.voiceTape())
        tape->setPreparesAhead(false);
    if (!o.settingsFile.isEmpty()) {
        // Asked for by name, a missing file is a failure too.
        if (!QFileInfo::exists(o.settingsFile)) {
            printError(QCoreApplication::translate("RenderTool", "yoruka-render: --settings: no such file: %1")
                           .arg(o.settingsFile));
            return 1;
        }
        if (!PanelSettings(session).loadReadOnly(o.settingsFile).ok())
            return 1; // refused: the program's message has been printed
    }
    if (!o.language.isEmpty())
        session.bridge().setShownLanguage(o.language);
    // A settings file names its own fare data folder; --data still wins.
    if (o.settingsFile.isEmpty() || !o.dataFolder.isEmpty())
        session.setFareDataFolder(o.dataFolder);
    if (!o.ticketPlugin.isEmpty()) {
        int exitCode = 0;
        if (!setUpTicketPreview(session, o, exitCode))
            return exitCode;
    }

    board::FareBoard &board = session.fareBoard();
    if (o.settingsFile.isEmpty() || o.lateNight)
        session.setLateNight(o.lateNight);
    typeOnKeypad(board, o.route, o.section);
    board.resetFromKeypad();
    if (board.state().RowCount == 0)
        return 1; // refused: the program's message has been printed

    for (int i = 0; i < o.forward; ++i)
        board.stepForward();
    for (int i = 0; i < o.back; ++i)
        board.stepBack();
    if (o.clear) {
        if (session.hasControlPanel())
            session.controlPanel().displayClearButton()->setChecked(true);
        board.setDisplayCleared(true);
    }

    if (!o.sign.isEmpty())
        return saveSign(session, o) ? 0 : 1;

    FarePanelWindow &panel = session.farePanel();
    widgets::StopNameDisplay &chimei = *panel.stopNameDisplay();
    if (!o.framesDir.isEmpty()) {
        if (!QDir().mkpath(o.framesDir)) {
            printError(QCoreApplication::translate("RenderTool", "yoruka-render: cannot make %1").arg(o.framesDir));
            return 1;
        }
        if (!saveFrames(panel, o))
            return 1;
    }
    chimei.advanceScrollTo(o.scrollMs);
    if (!o.out.isEmpty() && !save(panel, o.out))
        return 1;
    if (!o.ctlOut.isEmpty() && !save(session.controlPanel(), o.ctlOut))
        return 1;
    if (!o.ticketOut.isEmpty() && !savePicture(session.controlPanel().ticketPicture()->surface(), o.ticketOut))
        return 1;
    return 0;
}

} // namespace yoruka::render
