/*
 * Wraps a normal scroll bar and mirrors values on the way in and out. With low 0 and high 100, a
 * value of 30 sits at bar position 70.
 */
#include "widgets/ReversedScrollBar.h"

#include <QScrollBar>

#include <algorithm>

namespace yoruka::widgets {

ReversedScrollBar::ReversedScrollBar(int high, int low, QWidget *parent)
    : QWidget(parent), m_high(high), m_low(low), m_bar(new QScrollBar(Qt::Horizontal, this))
{
    m_bar->setRange(low, high);
    m_bar->setSingleStep(1);
    // Ranges under 20 would divide to a page step of 0.
    m_bar->setPageStep(std::max(1, (high - low) / 20));
    // Set before the connection is made, so construction emits no valueChanged.
    m_bar->setValue(high); // the low value, at the right end
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) { emit valueChanged(mirrored(v)); });
}

int ReversedScrollBar::value() const
{
    return mirrored(m_bar->value());
}

void ReversedScrollBar::setValue(int value)
{
    m_bar->setValue(mirrored(std::clamp(value, m_low, m_high)));
}

void ReversedScrollBar::resizeEvent(QResizeEvent *)
{
    m_bar->setGeometry(rect());
}

} // namespace yoruka::widgets
