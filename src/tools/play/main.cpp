// yoruka-play: plays sound files the way the program does, and says why a
// file would not be heard (the program itself stays silent about it).
#include "clock/BlockingWait.h"
#include "files/MatchedFile.h"
#include "sound/LazyLibrary.h"
#include "sound/PlayResult.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundType.h"
#include "tools/shared/CommandLine.h"
#include "tools/shared/ToolTranslation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace yoruka::sound;

namespace {

// The macro only marks the text for the translation tools and leaves it a plain char array. The
// lookup happens in usage(), whose context has to stay "PlayTool" like the one here, or the
// translation is not found.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "PlayTool", "Usage: yoruka-play [--channel S1|S2|S3|S4] [--sync] FILE [FILE ...]\n"
                "\n"
                "Plays WAV and standard MIDI files as the fare display program does and\n"
                "returns when every sound has ended.\n"
                "\n"
                "  --channel S1..S4  play all files on this channel, one after the other\n"
                "                    (default: the files go to S1, S2, S3, S4 and sound together,\n"
                "                    four at a time)\n"
                "  --sync            play each file synchronously, as the program's\n"
                "                    synchronous option does\n"
                "  --help            show this text\n"
                "  --version         show the version\n"
                "\n"
                "The type comes from the last three letters of the name (WAV or MID, any case).\n"
                "For every file that would not be heard the reason is printed on stderr.\n"
                "MIDI files use the SoundFont /usr/share/sounds/sf2/default-GM.sf2, or the one\n"
                "named by YORUKA_SOUNDFONT.\n"
                "\n"
                "Exit status: 0 when every file played, 1 when any would not be heard,\n"
                "2 on a wrong command line.\n");

// Translates at the time of the call, so the translation must be installed first. Callers pass
// constData() of the returned temporary straight to fputs, which works because the temporary lives
// until that statement ends.
QByteArray usage()
{
    return QCoreApplication::translate("PlayTool", kUsage).toUtf8();
}

// Prints one line on stderr for a file that was not heard. It starts from the general text for the
// result and replaces it where a closer look at the file or at the libraries gives a more exact
// cause.
void report(const QString &file, PlayResult result)
{
    QString reason = QCoreApplication::translate("PlayResult", describe(result));
    if (result == PlayResult::NoSuchFile || result == PlayResult::NotAFile || result == PlayResult::CannotRead) {
        // The player only says that the file was refused; the file says why.
        QFile opened;
        // The file is opened a second time, only to learn its state. If it opens now, for example
        // because it has appeared in the meantime, the general reason stands.
        const yoruka::files::MatchedFile why = yoruka::files::openRegularFile(file, opened);
        if (!why.ok())
            reason = yoruka::files::describeFileState(why);
    }
    // A library opened only when needed may be missing from a plain install:
    // that, not the file, is then the cause.
    const auto missing = [](const char *soname) {
        return QCoreApplication::translate("PlayTool", "the sound library %1 is not installed")
            .arg(QLatin1String(soname));
    };
    // A library is blamed only for a result that its absence can explain, and only when it is
    // really absent. CannotDecode for a MIDI file therefore keeps its general text, as does a
    // damaged WAV file when the decoding library is present.
    if (result == PlayResult::CannotDecode && soundTypeOf(file) == SoundType::Wave && !sndFile())
        reason = missing(sndFileSoname());
    else if (result == PlayResult::NoSoundFont && !fluidSynth())
        reason = missing(fluidSynthSoname());
    else if (result == PlayResult::NoAudioDevice && !sdl())
        reason = missing(sdlSoname());
    std::fprintf(stderr, "yoruka-play: %s: %s\n", qPrintable(file), qPrintable(reason));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must come before the first translated text, which can be the usage or an error from the
    // command line just below.
    yoruka::tools::installToolTranslation(app);
    const QString kChannel = QStringLiteral("channel");
    QCommandLineParser parser;
    yoruka::tools::addHelpAndVersion(parser);
    // The usage text describes them; a value name makes an option take a value.
    parser.addOptions({{kChannel, {}, QStringLiteral("S1..S4")}, {QStringLiteral("sync"), {}}});
    // The limit of -1 switches off the count of plain arguments, so any number of files may
    // follow. ExtraArgument shares a branch with UnknownOption below but does not arise with this
    // limit.
    const yoruka::tools::ParsedLine line = yoruka::tools::parseCommandLine(parser, app.arguments().mid(1), -1);
    switch (line.request) {
    case yoruka::tools::LineRequest::Help:
        std::fputs(usage().constData(), stdout);
        return 0;
    case yoruka::tools::LineRequest::Version:
        std::fputs("yoruka-play " YORUKA_VERSION "\n", stdout);
        return 0;
    case yoruka::tools::LineRequest::MissingValue: // only --channel takes one
        std::fputs(
            qPrintable(QCoreApplication::translate("PlayTool", "yoruka-play: --channel needs S1, S2, S3 or S4\n")),
            stderr);
        return 2;
    case yoruka::tools::LineRequest::UnknownOption:
    case yoruka::tools::LineRequest::ExtraArgument:
        std::fputs(
            qPrintable(QCoreApplication::translate("PlayTool", "yoruka-play: unknown option %1\n").arg(line.argument)),
            stderr);
        std::fputs(usage().constData(), stderr);
        return 2;
    case yoruka::tools::LineRequest::Run:
        break;
    }
    // Checks each channel given, not just the last one that is used: a bad name is refused with
    // exit code 2 even if a good one follows it. This happens before the player is made, so
    // nothing has sounded yet.
    for (const QString &c : parser.values(kChannel)) {
        if (SoundPlayer::channelIndex(c) < 0) {
            std::fputs(
                qPrintable(QCoreApplication::translate("PlayTool", "yoruka-play: --channel needs S1, S2, S3 or S4\n")),
                stderr);
            return 2;
        }
    }
    const QString channel = parser.value(kChannel); // the last one given
    const bool synchronous = parser.isSet(QStringLiteral("sync"));
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        std::fputs(usage().constData(), stderr);
        return 2;
    }

    SoundPlayer player;
    bool allPlayed = true;
    // Holds the player by reference, so it may only be called while the player exists. It returns
    // when no channel is playing any more.
    auto waitForSilence = [&] { yoruka::clock::waitHoldingInputUntil([&] { return !player.isAnyPlaying(); }); };
    for (int i = 0; i < files.size(); ++i) {
        // Without a channel the files share out S1..S4; a fifth waits for the first four.
        QString target = channel;
        if (target.isEmpty()) {
            // The test for i > 0 spares the first file a pointless wait. With six files, numbers 0
            // to 3 go to S1 to S4, number 4 waits and takes S1, and number 5 takes S2 beside it.
            // The position in the list counts, not success, so a file that is refused still uses
            // up its turn.
            if (i > 0 && i % 4 == 0)
                waitForSilence();
            target = QStringLiteral("S%1").arg(i % 4 + 1);
        }
        const PlayResult result = player.tryPlayUserSound(files[i], target, synchronous, 0);
        // One failure does not stop the run. The remaining files are still tried, and the exit
        // code becomes 1 at the end.
        if (result != PlayResult::Played) {
            report(files[i], result);
            allPlayed = false;
        }
        if (!channel.isEmpty())
            waitForSilence(); // one after the other: the next would cut this one off
    }
    // Without a channel, up to four sounds may still be going when the loop ends. Returning now
    // would destroy the player under them.
    waitForSilence();
    return allPlayed ? 0 : 1;
}
