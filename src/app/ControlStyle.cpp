#include "app/ControlStyle.h"

#include <QLabel>

namespace yoruka::app {

QPalette blackPalette()
{
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    return pal;
}

QFont smallFont(int pointSize, bool bold)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    // Captions and digits need no OpenType shaping; the face's own advances
    // place them exactly as shaping does, for less work on every caption drawn.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    // Half the brightness: white text becomes the grey of the locked toggle.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(200));
    // No light etched copy behind disabled text: on the black panel it would
    // shine brighter than the enabled text.
    pal.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    widget->setPalette(pal);
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, const QColor &colour,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    setTextColour(label, colour);
    label->setFont(smallFont(9));
    return label;
}

} // namespace yoruka::app
