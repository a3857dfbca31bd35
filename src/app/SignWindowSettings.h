#pragma once
// Keeps the destination signs window as our own settings say: the signs
// chosen, their arrangement and how their texts move, each change at once;
// and its place: wherever the user drags it is kept in the settings and taken
// again at the next start while a screen still shows it (signWindowPlace),
// else the default place.

#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

#include "signs/SignGeometry.h"
#include "signs/SignTimeline.h"

namespace yoruka::settings {
class ExtraSettings;
}

namespace yoruka::app {

class SignWindow;

// The settings as the signs take them.
signs::SignTimings signTimings(const settings::ExtraSettings &extra);
std::vector<signs::SignKind> shownSignKinds(const settings::ExtraSettings &extra);

class SignWindowSettings : public QObject
{
    Q_OBJECT
public:
    // Both must outlive this.
    SignWindowSettings(SignWindow &window, settings::ExtraSettings &extra, QObject *parent = nullptr);

    // Where the window goes without a place of the user's, or when that one
    // is off every screen; places the window.
    void setDefaultPlace(QPoint topLeft);

private:
    void follow();
    void place();

    SignWindow &m_window;
    settings::ExtraSettings &m_extra;
    QPoint m_defaultPlace;
    std::optional<QPoint> m_placedFrom; // the saved place the window was last put by
};

} // namespace yoruka::app
