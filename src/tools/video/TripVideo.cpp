#include "tools/video/TripVideo.h"

#include "app/ControlPanel.h"
#include "app/FarePanelBridge.h"
#include "app/FarePanelWindow.h"
#include "app/PanelSession.h"
#include "app/SignWindowSettings.h"
#include "board/FareBoard.h"
#include "board/FareData.h"
#include "board/KeypadTyping.h"
#include "files/FolderPath.h"
#include "options/OptionsModel.h"
#include "settings/ExtraSettings.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalk.h"
#include "sound/SoundPlayer.h"
#include "sound/SpeechSettingsFile.h"
#include "sound/VoiceTape.h"
#include "tools/video/FrameClock.h"
#include "tools/video/PendingFile.h"
#include "tools/video/ProgressLine.h"
#include "tools/video/SettingsConnection.h"
#include "tools/video/TripPicture.h"
#include "tools/video/TripSigns.h"
#include "tools/video/VideoWriter.h"
#include "widgets/StopNameDisplay.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace yoruka::video {

namespace {

constexpr int kSampleRate = 48000;
constexpr double kVideoLoudnessLufs = -16;
constexpr qint64 kLampTestMs = 3000;
// Sounds played synchronously and the tape may lengthen a trip; beyond this
// much more than planned the trip is taken not to end.
constexpr qint64 kSlackMs = 3600 * 1000;

void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void printNote(const QString &text)
{
    printError(QStringLiteral("yoruka-video: ") + text);
}

// The tape's speech settings: the user's own, the defaults, or a named
// file's; false (the reason printed) for a file that cannot be used.
bool readTapeVoice(const VideoOptions &o, sound::SpeechSettings &voice)
{
    if (o.voiceSettings.isEmpty()) {
        voice = sound::loadSpeechSettings();
        return true;
    }
    if (o.voiceSettings == QLatin1String(kVoiceSettingsNone)) {
        voice = sound::SpeechSettings{};
        return true;
    }
    const sound::SpeechSettingsFile read = sound::readSpeechSettingsFile(o.voiceSettings);
    switch (read.outcome) {
    case sound::SpeechSettingsFile::Outcome::Read:
        voice = read.settings;
        return true;
    case sound::SpeechSettingsFile::Outcome::Unreadable:
        printNote(QCoreApplication::translate("VideoTool", "--voice-settings: cannot read %1").arg(o.voiceSettings));
        break;
    case sound::SpeechSettingsFile::Outcome::BadValue:
        printNote(QCoreApplication::translate("VideoTool", "--voice-settings: %1: not a number: %2")
                      .arg(o.voiceSettings, read.what));
        break;
    case sound::SpeechSettingsFile::Outcome::NoVoiceFile:
        printNote(QCoreApplication::translate("VideoTool", "--voice-settings: %1: no such voice file: %2")
                      .arg(o.voiceSettings, read.what));
        break;
    }
    return false;
}

} // namespace

