#include "tools/video/SettingsConnection.h"

#include "app/PanelSession.h"
#include "app/PanelSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace yoruka::video {

SettingsLoad loadTripSettings(app::PanelSession &session, const QString &file, QString &message)
{
    // Asked for by name, a missing file is a failure too.
    if (!QFileInfo::exists(file)) {
        message = QCoreApplication::translate("VideoTool", "--settings: no such file: %1").arg(file);
        return SettingsLoad::Failed;
    }
    return app::PanelSettings(session).loadReadOnly(file).ok() ? SettingsLoad::Loaded : SettingsLoad::Failed;
}

} // namespace yoruka::video
