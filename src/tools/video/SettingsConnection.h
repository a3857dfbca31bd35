#pragma once
// The connection point between trips and the program's settings file.

#include <QString>

namespace yoruka::app {
class PanelSession;
}

namespace yoruka::video {

enum class SettingsLoad { Loaded, Failed };

// Reads `file` into the running session's options, as the start-up does,
// without ever writing it. `message` says why when it is not Loaded (empty
// when the program has shown its own message).
SettingsLoad loadTripSettings(app::PanelSession &session, const QString &file, QString &message);

} // namespace yoruka::video
