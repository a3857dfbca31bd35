/*
 * Joins a destination sign in a band at the top with the fare panel's picture below it, in one
 * frame image kept from call to call. follow builds a new face and layout from the board's state;
 * compose asks that layout for its position at the elapsed time and redraws only what differs. The
 * two meet in m_layout, m_faceChanged and m_sinceUnset, so follow needs no clock.
 */
#include "tools/video/TripSigns.h"

#include "signs/SignGeometry.h"
#include "tools/video/TripPicture.h"

#include <QPainter>

namespace yoruka::video {
namespace {

const signs::SignGeometry &front()
{
    return signs::signGeometry(signs::SignKind::Front);
}

// The gap scaled to the pitch, to the nearest pixel: pitch 3 gives 25 / 3 = 8, pitch 4 gives 33 /
// 3 = 11.
int gapAt(int pitch)
{
    return (TripSigns::kGap * pitch + 1) / 3;
}

} // namespace

TripSigns::TripSigns(int pitch, const signs::SignTimings &timings) : m_pitch(std::max(1, pitch)), m_timings(timings) {}

int TripSigns::bandHeight(int pitch)
{
    // Rounded up to an even number, so that an even picture height plus the band stays even.
    return (front().size.height() * pitch + 2 * gapAt(pitch) + 1) / 2 * 2;
}

int TripSigns::pitchFor(QSize frame, QSize natural)
{
    // A larger pitch makes the band taller and leaves the panel less room, so both are tested at
    // the same pitch. The 3 after the loop is returned untested.
    for (int pitch = 16; pitch > 3; --pitch) {
        const QSize below(frame.width(), frame.height() - bandHeight(pitch));
        if (front().size.width() * pitch <= frame.width() && TripPicture::dotPitchFor(below, natural) >= pitch)
            return pitch;
    }
    return 3;
}

void TripSigns::follow(const board::FareBoardState &state, const QString &fareFolder, bool displayCleared)
{
    const QString key = fareFolder + u'\n' + state.RouteDigits + u'\n' + QString::number(state.RowCount);
    if (key != m_routeKey) {
        m_routeKey = key;
        m_signs = signs::routeSigns(fareFolder, state);
    }
    const signs::SignFace face = signs::boardSignFace(m_signs.contents, state, displayCleared);
    m_layout = std::make_unique<signs::SignLayout>(front(), face, m_signs.contents, m_fonts, m_timings);
    m_faceChanged = true;
    m_sinceUnset = true;
}

const QImage &TripSigns::compose(const QImage &panel, QRect panelChanged, qint64 nowMs, QSize frame)
{
    const int band = bandHeight(m_pitch);
    const bool fresh = m_image.size() != frame;
    if (fresh) {
        m_image = QImage(frame, QImage::Format_RGB32);
        m_image.fill(Qt::black);
    }
    m_changed = {};
    const QPoint panelAt((frame.width() - panel.width()) / 2, band + (frame.height() - band - panel.height()) / 2);
    // A new image holds no panel yet, so all of it is copied whatever panelChanged says.
    const QRect panelPart = fresh ? panel.rect() : panelChanged;
    if (!panelPart.isEmpty()) {
        QPainter painter(&m_image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(panelAt + panelPart.topLeft(), panel, panelPart);
        m_changed = panelPart.translated(panelAt);
    }
    if (!m_layout)
        return m_image;
    // The first frame composed after follow is time zero of the new face's scroll.
    if (m_sinceUnset) {
        m_faceSince = nowMs;
        m_sinceUnset = false;
    }
    const signs::SignFrame at = m_layout->frameAt(nowMs - m_faceSince);
    if (fresh || m_faceChanged || !m_frame || *m_frame != at) {
        m_frame = at;
        m_faceChanged = false;
        if (m_native.size() != front().size)
            m_native = QImage(front().size, QImage::Format_RGB32);
        m_layout->drawInto(m_native, at);
        const int dot = m_pitch - std::max(1, m_pitch / 3);
        // Into the same picture every time: a scrolling line changes almost every frame.
        signs::enlargeSignInto(m_native, m_pitch, dot, m_enlarged);
        const QPoint signAt((frame.width() - m_enlarged.width()) / 2, (band - m_enlarged.height()) / 2);
        QPainter painter(&m_image);
        painter.drawImage(signAt, m_enlarged);
        m_changed = m_changed.united(QRect(signAt, m_enlarged.size()));
    }
    return m_image;
}

} // namespace yoruka::video
