#include "app/ProgramCommandLine.h"

#include <QtGlobal>

namespace yoruka::app {

ProgramRequest programRequest(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return ProgramRequest::Help;
        if (arg == QLatin1String("--version"))
            return ProgramRequest::Version;
    }
    return ProgramRequest::Run;
}

QString programUsage()
{
    return QStringLiteral("Usage: yoruka [--help] [--version] [Qt options]\n"
                          "\n"
                          "Simulates the fare display unit (運賃表示器) of a Japanese route bus and the\n"
                          "driver's control panel (集中操作盤) that runs it. The fare panel opens at the\n"
                          "screen's top-left, the control panel at its bottom-right. Enter a route (系統)\n"
                          "and a section (区間), press リセット, then step with データ送り and データ戻し.\n"
                          "\n"
                          "A route's fares are read from ROUTE.hy3 and its announcements from\n"
                          "ROUTEtp.csv, in the folders named in the options (設定...). An empty folder\n"
                          "means the folder the program was started in; started from the desktop's\n"
                          "menu, that is the installed sample folder share/yoruka/examples (route 12).\n"
                          "\n"
                          "  --help     show this text\n"
                          "  --version  show the version\n"
                          "\n"
                          "Environment:\n"
                          "  QT_QPA_PLATFORM   window system interface; when unset, xcb (X11, or XWayland\n"
                          "                    on a Wayland desktop), since the program places and drags\n"
                          "                    its own windows\n"
                          "  YORUKA_SOUNDFONT  SoundFont for MIDI sounds (default\n"
                          "                    /usr/share/sounds/sf2/default-GM.sf2)\n"
                          "  SDL_AUDIODRIVER   SDL's audio output (pipewire, pulseaudio, alsa, ...)\n"
                          "\n"
                          "Exit status: 0 when the end was confirmed (ヨルカを終了しますか？ answered\n"
                          "はい). Without a usable display Qt stops the program with a message.\n");
}

QString programVersion()
{
    return QStringLiteral("yoruka " YORUKA_VERSION "\n");
}

void preferX11Platform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace yoruka::app
