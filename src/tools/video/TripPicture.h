#pragma once
// One picture of the trip: the fare panel's client area, and with the control
// panel the console to its right, top-aligned on black, as a person filming
// both would frame them. Sizes are made even for the video's colour planes.

#include <QImage>

class QWidget;

namespace yoruka::video {

class TripPicture
{
public:
    // `controlPanel` null: the fare panel alone. `moving` is the one part of
    // the fare panel that changes while only time moves (the stop name).
    TripPicture(QWidget &farePanel, QWidget *controlPanel, QWidget *moving = nullptr);

    // The natural size of the picture, both sides even.
    QSize size() const { return m_image.size(); }

    // Draws the windows as they are now; the image is reused from call to
    // call. `onlyTimeMoved`: since the last draw only the moving part may
    // have changed, and only it is drawn again.
    const QImage &draw(bool onlyTimeMoved = false);
    // False when the last draw gave the same picture as the one before.
    bool changed() const { return m_changed; }

private:
    QWidget &m_farePanel;
    QWidget *m_controlPanel;
    QRegion m_moving; // in the fare panel's coordinates
    bool m_drawn = false;
    bool m_changed = true;
    QImage m_movingBefore;
    QImage m_image;
};

} // namespace yoruka::video
