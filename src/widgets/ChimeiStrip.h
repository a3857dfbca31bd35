#pragma once
// The strip of the stop-name display: one image holding the dots of the whole
// name, shown by a child widget of the frame that is moved to scroll. Moving an
// opaque child lets Qt shift the pixels already on screen, so a scrolling name
// costs a blit per frame, not a redraw of its dots.

#include <QImage>
#include <QWidget>

namespace yoruka::widgets {

class ChimeiStrip : public QWidget
{
    Q_OBJECT
public:
    explicit ChimeiStrip(QWidget *parent = nullptr);

    // Changes the strip's width; the new image shows only the background.
    void setStripWidth(int width);
    int stripWidth() const { return m_image.width(); }

    QRgb background() const { return m_background; }
    // Sets the background and erases the strip to it.
    void setBackground(QRgb color);
    void clear();

    // The strip's pixels; call update() after drawing into them.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QRgb m_background;
};

} // namespace yoruka::widgets
