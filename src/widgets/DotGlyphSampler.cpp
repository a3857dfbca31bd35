#include "widgets/DotGlyphSampler.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace yoruka::widgets {

size_t qHash(const DotGlyphKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.piece, int(key.face), key.bold, key.pixelSize, key.penY);
}

DotGlyphSampler::DotGlyphSampler() : m_work(kDotSamples, kDotSamples, QImage::Format_RGB32)
{
    m_work.fill(Qt::white);
}

const DotPattern &DotGlyphSampler::pattern(const DotGlyphKey &key)
{
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    print(key);
    return *m_cache.insert(key, sampleDots(m_work));
}

void DotGlyphSampler::print(const DotGlyphKey &key)
{
    m_work.fill(Qt::white);
    if (key.piece.isEmpty())
        return;
    QFont font(dotFaceFamily(key.face));
    font.setPixelSize(key.pixelSize);
    font.setBold(key.bold);
    // Smoothed edges would be grey, and only exactly black pixels become dots.
    font.setStyleStrategy(QFont::NoAntialias);

    QPainter painter(&m_work);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::black);
    painter.setFont(font);
    // The pen position is the top of the text; drawText wants the baseline.
    painter.drawText(QPoint(0, key.penY + QFontMetrics(font).ascent()), key.piece);
}

} // namespace yoruka::widgets
