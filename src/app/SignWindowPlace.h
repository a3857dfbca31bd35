#pragma once
// Where the destination signs window starts: where the user last put it,
// unless no screen shows enough of it there to take hold of, then where the
// program puts it by default.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace yoruka::app {

// The piece of a window that must lie on one screen for it to count as shown.
inline constexpr QSize kGraspableSize{32, 16};

QPoint signWindowPlace(std::optional<QPoint> saved, QSize window, const QList<QRect> &screens, QPoint fallback);

} // namespace yoruka::app
