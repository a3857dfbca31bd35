#pragma once
// Colours travel through the panel as 0x00BBGGRR values (red in the low byte).

#include <QColor>
#include <QtGlobal>

namespace yoruka::color {

inline QColor qColorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The same as an opaque QRgb, for painting into images.
constexpr QRgb rgbFromBgr(quint32 bgr)
{
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 bgrFromQColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace yoruka::color
