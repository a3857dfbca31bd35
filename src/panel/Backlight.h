#pragma once
// The backlight's three states (0 OFF, 1 ON1, 2 ON2): which picture stands
// behind the fare panel and which colour the ticket-number labels take.

#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace yoruka::panel {

// The panel-picture and label-colour options, as the options dialog holds them.
struct BacklightOptions
{
    bool perState = false;                // "個別に設定する" rather than automatic
    std::array<bool, 3> userPanel{};      // the state's "ユーザーパネル" button selected
    std::array<QString, 3> panelPath;     // the user picture of OFF, ON1, ON2
    std::array<quint32, 3> labelColour{}; // the ticket-number colour of OFF, ON1, ON2, 0x00BBGGRR
};

enum class PictureSource {
    BuiltIn,   // the built-in picture of the state
    UserFile,  // load the user's picture file
    Unchanged, // the user's file is missing: keep what is shown, say nothing
};

struct BacklightPlan
{
    PictureSource source = PictureSource::BuiltIn;
    QString path;
    quint32 labelColour = 0;
};

// What switching to state `index` does. `fileExists` answers whether a path
// names a normal file.
BacklightPlan planBacklight(int index, const BacklightOptions &options,
                            const std::function<bool(const QString &)> &fileExists);

// A picture file loaded, or the error number of the failure (0 on success):
// 53 the file is gone, 75 it cannot be read or is no regular file (a folder,
// FIFO or device is never opened), 57 an input/output error, 481 it is no
// valid picture.
struct PictureLoad
{
    QImage image;
    int errorNumber = 0;
};
PictureLoad loadPanelPicture(const QString &path);

// The text of the message box shown when a picture cannot be loaded.
QString pictureErrorMessage(int errorNumber);

} // namespace yoruka::panel
