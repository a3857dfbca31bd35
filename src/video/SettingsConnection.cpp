#include "video/SettingsConnection.h"

namespace yoruka::video {

SettingsLoad loadTripSettings(app::Program &, const QString &, QString &message)
{
    // Reading settings files comes with the program's settings loader.
    message = QStringLiteral("--settings is not supported by this build");
    return SettingsLoad::NotSupported;
}

} // namespace yoruka::video
