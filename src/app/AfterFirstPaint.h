#pragma once
// Work that may wait until a window has been painted for the first time:
// what the first paint needed and no later one needs whole.

#include <QWidget>

#include <functional>

namespace yoruka::app {

// Calls done once, from the event loop, after the next paint event of widget
// (its first, before it has been shown) has been handled. Nothing is called
// if the widget goes before that.
void afterFirstPaint(QWidget &widget, std::function<void()> done);

} // namespace yoruka::app
