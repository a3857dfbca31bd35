#include "app/StoredPanelPicture.h"
#include "panel/BuiltInPanelPicture.h"

#include <QFile>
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

namespace {
// The resident kilobytes of the mapping holding address, from /proc/self/smaps.
long residentKbOfMappingAt(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const auto at = reinterpret_cast<quintptr>(address);
    bool inside = false;
    for (QByteArray line = smaps.readLine(); !line.isEmpty(); line = smaps.readLine()) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        bool fromOk = false, toOk = false;
        const quintptr from = dash > 0 ? line.left(dash).toULongLong(&fromOk, 16) : 0;
        const quintptr to = space > dash ? line.mid(dash + 1, space - dash - 1).toULongLong(&toOk, 16) : 0;
        if (fromOk && toOk) {
            inside = at >= from && at < to;
        } else if (inside && line.startsWith("Rss:")) {
            return line.mid(4).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}
} // namespace

// Once given back, the pixels' pages leave the resident set, and what is read
// afterwards is still the picture, byte for byte.
TEST(StoredPanelPicture, ReleasedPixelsLeaveMemoryAndReadBackTheSame)
{
    const QImage drawn = panel::builtInPanelPicture();
    const QImage stored = app::storedPanelPicture();
    ASSERT_TRUE(stored == drawn); // every page read
    const long before = residentKbOfMappingAt(stored.constBits());
    ASSERT_GT(before, 0);

    app::releaseStoredPanelPicture();
    const long after = residentKbOfMappingAt(stored.constBits());
    const long pictureKb = long(stored.sizeInBytes() / 1024);
    EXPECT_LE(after, before - pictureKb + 8) << "before " << before << " kB, after " << after << " kB";

    EXPECT_TRUE(app::storedPanelPicture() == drawn);
    EXPECT_TRUE(stored == drawn);
}
