#pragma once
// The built-in panel picture as drawn at build time (yoruka-panel-picture) and
// kept in the program's resources: start-up shows it without drawing it, and
// without loading the face its captions are printed in.

#include <QImage>

namespace yoruka::app {

// The stored pixels, read in place; drawn now if they are missing or of the
// wrong size.
QImage storedPanelPicture();

} // namespace yoruka::app