int runTripVideo(const VideoOptions &o, const TripHooks &hooks)
{
    sound::SpeechSettings voice;
    if (!readTapeVoice(o, voice))
        return 1;

    app::PanelSession::Setup setup;
    // The control panel only where the video shows it or the settings file
    // has its record.
    setup.controlPanel = o.withControlPanel || !o.settingsFile.isEmpty();
    setup.messageSink = [](const QString &text) {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        printError(shown);
    };
    app::PanelSession session(std::move(setup));
    session.start();
    // The session's own tape is never pressed: it synthesizes nothing. With
    // --tape the trip's tape speaks, each of its announcements made once.
    if (sound::VoiceTape *ownTape = session.voiceTape())
        ownTape->setPreparesAhead(false);
    // The sound is mixed for the video, never played: no device is opened.
    sound::SoundPlayer &sound = session.soundPlayer();
    if (!sound.renderOffline(kSampleRate)) {
        printNote(QCoreApplication::translate("VideoTool", "the sound output was opened before the trip"));
        return 1;
    }

    if (!o.settingsFile.isEmpty()) {
        QString message;
        switch (loadTripSettings(session, o.settingsFile, message)) {
        case SettingsLoad::Loaded:
            break;
        case SettingsLoad::Failed:
            if (!message.isEmpty()) // else the program's own message has been printed
                printNote(message);
            return 1;
        }
    }
    // The command line's folder is the one for both kinds of route data.
    if (o.settingsFile.isEmpty() || !o.dataFolder.isEmpty()) {
        session.setFareDataFolder(o.dataFolder);
        session.options().setText(options::OptionId::AnnouncementFolder, o.dataFolder);
    }
    if (o.languages) {
        if (o.languages->isEmpty())
            session.bridge().setShownLanguage(QStringLiteral("ja"));
        else
            session.bridge().setTurnLanguages(*o.languages);
    }
    if (hooks.configure)
        hooks.configure(session);

    // The output is tried first: a trip is not filmed for a file that cannot be written.
    PendingFile file(o.out);
    if (!file.create()) {
        printNote(file.error());
        return 1;
    }

    // Everything that measures time runs on the video's clock from here on.
    sound::Mixer &mixer = *sound.mixer();
    FrameClock clock(o.fpsNum, o.fpsDen, kSampleRate);
    session.setClock(clock);
    session.setLampTestPauses(true);

    app::FarePanelWindow &panel = session.farePanel();
    QWidget *const beside = o.withControlPanel ? &session.controlPanel() : nullptr;
    // Drawn at the frame's scale where the dots stay whole pixels; a frame
    // smaller than the windows gets their own picture made smaller.
    const QSize natural = TripPicture::naturalSize(panel, beside);
    // With the signs, the band above the panel takes its share of the frame.
    const int signPitch = !o.withSigns ? 0 : o.size.isEmpty() ? 3 : TripSigns::pitchFor(o.size, natural);
    const int band = o.withSigns ? TripSigns::bandHeight(signPitch) : 0;
    const QSize panelFrame = o.size.isEmpty() ? QSize() : QSize(o.size.width(), o.size.height() - band);
    const int pitch = o.size.isEmpty() ? 3 : TripPicture::dotPitchFor(panelFrame, natural);
    TripPicture picture = pitch >= 3 && !o.size.isEmpty() ? TripPicture(panel, beside, panelFrame, pitch)
                                                          : TripPicture(panel, beside, panel.stopNameDisplay());
    std::unique_ptr<TripSigns> signBand;
    if (o.withSigns) {
        signBand = std::make_unique<TripSigns>(signPitch, app::signTimings(session.extraSettings()));
        const QString fareFolder = files::withSeparator(session.options().fareDataFolder());
        session.bridge().setStopNameHook([&session, fareFolder, band = signBand.get()](const QString &) {
            band->follow(session.fareBoard().state(), fareFolder, false);
        });
    }
    // The band goes before the session, whose board must not reach it then.
    struct HookRemoval
    {
        app::FarePanelBridge &bridge;
        ~HookRemoval() { bridge.setStopNameHook({}); }
    } hookRemoval{session.bridge()};

    VideoFormat format;
    format.container = o.container;
    QSize size = o.size.isEmpty() ? picture.size() : o.size;
    if (o.withSigns && o.size.isEmpty())
        size = QSize(std::max(picture.size().width(), (192 * 3 + 2 * TripSigns::kGap + 1) / 2 * 2),
                     picture.size().height() + band);
    format.width = size.width();
    format.height = size.height();
    format.fpsNum = o.fpsNum;
    format.fpsDen = o.fpsDen;
    // The windows' own size is the picture and the file it always was.
    format.highProfile = !o.size.isEmpty();
    format.sampleRate = kSampleRate;
    // High-definition frames in BT.709 as players take them; the windows' own
    // size keeps the BT.601 it always had.
    format.colours = o.size.isEmpty() ? ColourMatrix::Bt601 : colourMatrixFor(size.width(), size.height());
    // The video's sound at the loudness upload sites play at; the
    // simulator's own sound is not touched.
    format.loudnessLufs = kVideoLoudnessLufs;
    VideoWriter writer;
    if (!writer.open(file.temporaryPath(), format)) {
        printNote(writer.error());
        return 1;
    }

    board::FareBoard &board = session.fareBoard();
    ProgressLine progress;
    std::vector<float> samples;
    QString failure;
    bool stopped = false;
    clock.setSink([&](const FrameClock::Step &step) {
        if (hooks.stopRequested && hooks.stopRequested()) {
            stopped = true;
            return false;
        }
        samples.resize(std::size_t(2 * step.soundFrames));
        mixer.mix(samples.data(), step.soundFrames);
        const QImage *frame = &picture.draw(step.onlyTimeMoved);
        QRect changed = picture.changedArea();
        if (signBand) {
            frame = &signBand->compose(*frame, changed, clock.nowMs(), size);
            changed = signBand->changedArea();
        }
        if (hooks.frameMade)
            hooks.frameMade(*frame, !changed.isEmpty(), step);
        if (!writer.addFrame(*frame, changed) || !writer.addAudio(samples.data(), step.soundFrames)) {
            failure = writer.error();
            return false;
        }
        progress.frameDone(step.frame + 1);
        return true;
    });

    // A settings file has its own 深夜料金; --late-night still ticks it.
    if (o.settingsFile.isEmpty() || o.lateNight)
        session.setLateNight(o.lateNight);
    board::typeOnKeypad(board, o.route, o.section);
    // The lamp test's frames are made inside the reset.
    progress.plan(clock.framesFor(kLampTestMs), 0);
    clock.setFrameLimit(clock.framesFor(kLampTestMs + kSlackMs));
    board.resetFromKeypad();
    if (board.state().RowCount == 0 && clock.running() && !stopped)
        return 1; // refused: the program's message has been printed

    const board::FareBoardState &state = board.state();
    const int stopsLeft = state.RowCount - state.CurrentRow;
    const int stops = o.stops > 0 ? std::min(o.stops, stopsLeft) : stopsLeft;
    std::int64_t planned = clock.frame() + stops * clock.framesFor(o.dwellMs);
    std::int64_t limit = clock.frame() + clock.framesFor(stops * o.dwellMs + kSlackMs);
    progress.plan(planned, stops);
    clock.setFrameLimit(limit);

    std::unique_ptr<TripTape> tape;
    if (o.tape) {
        QString note;
        tape = makeTripTape({sound, board, session.options()}, hooks.speech ? hooks.speech() : nullptr, voice, note);
        if (!note.isEmpty())
            printNote(note);
        const bool english = o.languages ? o.languages->contains(QStringLiteral("en"))
                                         : session.extraSettings().englishAfterJapanese();
        if (QString missing; !tape->setEnglishAfterJapanese(english, missing))
            printNote(missing);
        QString reason;
        if (!tape->load(files::withSeparator(session.options().text(options::OptionId::AnnouncementFolder)),
                        board::routeText(state.RouteDigits), reason)) {
            printNote(reason);
            tape.reset();
        } else {
            // The texts the trip will speak are made in the background while
            // the frames are drawn.
            tape->prepareTrip(stops);
        }
    }

    // Frames beyond those planned: the plan and the limit move with them.
    const auto extend = [&](std::int64_t more) {
        if (more <= 0)
            return;
        planned += more;
        limit += more;
        progress.plan(planned, stops);
        clock.setFrameLimit(limit);
    };
    // What the tape says is heard to its end (the English after the Japanese
    // too); the limit's slack covers the wait until it is known.
    const auto holdWhileSpeaking = [&] {
        if (!tape)
            return;
        const std::int64_t from = clock.frame();
        clock.passUntil([&] { return !tape->speaking(); }, 0);
        extend(clock.frame() - from);
    };
    using NextRecord = TripTape::NextRecord;

    // At every stop: the tape's notice, if it has one next, the dwell and the
    // rest of what is being said, then on to the next stop, by the tape's
    // "送り" when its next record steps the board, else by "データ送り".
    int shown = 1;
    progress.setStop(shown);
    while (clock.running()) {
        if (tape && tape->nextRecord() == NextRecord::Notice) {
            holdWhileSpeaking();
            tape->TapeNext();
        }
        // A name that scrolls is shown until it has passed once as a whole.
        const qint64 dwell = std::max(o.dwellMs, panel.stopNameDisplay()->scrollPassEndMs() - clock.nowMs());
        extend(clock.framesFor(dwell) - clock.framesFor(o.dwellMs));
        clock.passFor(dwell);
        holdWhileSpeaking();
        if (!clock.running() || shown >= stops || state.CurrentRow >= state.RowCount - 1)
            break;
        const int rowBefore = state.CurrentRow;
        if (tape && tape->nextRecord() == NextRecord::Step)
            tape->TapeNext();
        if (state.CurrentRow == rowBefore)
            board.stepForward();
        ++shown;
        progress.setStop(shown);
    }
    progress.finish();

    if (stopped) {
        printNote(QCoreApplication::translate("VideoTool", "stopped: %1 was not written").arg(o.out));
        return 130;
    }
    if (!failure.isEmpty()) {
        printNote(failure);
        return 1;
    }
    if (clock.limitReached()) {
        printNote(QCoreApplication::translate("VideoTool", "the trip does not come to an end: stopped after %1 frames")
                      .arg(clock.frame()));
        return 1;
    }
    if (!writer.finish()) {
        printNote(writer.error());
        return 1;
    }
    if (!file.commit()) {
        printNote(file.error());
        return 1;
    }
    return 0;
}

} // namespace yoruka::video
