#pragma once
// Small look helpers shared by the control panel's parts.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace yoruka::app {

// Black window and base, white text: the control panel's colours.
QPalette blackPalette();

// The interface font at a point size.
QFont smallFont(int pointSize, bool bold = false);

// Text of `colour` while enabled; dimmed, as on the locked keys, while disabled.
void setTextColour(QWidget *widget, const QColor &colour);

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, const QColor &colour,
                  Qt::Alignment alignment);

} // namespace yoruka::app
