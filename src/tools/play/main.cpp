// yoruka-play: plays sound files the way the program does, and says why a
// file would not be heard (the program itself stays silent about it).
#include "clock/BlockingWait.h"
#include "commandline/CommandLine.h"
#include "files/MatchedFile.h"
#include "sound/LazyLibrary.h"
#include "sound/PlayResult.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundType.h"
#include "tools/shared/ToolStart.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace yoruka::sound;

namespace {

// The options of yoruka-play with their descriptions, and its help.
class PlayCommandLine : public yoruka::commandline::CommandLine
{
public:
    // playHelp() runs before the base class is constructed, so it has to be static and may not
    // touch the object. The texts are translated while the object is built, which is why it is
    // made only once the translator is in place.
    PlayCommandLine() : CommandLine(QStringLiteral("yoruka-play"), playHelp())
    {
        // An option with a third string takes a value, here --channel; --sync has none and is a
        // plain switch.
        addOptions({
            {QStringLiteral("channel"),
             QCoreApplication::translate("PlayTool", "play all files on this channel, one after the other\n"
                                                     "(default: the files go to S1, S2, S3, S4 and sound together,\n"
                                                     "four at a time)"),
             QStringLiteral("S1..S4")},
            {QStringLiteral("sync"),
             QCoreApplication::translate("PlayTool", "play each file synchronously, as the program's\n"
                                                     "synchronous option does")},
        });
    }

private:
    static yoruka::commandline::ProgramHelp playHelp()
    {
        yoruka::commandline::ProgramHelp help;
        help.usage = QCoreApplication::translate(
            "PlayTool", "Usage: yoruka-play [--channel S1|S2|S3|S4] [--sync] FILE [FILE ...]\n");
        help.description = QCoreApplication::translate(
            "PlayTool", "Plays WAV and standard MIDI files as the fare display program does and\n"
                        "returns when every sound has ended.\n");
        help.closing = QCoreApplication::translate(
            "PlayTool", "The type comes from the last three letters of the name (WAV or MID, any case).\n"
                        "For every file that would not be heard the reason is printed on stderr.\n"
                        "MIDI files use the SoundFont /usr/share/sounds/sf2/default-GM.sf2, or the one\n"
                        "named by YORUKA_SOUNDFONT.\n"
                        "\n"
                        "Exit status: 0 when every file played, 1 when any would not be heard,\n"
                        "2 on a wrong command line.\n");
        help.column = 20;
        return help;
    }
};

// Prints one line for a file that was not played. It starts from the general text for the result
// and replaces it when a closer look finds a more exact cause; if none is found, the general text
// stands.
void report(const QString &file, PlayResult result)
{
    QString reason = QCoreApplication::translate("PlayResult", describe(result));
    if (result == PlayResult::NoSuchFile || result == PlayResult::NotAFile || result == PlayResult::CannotRead) {
        // The player only says that the file was refused; the file says why.
        QFile opened;
        // The file is opened a second time only to learn its state. Should that succeed now, for
        // instance because the file has appeared in the meantime, the player's own reason is kept.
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
    // Each result is blamed on a library only if that library cannot be had. CannotDecode also
    // needs the name to be that of a WAV file, since sndFile() has no part in the reason for a
    // MIDI file. This comes after the file check so that a missing library has the last word.
    if (result == PlayResult::CannotDecode && soundTypeOf(file) == SoundType::Wave && !sndFile())
        reason = missing(sndFileSoname());
    else if (result == PlayResult::NoSoundFont && !fluidSynth())
        reason = missing(fluidSynthSoname());
    else if (result == PlayResult::NoAudioDevice && !sdl())
        reason = missing(sdlSoname());
    std::fprintf(stderr, "yoruka-play: %s: %s\n", qPrintable(file), qPrintable(reason));
}

// Plays the files in the order given and returns the exit status: 0 if each one was played, else
// 1. An empty channel means that the files are spread over the four channels. A file that fails is
// reported and the rest still get their turn.
int playFiles(const QStringList &files, const QString &channel, bool synchronous)
{
    SoundPlayer player;
    bool allPlayed = true;
    // Waits for the whole player, not for one channel: it returns when no channel is sounding any
    // more.
    auto waitForSilence = [&] { yoruka::clock::waitHoldingInputUntil([&] { return !player.isAnyPlaying(); }); };
    for (int i = 0; i < files.size(); ++i) {
        // Without a channel the files share out S1..S4; a fifth waits for the first four.
        QString target = channel;
        // Files 0 to 3 go to S1 to S4. At i = 4 the remainder is 0 again, so the loop waits until
        // all four are silent and then starts over at S1; without the wait file 4 would cut off
        // whatever S1 still plays.
        if (target.isEmpty()) {
            if (i > 0 && i % 4 == 0)
                waitForSilence();
            target = QStringLiteral("S%1").arg(i % 4 + 1);
        }
        // With synchronous set the call itself is asked to play the file through, so files spread
        // over the channels no longer sound together.
        const PlayResult result = player.tryPlaySound(files[i], target, synchronous, 0);
        if (result != PlayResult::Played) {
            report(files[i], result);
            allPlayed = false;
        }
        if (!channel.isEmpty())
            waitForSilence(); // one after the other: the next would cut this one off
    }
    // The player is local and is destroyed on return, so the sounds still running must end first.
    waitForSilence();
    return allPlayed ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace yoruka;
    return tools::runTool<QCoreApplication>(
        argc, argv, tools::ToolStart::WithSound, [](QCoreApplication &, const QStringList &arguments) {
            PlayCommandLine line;
            const QString channelNeeded = QCoreApplication::translate("PlayTool", "--channel needs S1, S2, S3 or S4");
            const commandline::ParsedLine parsed = line.read(arguments, -1);
            switch (parsed.request) {
            case commandline::LineRequest::MissingValue: // only --channel takes one
                return commandline::print(line.usageError(channelNeeded));
            case commandline::LineRequest::UnknownOption:
            case commandline::LineRequest::ExtraArgument:
                return commandline::print(
                    line.usageError(QCoreApplication::translate("PlayTool", "unknown option %1").arg(parsed.argument)));
            case commandline::LineRequest::Help:
            case commandline::LineRequest::Version:
                return commandline::print(line.answer(parsed));
            case commandline::LineRequest::Run:
                break;
            }
            const QCommandLineParser &parser = line.parser();
            // Each --channel on the line is checked, though only the last is used: "--channel S9
            // --channel S1" is refused because of S9. Nothing has been played by then.
            for (const QString &c : parser.values(QStringLiteral("channel"))) {
                if (SoundPlayer::channelIndex(c) < 0)
                    return commandline::print(line.usageError(channelNeeded));
            }
            const QStringList files = parser.positionalArguments();
            if (files.isEmpty())
                return commandline::print(line.usageError({}));
            // The last channel given counts.
            return playFiles(files, parser.value(QStringLiteral("channel")), parser.isSet(QStringLiteral("sync")));
        });
}
