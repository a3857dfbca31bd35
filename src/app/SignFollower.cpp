#include "app/SignFollower.h"

#include "app/SignWindow.h"
#include "board/FareTable.h"

namespace yoruka::app {

SignFollower::SignFollower(std::function<SignWindow &()> window, bool alwaysShown, bool showWindows)
    : m_window(std::move(window)), m_alwaysShown(alwaysShown), m_showWindows(showWindows)
{}

void SignFollower::follow(const board::FareBoardState &state, const QString &fareFolder, bool displayCleared)
{
    // A route set again (another one, or the same one read anew) reads its signs again.
    const QString key = fareFolder + u'\n' + state.RouteDigits + u'\n' + QString::number(state.RowCount) + u'\n'
                        + QString::number(state.SectionNumber)
                        + (state.RowCount > 0 ? state.table.row(state.RowCount).StopName : QString());
    if (key != m_routeKey) {
        m_routeKey = key;
        m_signs = signs::routeSigns(fareFolder, state);
    }
    m_wanted = state.RowCount > 0 && (m_alwaysShown || m_signs.fromFile);
    if (!m_wanted) {
        // A window never asked for has nothing to hide.
        if (m_windowAsked)
            m_window().hide();
        return;
    }
    m_windowAsked = true;
    SignWindow &window = m_window();
    window.showFace(m_signs.contents, signs::boardSignFace(m_signs.contents, state, displayCleared));
    if (m_showWindows && !window.isVisible())
        window.show();
}

} // namespace yoruka::app
