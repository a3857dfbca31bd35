#pragma once
// The bus's front destination sign above the fare panel in a trip's frames:
// it follows the board stop by stop (the route's signs file, else its last
// stop), scrolls on the video's clock, and is drawn at the fare panel's dot
// pitch in a band of its own over the panel's picture.

#include "signs/RouteSigns.h"
#include "signs/SignFonts.h"
#include "signs/SignLayout.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <optional>

namespace yoruka::video {

class TripSigns
{
public:
    static constexpr int kGap = 8; // around the sign, in frame pixels at pitch 3

    // The sign's text moves with the timings (the user's own settings').
    explicit TripSigns(int pitch, const signs::SignTimings &timings = {});

    // The band's height at the pitch.
    static int bandHeight(int pitch);
    // The largest pitch (at least 3 when any fits) at which the band and a
    // panel picture of `natural` size at that pitch fit into `frame`.
    static int pitchFor(QSize frame, QSize natural);

    // The board has shown a stop (or cleared its display): the sign's face anew.
    void follow(const board::FareBoardState &state, const QString &fareFolder, bool displayCleared);

    // The frame: the band on top, the panel's picture below it (centred
    // across); changedArea the part that differs from the frame before.
    const QImage &compose(const QImage &panel, QRect panelChanged, qint64 nowMs, QSize frame);
    QRect changedArea() const { return m_changed; }

private:
    int m_pitch;
    signs::SignTimings m_timings;
    QString m_routeKey;
    signs::RouteSigns m_signs;
    signs::SignFonts m_fonts;
    std::unique_ptr<signs::SignLayout> m_layout;
    bool m_faceChanged = true;
    qint64 m_faceSince = 0;
    bool m_sinceUnset = true;
    std::optional<signs::SignFrame> m_frame;
    QImage m_native;
    QImage m_enlarged; // m_native at the video's dot pitch
    QImage m_image;
    QRect m_changed;
};

} // namespace yoruka::video
