#pragma once
// The built-in picture of the unit's front, drawn by code: the stop-name strip
// with the printed 次は, the grid of forty cells with their label strips and
// unlit segment fields, the caption 整理券／運賃 and the children's-fare note.

#include <QImage>

namespace yoruka::panel {

// 669 x 335 pixels; the fare panel shows its left 668 columns. At another
// scale the same drawing is made that many times larger (a video's frame).
QImage builtInPanelPicture(qreal scale = 1.0);

constexpr int kPanelPictureWidth = 669;
constexpr int kPanelPictureHeight = 335;

} // namespace yoruka::panel
