#include "app/StoredPanelPicture.h"
#include "panel/BuiltInPanelPicture.h"

#include <QResource>
#include <gtest/gtest.h>

using namespace yoruka;

// The stored picture is what the drawing code draws on this machine, and it is
// read where it lies: were it compressed or of another size, start-up would
// quietly fall back to drawing it.
TEST(StoredPanelPicture, IsTheDrawnPictureReadInPlace)
{
    const QImage stored = app::storedPanelPicture();
    const QResource resource(QStringLiteral(":/yoruka/builtin-panel.rgb32"));
    ASSERT_TRUE(resource.isValid());
    EXPECT_EQ(static_cast<const void *>(stored.constBits()), static_cast<const void *>(resource.data()));

    const QImage drawn = panel::builtInPanelPicture();
    ASSERT_EQ(stored.size(), drawn.size());
    ASSERT_EQ(stored.format(), drawn.format());
    EXPECT_TRUE(stored == drawn);
}

// Painting on the picture (the backlight's label colours do) must not write
// into the program's read-only resources.
TEST(StoredPanelPicture, PaintingOnItCopiesFirst)
{
    QImage picture = app::storedPanelPicture();
    const QImage before = app::storedPanelPicture();
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_NE(picture.constBits(), before.constBits());
    EXPECT_EQ(app::storedPanelPicture().pixel(0, 0), before.pixel(0, 0));
}
