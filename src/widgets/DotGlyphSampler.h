#pragma once
// Prints a character on the 18 × 18 work surface (black on white, no smoothing)
// and samples it into dots, remembering every pattern it has made: a name shown
// again costs no font rasterisation.

#include "widgets/DotPattern.h"
#include "widgets/StopNameFaces.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace yoruka::widgets {

// 14 pt and 14.25 pt both come out as 19 pixels at 96 dots per inch, 12 pt as 16.
inline constexpr int kDotFontPixels = 19;
inline constexpr int kDotSmallFontPixels = 16;

struct DotGlyphKey
{
    QString piece;
    DotFace face = DotFace::Gothic;
    bool bold = false;
    int pixelSize = kDotFontPixels;
    int penY = 0; // top of the printed text on the work surface

    bool operator==(const DotGlyphKey &) const = default;
};

size_t qHash(const DotGlyphKey &key, size_t seed = 0) noexcept;

class DotGlyphSampler
{
public:
    DotGlyphSampler();

    // The dots of the piece printed at (0, penY); cached after the first call.
    const DotPattern &pattern(const DotGlyphKey &key);

    // The work surface as last printed (white when nothing was printed yet).
    const QImage &workSurface() const { return m_work; }

    // Patterns made so far (each one meant one font rasterisation).
    qsizetype rasterisedCount() const { return m_cache.size(); }

private:
    void print(const DotGlyphKey &key);

    QImage m_work;
    QHash<DotGlyphKey, DotPattern> m_cache;
};

} // namespace yoruka::widgets
