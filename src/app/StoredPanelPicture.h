#pragma once
// The built-in panel picture as drawn at build time (yoruka-panel-picture) and
// kept in the program's resources: start-up shows it without drawing it, and
// without loading the face its captions are printed in.

#include <QImage>

namespace yoruka::app {

// The stored pixels, read in place; drawn now if they are missing or of the
// wrong size.
QImage storedPanelPicture();

// Gives the memory of the stored pixels back to the system, once the first
// paint has drawn them: they are the program file's own pages, which the
// next paint reads again from it, and then only the rows it draws.
void releaseStoredPanelPicture();

} // namespace yoruka::app
