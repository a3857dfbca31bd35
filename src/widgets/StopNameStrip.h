#pragma once
// The strip of the stop-name display: one image holding the dots of the whole
// name, shown through a window as wide as the frame at the strip's left
// position. Scrolling only changes that position, so a frame of a scrolling
// name costs one blit of the visible part, never a redraw of its dots; and the
// window keeps its place, so Qt has no sibling overlaps to work out per frame.

#include "widgets/DotPattern.h"

#include <QImage>
#include <QList>
#include <QWidget>

namespace yoruka::widgets {

class StopNameStrip : public QWidget
{
    Q_OBJECT
public:
    explicit StopNameStrip(QWidget *parent = nullptr);

    // Changes the strip's width; the new image shows only the background.
    void setStripWidth(int width);
    int stripWidth() const { return m_image.width(); }

    // The strip's left edge relative to the frame.
    int left() const { return m_left; }
    void setLeft(int left);
    // The same, painted before it returns.
    void setLeftNow(int left);

    QRgb background() const { return m_background; }
    // Sets the background and erases the strip to it.
    void setBackground(QRgb color);
    void clear();

    // The strip's pixels; call update() after drawing into them.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

    // One character cell painted onto the strip, kept so that the strip can be
    // drawn again at another dot pitch.
    struct Cell
    {
        QPoint at; // its top-left corner on the strip
        DotPattern pattern;
        QRgb color = 0;
    };
    // Paints the cell's dots into the image and keeps it; call update() after.
    void paintCell(int x, int y, const DotPattern &pattern, QRgb color);
    // The cells painted since the strip was last erased, in painting order.
    const QList<Cell> &cells() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QList<Cell> m_cells;
    QRgb m_background;
    int m_left = 0;
};

} // namespace yoruka::widgets
