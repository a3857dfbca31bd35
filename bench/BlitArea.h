#pragma once
// The floor of a scrolling figure: a bare window repainting one area at a
// frame rate, each time one blit of an image of the area's size.

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class BlitArea : public QWidget
{
public:
    BlitArea(QWidget *parent, const QRect &area, const QColor &fill)
        : QWidget(parent), m_image(area.size(), QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(fill);
        setGeometry(area);
    }

    // Repaints the area of the window every frameMs milliseconds from now on.
    static void repaintEvery(QWidget *window, const QRect &area, const QColor &fill, int frameMs)
    {
        auto *blit = new BlitArea(window, area, fill);
        auto *frames = new QTimer(window);
        frames->setTimerType(Qt::PreciseTimer);
        QObject::connect(frames, &QTimer::timeout, blit, [blit] { blit->repaint(); });
        frames->start(frameMs);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};
