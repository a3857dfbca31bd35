#pragma once
// Builds the strip a stop name should produce, cell by cell, from dot patterns
// made by a sampler of its own, so tests compare the whole picture.

#include "color/BgrColor.h"
#include "widgets/DotGlyphSampler.h"
#include "widgets/DotPattern.h"
#include "widgets/StopNameDisplay.h"

#include <QImage>
#include <gtest/gtest.h>

namespace yoruka::widgets::testing {

struct ExpectedCell
{
    int x;
    DotGlyphKey key;
    quint32 color; // 0x00BBGGRR
};

class ExpectedStrip
{
public:
    ExpectedStrip(int width, quint32 back) : m_image(width, 56, QImage::Format_RGB32)
    {
        m_image.fill(yoruka::color::rgbFromBgr(back));
    }

    ExpectedStrip &cell(int x, const QString &piece, quint32 color, DotFace face = DotFace::Gothic, bool bold = false,
                        int pixelSize = kDotFontPixels, int penY = 0)
    {
        paintDots(m_image, x, 0, m_sampler.pattern({piece, face, bold, pixelSize, penY}),
                  yoruka::color::rgbFromBgr(color));
        return *this;
    }

    const QImage &image() const { return m_image; }

private:
    QImage m_image;
    DotGlyphSampler m_sampler;
};

// Records the names the control reports as changed.
class PropertyChanges
{
public:
    explicit PropertyChanges(StopNameDisplay &control)
    {
        QObject::connect(&control, &StopNameDisplay::propertyChanged, &m_context,
                         [this](const QString &name) { names << name; });
    }
    QStringList names;

private:
    QObject m_context; // disconnects when the recorder goes
};

// Points at the first differing pixel, which says more than "images differ".
inline ::testing::AssertionResult sameStrip(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " instead of "
                                             << expected.width() << "x" << expected.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << actual.pixel(x, y) << " instead of " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace yoruka::widgets::testing
