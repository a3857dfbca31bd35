// The control panel's flat buttons and group frames: which colours each state shows, and where.
#include "widgets/FlatButton.h"
#include "widgets/FlatGroup.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace yoruka::widgets;

namespace {

const QColor kGrey(0xd4, 0xd4, 0xd4), kDark(0x40, 0x40, 0x40);

// The display toggle's look: each state names only what it changes.
FlatLook toggleLook()
{
    return {{{FlatLayer::Normal, kGrey, QColor(Qt::black), FlatEdge{2, QColor(0xf0, 0xf0, 0xf0), FlatEdge::Outset}},
             {FlatLayer::Checked, QColor(0x90, 0x90, 0x90), {}, FlatEdge{2, kDark, FlatEdge::Inset}},
             {FlatLayer::Disabled, {}, QColor(0x80, 0x80, 0x80), {}}}};
}

struct ResolveCase
{
    bool pressed, checked, enabled;
    QColor face, text;
    FlatEdge::Style edge;
};

TEST(FlatLook, EachStateChangesOnlyWhatItNamesAndLaterStatesWin)
{
    const ResolveCase cases[] = {
        {false, false, true, kGrey, Qt::black, FlatEdge::Outset},
        {false, true, true, QColor(0x90, 0x90, 0x90), Qt::black, FlatEdge::Inset},
        {false, false, false, kGrey, QColor(0x80, 0x80, 0x80), FlatEdge::Outset},
        // Checked and locked: the checked face and edge, the locked text.
        {false, true, false, QColor(0x90, 0x90, 0x90), QColor(0x80, 0x80, 0x80), FlatEdge::Inset},
        {true, false, true, kGrey, Qt::black, FlatEdge::Outset}, // no pressed layer
    };
    for (const ResolveCase &c : cases) {
        const FlatFace f = toggleLook().resolve(c.pressed, c.checked, c.enabled);
        EXPECT_EQ(f.face, c.face) << c.pressed << c.checked << c.enabled;
        EXPECT_EQ(f.text, c.text) << c.pressed << c.checked << c.enabled;
        EXPECT_EQ(f.edge.style, c.edge) << c.pressed << c.checked << c.enabled;
    }
    const FlatFace key = keyLook(QColor(255, 255, 0)).resolve(true, false, false);
    EXPECT_EQ(key.face, QColor(255, 255, 0).darker(200)); // locked wins over pressed
    EXPECT_EQ(key.text, QColor(0xa8, 0xa8, 0xa8));
}

QRgb pixel(FlatButton &b, int x, int y)
{
    return b.grab().toImage().pixel(x, y);
}

TEST(FlatButton, PaintsItsFaceInsideItsEdgeAndFollowsItsState)
{
    const QColor face(212, 212, 212);
    FlatButton key(QString(), keyLook(face));
    key.resize(30, 26);
    EXPECT_EQ(pixel(key, 0, 0), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(pixel(key, 29, 25), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(pixel(key, 1, 1), face.rgb());
    key.setDown(true);
    EXPECT_EQ(pixel(key, 15, 13), face.darker(130).rgb());
    key.setDown(false);
    key.setEnabled(false);
    EXPECT_EQ(pixel(key, 15, 13), face.darker(200).rgb());

    // A shaded edge: light at the top left and the plain shade at the bottom right when raised.
    FlatButton toggle(QString(), toggleLook());
    toggle.setCheckable(true);
    toggle.resize(85, 25);
    EXPECT_EQ(pixel(toggle, 40, 0), QColor(0xf0, 0xf0, 0xf0).lighter().rgb());
    EXPECT_EQ(pixel(toggle, 40, 24), qRgb(0xf0, 0xf0, 0xf0));
    EXPECT_EQ(pixel(toggle, 40, 2), kGrey.rgb());
    toggle.setChecked(true);
    EXPECT_EQ(pixel(toggle, 40, 1), kDark.rgb());
    EXPECT_EQ(pixel(toggle, 40, 23), kDark.lighter().rgb());
    EXPECT_EQ(pixel(toggle, 40, 12), qRgb(0x90, 0x90, 0x90));
}

} // namespace

namespace {

TEST(FlatGroup, TheLineStopsForTheCaptionAndTheBackgroundStartsAtTheLine)
{
    QWidget parent;
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    parent.setPalette(black);
    parent.setAutoFillBackground(true);
    parent.resize(120, 60);
    FlatGroup group(QStringLiteral("バックライト"), QColor(150, 150, 150), QColor(255, 255, 0), &parent);
    group.setGeometry(0, 0, 113, 48);
    const QImage shot = parent.grab().toImage();
    const QRgb line = qRgb(0x80, 0x80, 0x80);
    EXPECT_EQ(shot.pixel(2, 7), line);   // before the caption
    EXPECT_EQ(shot.pixel(100, 7), line); // after it
    EXPECT_EQ(shot.pixel(0, 30), line);
    EXPECT_EQ(shot.pixel(112, 30), line);
    EXPECT_EQ(shot.pixel(112, 47), line);
    EXPECT_NE(shot.pixel(5, 7), line); // the gap
    EXPECT_EQ(shot.pixel(50, 30), qRgb(150, 150, 150));
    EXPECT_EQ(shot.pixel(100, 3), qRgb(0, 0, 0)); // above the line: the panel behind
    // The caption in its colour (smoothed), somewhere in its room.
    bool yellow = false;
    for (int x = 6; x < 70 && !yellow; ++x)
        for (int y = 0; y < 13 && !yellow; ++y)
            yellow = qRed(shot.pixel(x, y)) > 150 && qGreen(shot.pixel(x, y)) > 150 && qBlue(shot.pixel(x, y)) < 60;
    EXPECT_TRUE(yellow);
}

} // namespace
