// The fare panel paints its picture behind the cells and labels: every pixel
// no child covers shows the picture's pixel at the same place, and where the
// picture ends the window's own colour.
#include "app/FarePanelWindow.h"

#include <QImage>
#include <QPalette>
#include <QRegion>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// Each pixel's colour says where it came from.
QImage positionPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)));
    }
    return picture;
}

struct Uncovered
{
    int checked = 0;
    int wrong = 0;
    QString firstWrong;
};

Uncovered compareUncovered(const app::FarePanelWindow &panel, const QImage &shown, const QImage &picture,
                           const QRegion &painted)
{
    const QRgb window = panel.palette().color(QPalette::Window).rgb();
    Uncovered result;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (panel.childAt(x, y) || !painted.contains(QPoint(x, y)))
                continue;
            ++result.checked;
            const QRgb expected = picture.rect().contains(x, y) ? picture.pixel(x, y) : window;
            if (shown.pixel(x, y) != expected && result.wrong++ == 0)
                result.firstWrong = QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    }
    return result;
}

} // namespace

TEST(Form1Picture, UncoveredPixelsShowThePictureOrTheWindowColour)
{
    struct Case
    {
        const char *what;
        QSize picture;
    };
    const Case cases[] = {
        {"a picture larger than the panel", {700, 360}},
        {"a picture smaller than the panel", {300, 120}},
        {"no picture", {0, 0}},
    };
    for (const Case &c : cases) {
        app::FarePanelWindow panel;
        const QImage picture = c.picture.isEmpty() ? QImage() : positionPicture(c.picture);
        panel.setPicture(picture);
        // On screen the cells cut the region to paint into many rectangles;
        // a region of a few rectangles away from the corner stands in for it.
        QRegion painted(QRect(0, 0, 40, 30));
        painted += QRect(120, 50, 200, 40);
        painted += QRect(250, 200, 418, 135);
        QImage shown(panel.size(), QImage::Format_RGB32);
        shown.fill(Qt::magenta);
        panel.render(&shown, QPoint(), painted, QWidget::DrawWindowBackground);
        const Uncovered result = compareUncovered(panel, shown, picture, painted);
        EXPECT_GT(result.checked, 30000) << c.what;
        EXPECT_EQ(result.wrong, 0) << c.what << ", first at " << result.firstWrong.toStdString();
    }
}
