#pragma once
// One sign showing one face: its texts set in the sign's fonts once, then
// drawn at any moment into a picture of the sign, one pixel per dot (black
// where a dot is dark).

#include "signs/DotGlyph.h"
#include "signs/SignContents.h"
#include "signs/SignGeometry.h"
#include "signs/SignTimeline.h"

#include <QImage>
#include <QRgb>

#include <vector>

namespace yoruka::signs {

class SignFonts;

// The colour of a lit text dot of a sign.
QRgb litColour(SignColours colours);

// Where each line stands at a moment; a picture is drawn again only when it changes.
struct SignFrame
{
    std::vector<LineFrame> lines;
    bool operator==(const SignFrame &) const = default;
};

class SignLayout
{
public:
    SignLayout(const SignGeometry &geometry, const SignFace &face, const SignContents &contents, SignFonts &fonts,
               const SignTimings &timings = {});

    const SignGeometry &geometry() const { return m_geometry; }
    bool isStill() const;
    SignFrame frameAt(qint64 ms) const;
    // The sign at the frame, size() of the geometry.
    QImage draw(const SignFrame &frame) const;
    void drawInto(QImage &picture, const SignFrame &frame) const;

private:
    struct Line
    {
        QRect area;
        std::vector<DotGlyph> pages;
        LineTimeline timeline;
    };
    void addLine(QRect area, std::vector<DotGlyph> pages, const SignTimings &timings);

    SignGeometry m_geometry;
    SignFace m_face;
    QRgb m_lit;
    QRgb m_boxBackground = 0;
    QRgb m_boxText = 0;
    bool m_box = false;
    DotGlyph m_number;
    std::vector<Line> m_lines;
};

// A sign as a screen shows it: each dot a square dotSize wide, pitch apart,
// dark dots in a dim grey.
QImage enlargeSign(const QImage &sign, int pitch, int dotSize);
// The same into `screen`, which keeps its memory from call to call.
void enlargeSignInto(const QImage &sign, int pitch, int dotSize, QImage &screen);

} // namespace yoruka::signs
