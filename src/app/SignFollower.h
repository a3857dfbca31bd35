#pragma once
// Keeps the destination signs window with the trip: the route's signs read
// when a route is set, the face of the stop shown at every stop display,
// 回送 while the display is cleared. The window shows when the route has a
// signs file, or always when chosen.

#include "signs/RouteSigns.h"

#include <QString>

#include <functional>

namespace yoruka::board {
struct FareBoardState;
}

namespace yoruka::app {

class SignWindow;

class SignFollower
{
public:
    // window gives the window, made when it is first asked for: not before
    // the signs are first wanted. alwaysShown: the window shows even for a
    // route without a signs file. showWindows false keeps it hidden whatever
    // the route (tests without a screen).
    SignFollower(std::function<SignWindow &()> window, bool alwaysShown, bool showWindows);

    // A stop display (or a reset's notice, or the display cleared) has just
    // put text up; state is the board's after it.
    void follow(const board::FareBoardState &state, const QString &fareFolder, bool displayCleared);

    // Changes whether a route without a signs file shows the window (from the
    // next follow() on).
    void setAlwaysShown(bool shown) { m_alwaysShown = shown; }

    // Whether the window is meant to be on screen.
    bool wanted() const { return m_wanted; }
    const signs::RouteSigns &routeSigns() const { return m_signs; }

private:
    std::function<SignWindow &()> m_window;
    bool m_windowAsked = false;
    bool m_alwaysShown;
    bool m_showWindows;
    bool m_wanted = false;
    QString m_routeKey;
    signs::RouteSigns m_signs;
};

} // namespace yoruka::app
