// yoruka-chime: writes the sample route's two pre-announcement chimes into a folder.
#include "commandline/CommandLine.h"
#include "sound/ChimeSynth.h"
#include "tools/shared/ToolStart.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// The second write runs only when the first succeeded, so `error` belongs to the write that
// failed. When chime2.wav fails, nothing here takes chime1.wav away again.
int writeChimes(const QString &target)
{
    const QDir folder(target);
    // One rate goes to both rendering and writing; if the two differed, the chime would play at
    // the wrong speed and pitch.
    constexpr int kRate = 48000;
    using namespace yoruka::sound;
    QString error;
    const bool ok = writeChimeWav(folder.filePath(QStringLiteral("chime1.wav")),
                                  renderChime(twoToneChime(), 1.2, kRate), kRate, &error)
                    && writeChimeWav(folder.filePath(QStringLiteral("chime2.wav")),
                                     renderChime(threeToneChime(), 1.0, kRate), kRate, &error);
    if (!ok) {
        std::fprintf(stderr, "yoruka-chime: cannot write: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace yoruka;
    return tools::runTool<QCoreApplication>(
        argc, argv, tools::ToolStart::Headless, [](QCoreApplication &, const QStringList &arguments) {
            commandline::ProgramHelp help;
            help.usage = QCoreApplication::translate("ChimeTool", "Usage: yoruka-chime FOLDER\n");
            help.description = QCoreApplication::translate(
                "ChimeTool", "Writes the sample route's two pre-announcement chimes into FOLDER.\n");
            commandline::CommandLine line(QStringLiteral("yoruka-chime"), help);
            line.addArgument(QStringLiteral("FOLDER"),
                             QCoreApplication::translate("ChimeTool", "where chime1.wav and chime2.wav are written"));
            // When reading the line already produced an answer, it is printed and no file is
            // written. The first() below needs at least one positional argument, so this step has
            // to stay ahead of it.
            if (const auto answer = line.readOrAnswer(arguments))
                return commandline::print(*answer);
            return writeChimes(line.parser().positionalArguments().first());
        });
}
