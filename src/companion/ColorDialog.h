#pragma once
// Colour picker of the companion library.

#include <QColor>

#include <array>

class QWidget;

// Colours cross the boundary as 0x00BBGGRR (widgets/BgrColor.h converts them).
namespace yoruka::companion {

// The picker's own custom-colour slots; the 17th entry of the caller's table
// has no slot and is kept as it is.
inline constexpr int kColorDialogCustomSlots = 16;

// Modal colour picker starting from `colour`, with the custom colours of
// `custColors`. On confirm returns non-zero, `colour` holds the choice and
// `custColors` the custom colours as left in the dialog; on cancel returns 0
// and changes neither.
int Nr3ChooseColor(QWidget *owner, quint32 &colour, std::array<quint32, 17> &custColors);

} // namespace yoruka::companion
