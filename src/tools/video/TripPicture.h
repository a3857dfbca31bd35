#pragma once
// One picture of the trip: the fare panel's client area, and with the control
// panel the console to its right, top-aligned on black, as a person filming
// both would frame them. Sizes are made even for the video's colour planes.
//
// Drawn at the windows' own size, or larger in a frame of a given size: then
// everything is drawn again at the frame's scale (the segments and text as
// shapes, the stop name's dots as squares of whole pixels), never enlarged
// from the small picture, so nothing blurs.

#include <QImage>

class QWidget;

namespace yoruka::app {
class FarePanelWindow;
}

namespace yoruka::video {

class TripPicture
{
public:
    // At the windows' own size. `controlPanel` null: the fare panel alone.
    // `moving` is the one part of the fare panel that changes while only time
    // moves (the stop name).
    TripPicture(QWidget &farePanel, QWidget *controlPanel, QWidget *moving = nullptr);
    // Centred in a frame of `frame` pixels, at the scale where the stop name's
    // dots lie `pitch` pixels apart (3 is the windows' own size).
    TripPicture(app::FarePanelWindow &farePanel, QWidget *controlPanel, QSize frame, int pitch);

    // The windows' own size, both sides even.
    static QSize naturalSize(const QWidget &farePanel, const QWidget *controlPanel);
    // The largest dot pitch at which a picture of `natural` size fits into
    // `frame`; below 3 the picture is smaller than the windows.
    static int dotPitchFor(QSize frame, QSize natural);

    // The size of the picture, both sides even.
    QSize size() const { return m_image.size(); }

    // Draws the windows as they are now; the image is reused from call to
    // call. `onlyTimeMoved`: since the last draw only the moving part may
    // have changed, and only it is drawn again.
    const QImage &draw(bool onlyTimeMoved = false);
    // False when the last draw gave the same picture as the one before.
    bool changed() const { return !m_changedArea.isEmpty(); }
    // The part of the picture the last draw changed: the whole picture, the
    // rows of the moving part that differ, or nothing.
    QRect changedArea() const { return m_changedArea; }

private:
    QRect drawMoving();
    void drawScaled();
    const QImage &scaledPanelPicture();

    QWidget &m_farePanel;
    QWidget *m_controlPanel;
    app::FarePanelWindow *m_form = nullptr; // set when drawn at a scale
    int m_pitch = 3;
    QPoint m_origin;          // the fare panel's top-left corner in the frame
    QRect m_moving;           // in the picture's coordinates
    qint64 m_pictureKey = -1; // the panel picture m_scaledPicture was made from
    QImage m_scaledPicture;
    bool m_drawn = false;
    QRect m_changedArea;
    QImage m_movingBefore;
    QImage m_image;
};

} // namespace yoruka::video
