/*
 * Carries the settings into the signs window and the place it is dragged to back into the
 * settings. Each change of the settings runs follow(), which hands over all values again and
 * relies on the window to ignore equal ones. m_placedFrom tells a newly read place from one a drag
 * has just stored.
 */
#include "app/SignWindowSettings.h"

#include "app/SignWindow.h"
#include "app/SignWindowPlace.h"
#include "settings/ExtraSettings.h"

#include <QGuiApplication>
#include <QScreen>

namespace yoruka::app {

// Without the keys the signs move as they always did.
static_assert(signs::SignTimings{}.scrollDotsPerSecond == settings::ExtraSettings::kDefaultScrollDotsPerSecond);
static_assert(signs::SignTimings{}.holdMs == settings::ExtraSettings::kDefaultHoldMs);
static_assert(signs::SignTimings{}.pageMs == settings::ExtraSettings::kDefaultPageMs);
static_assert(!signs::SignTimings{}.alternateVia);

signs::SignTimings signTimings(const settings::ExtraSettings &extra)
{
    signs::SignTimings timings;
    timings.scrollDotsPerSecond = extra.scrollDotsPerSecond();
    timings.holdMs = extra.holdMs();
    timings.pageMs = extra.pageMs();
    timings.alternateVia = extra.sideAlternatesVia();
    return timings;
}

std::vector<signs::SignKind> shownSignKinds(const settings::ExtraSettings &extra)
{
    std::vector<signs::SignKind> kinds;
    // Names that give no kind are skipped; if none is left, the empty list makes setChoice() show
    // all signs.
    for (const QString &name : extra.shownSigns())
        if (const std::optional<signs::SignKind> kind = signs::signKindNamed(name))
            kinds.push_back(*kind);
    return kinds;
}

SignWindowSettings::SignWindowSettings(SignWindow &window, settings::ExtraSettings &extra, QObject *parent)
    : QObject(parent), m_window(window), m_extra(extra)
{
    connect(&m_extra, &settings::ExtraSettings::changed, this, &SignWindowSettings::follow);
    connect(&m_window, &SignWindow::draggedTo, this, [this](QPoint at) {
        // The window is there already: the place saved is no place to go to.
        m_placedFrom = at;
        // m_placedFrom has to be set before this, as a change signalled from here runs follow(),
        // which would place the window again in mid-drag.
        m_extra.setSignWindowPosition(at);
    });
    // With no saved place both sides of the comparison in follow() are empty, so the window is not
    // placed until setDefaultPlace().
    follow();
}

void SignWindowSettings::setDefaultPlace(QPoint topLeft)
{
    m_defaultPlace = topLeft;
    place();
}

void SignWindowSettings::follow()
{
    // These three can resize the window, so they come before place(), which judges by its size.
    m_window.setChoice(shownSignKinds(m_extra));
    m_window.setArrangement(m_extra.signsSideBySide() ? SignArrangement::SideBySide : SignArrangement::Stacked);
    m_window.setTimings(signTimings(m_extra));
    // A place read anew (another settings file) is taken; the one just
    // dragged to is where the window is.
    if (m_extra.signWindowPosition() != m_placedFrom)
        place();
}

void SignWindowSettings::place()
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    m_placedFrom = m_extra.signWindowPosition();
    m_window.placeAt(signWindowPlace(m_placedFrom, m_window.size(), screens, m_defaultPlace));
}

} // namespace yoruka::app
