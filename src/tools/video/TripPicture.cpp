#include "tools/video/TripPicture.h"

#include "app/FarePanelWindow.h"
#include "panel/BuiltInPanelPicture.h"
#include "widgets/StopNameDisplay.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace yoruka::video {

namespace {

constexpr int kNaturalPitch = 3; // the stop name's dot pitch in the windows

int even(int n)
{
    return n + (n & 1);
}

// Pixels of `n` window pixels at the pitch.
int scaled(int n, int pitch)
{
    return (n * pitch + kNaturalPitch / 2) / kNaturalPitch;
}

} // namespace

QSize TripPicture::naturalSize(const QWidget &farePanel, const QWidget *controlPanel)
{
    QSize size = farePanel.size();
    if (controlPanel)
        size = QSize(size.width() + controlPanel->width(), std::max(size.height(), controlPanel->height()));
    return QSize(even(size.width()), even(size.height()));
}

int TripPicture::dotPitchFor(QSize frame, QSize natural)
{
    if (natural.isEmpty())
        return kNaturalPitch;
    int pitch = std::max(1, std::min(frame.width() * kNaturalPitch / natural.width(),
                                     frame.height() * kNaturalPitch / natural.height()));
    // The division rounds down, but the picture's odd last pixel may not fit.
    while (pitch > 1
           && (scaled(natural.width(), pitch) > frame.width() || scaled(natural.height(), pitch) > frame.height()))
        --pitch;
    return pitch;
}

TripPicture::TripPicture(QWidget &farePanel, QWidget *controlPanel, QWidget *moving)
    : m_farePanel(farePanel), m_controlPanel(controlPanel)
{
    if (moving)
        m_moving = QRect(moving->mapTo(&farePanel, QPoint(0, 0)), moving->size());
    m_image = QImage(naturalSize(farePanel, controlPanel), QImage::Format_RGB32);
    m_image.fill(Qt::black);
}

TripPicture::TripPicture(app::FarePanelWindow &farePanel, QWidget *controlPanel, QSize frame, int pitch)
    : m_farePanel(farePanel), m_controlPanel(controlPanel), m_form(&farePanel), m_pitch(std::max(pitch, 1))
{
    m_image = QImage(even(frame.width()), even(frame.height()), QImage::Format_RGB32);
    m_image.fill(Qt::black);
    QSize natural = farePanel.size();
    if (controlPanel)
        natural = QSize(natural.width() + controlPanel->width(), std::max(natural.height(), controlPanel->height()));
    const QSize shown(scaled(natural.width(), m_pitch), scaled(natural.height(), m_pitch));
    m_origin = QPoint(std::max(0, (m_image.width() - shown.width()) / 2),
                      std::max(0, (m_image.height() - shown.height()) / 2));
    const widgets::StopNameDisplay *chimei = farePanel.stopNameDisplay();
    const QPoint at = chimei->mapTo(&farePanel, QPoint(0, 0));
    m_moving = QRect(m_origin + QPoint(scaled(at.x(), m_pitch), scaled(at.y(), m_pitch)),
                     widgets::StopNameDisplay::sizeAtPitch(m_pitch))
                   .intersected(m_image.rect());
}

const QImage &TripPicture::draw(bool onlyTimeMoved)
{
    if (onlyTimeMoved && m_drawn && !m_moving.isEmpty()) {
        m_changedArea = drawMoving();
        return m_image;
    }
    m_drawn = true;
    m_changedArea = m_image.rect();
    if (m_form) {
        drawScaled();
        return m_image;
    }
    // Only what the windows cover is drawn again: the black margins stay.
    m_farePanel.render(&m_image, QPoint(0, 0));
    if (m_controlPanel)
        m_controlPanel->render(&m_image, QPoint(m_farePanel.width(), 0));
    return m_image;
}

// Draws the moving part again; gives the rows of it that changed.
QRect TripPicture::drawMoving()
{
    const QRect &part = m_moving;
    // The part as it was, in an image kept from frame to frame.
    if (m_movingBefore.size() != part.size())
        m_movingBefore = QImage(part.size(), m_image.format());
    const std::size_t rowBytes = std::size_t(4 * part.width());
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(m_movingBefore.scanLine(y), m_image.constScanLine(part.y() + y) + 4 * part.x(), rowBytes);
    if (m_form)
        m_form->stopNameDisplay()->paintAtPitch(m_image, part.topLeft(), m_pitch);
    else
        m_farePanel.render(&m_image, part.topLeft(), QRegion(part));
    const auto differs = [&](int y) {
        return std::memcmp(m_movingBefore.constScanLine(y), m_image.constScanLine(part.y() + y) + 4 * part.x(),
                           rowBytes)
               != 0;
    };
    int first = 0;
    while (first < part.height() && !differs(first))
        ++first;
    if (first == part.height())
        return QRect();
    int last = part.height() - 1;
    while (last > first && !differs(last))
        --last;
    return QRect(part.x(), part.y() + first, part.width(), last - first + 1);
}

// The panel's picture at the frame's scale: the built-in one drawn again at
// it, a picture from a file enlarged smoothly (it is a photograph or a
// drawing of its own, with no dots to keep).
const QImage &TripPicture::scaledPanelPicture()
{
    const QImage picture = m_form->picture();
    if (picture.cacheKey() == m_pictureKey)
        return m_scaledPicture;
    m_pictureKey = picture.cacheKey();
    const qreal scale = qreal(m_pitch) / kNaturalPitch;
    if (picture.isNull())
        m_scaledPicture = QImage();
    else if (picture == panel::builtInPanelPicture())
        m_scaledPicture = panel::builtInPanelPicture(scale);
    else
        m_scaledPicture = picture.scaled(scaled(picture.width(), m_pitch), scaled(picture.height(), m_pitch),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaledPicture;
}

void TripPicture::drawScaled()
{
    const qreal scale = qreal(m_pitch) / kNaturalPitch;
    const QImage &picture = scaledPanelPicture();
    {
        QPainter p(&m_image);
        const QRect panel(m_origin, QSize(scaled(m_farePanel.width(), m_pitch), scaled(m_farePanel.height(), m_pitch)));
        p.setClipRect(panel);
        p.fillRect(panel, m_farePanel.palette().color(QPalette::Window));
        if (!picture.isNull())
            p.drawImage(m_origin, picture);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The fare panel's own drawing is only its picture: its controls are
        // drawn one by one at the scale, the stop name below.
        const QWidget *chimei = m_form->stopNameDisplay();
        for (QWidget *child : m_farePanel.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child == chimei || child->isHidden())
                continue;
            p.save();
            p.translate(m_origin);
            p.scale(scale, scale);
            p.translate(child->pos());
            child->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            p.restore();
        }
        if (m_controlPanel) {
            p.setClipping(false);
            p.translate(m_origin + QPoint(panel.width(), 0));
            p.scale(scale, scale);
            m_controlPanel->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    m_form->stopNameDisplay()->paintAtPitch(m_image, m_moving.topLeft(), m_pitch);
}

} // namespace yoruka::video
