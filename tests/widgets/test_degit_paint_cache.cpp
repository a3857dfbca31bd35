// Segment fields drawn from shared pictures: whatever the field shows, the
// picture must be exactly what the field draws by itself.
#include "widgets/SegmentDisplay.h"
#include "widgets/SegmentPaintCache.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace yoruka::widgets;

namespace {

// Grabs the field as a picture in a format without alpha, so that comparing two of them with ==
// judges the colours alone.
QImage look(SegmentDisplay &field)
{
    return field.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Step
{
    const char *what;
    std::function<void(SegmentDisplay &)> apply;
};

// One field drawn from the shared pictures and a twin that draws itself are
// taken through the same changes; after each they must look alike. A picture
// kept for an earlier state and reused after a change would show here.
TEST(SegmentPaintCache, EveryChangeShowsWhatTheFieldDrawsItself)
{
    // Declared before the fields so that it is destroyed after them: cached is given its address,
    // not a copy.
    SegmentPaintCache pictures;
    SegmentDisplay cached;
    SegmentDisplay direct;
    cached.setPaintCache(&pictures);
    // A step starts from the state the earlier ones left, so their order is part of the test. The
    // last one returns to size 2, three positions and 230, but with another face and other
    // colours, so the picture kept for the first 230 would be wrong there.
    const Step steps[] = {
        {"as made", [](SegmentDisplay &) {}},
        {"three positions of face B, size 2",
         [](SegmentDisplay &f) {
             f.setDegitStyle(1);
             f.setDegitSize(2);
             f.setKeta(3);
         }},
        {"a fare", [](SegmentDisplay &f) { f.setValue(SegmentValue(230)); }},
        {"another fare", [](SegmentDisplay &f) { f.setValue(SegmentValue(1450)); }},
        {"a minus sign", [](SegmentDisplay &f) { f.setValue(SegmentValue(QStringLiteral("-5"))); }},
        {"lit colour", [](SegmentDisplay &f) { f.setDegitForeColor(0x0000FF); }},
        {"unlit colour", [](SegmentDisplay &f) { f.setBaseForeColor(0x202020); }},
        {"background", [](SegmentDisplay &f) { f.setBackColor(0x103010); }},
        {"zero fill (redrawn by the next value)",
         [](SegmentDisplay &f) {
             f.setFillZero(3);
             f.setValue(SegmentValue(7));
         }},
        {"face C", [](SegmentDisplay &f) { f.setDegitStyle(2); }},
        {"size 1", [](SegmentDisplay &f) { f.setDegitSize(1); }},
        {"size 3", [](SegmentDisplay &f) { f.setDegitSize(3); }},
        {"five positions", [](SegmentDisplay &f) { f.setKeta(5); }},
        {"lamp test", [](SegmentDisplay &f) { f.resetSegments(true); }},
        {"blank", [](SegmentDisplay &f) { f.resetSegments(false); }},
        {"back to the first fare",
         [](SegmentDisplay &f) {
             f.setDegitSize(2);
             f.setKeta(3);
             f.setValue(SegmentValue(230));
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.apply(cached);
        step.apply(direct);
        ASSERT_EQ(cached.size(), direct.size());
        EXPECT_TRUE(look(cached) == look(direct));
    }
    // Without this check the test would also pass if cached ignored the cache and drew itself like
    // direct.
    EXPECT_GT(pictures.count(), 1) << "the field was drawn from pictures";
}

TEST(SegmentPaintCache, FieldsShowingTheSameShareOnePicture)
{
    SegmentPaintCache pictures;
    SegmentDisplay a;
    SegmentDisplay b;
    for (SegmentDisplay *f : {&a, &b}) {
        f->setPaintCache(&pictures);
        f->setKeta(3);
        f->setValue(SegmentValue(180));
    }
    // Kept as the reference for the later grabs, so that a can be grabbed afresh and held against
    // it after b has changed.
    const QImage first = look(a);
    EXPECT_TRUE(look(b) == first);
    EXPECT_EQ(pictures.count(), 1);

    b.setValue(SegmentValue(190));
    EXPECT_FALSE(look(b) == first);
    EXPECT_TRUE(look(a) == first);
    EXPECT_EQ(pictures.count(), 2);
}

TEST(SegmentPaintCache, KeepsOnlyTheMostRecentlyUsed)
{
    SegmentPaintCache pictures(2);
    int draws = 0;
    // The keys differ in the background colour alone, which must be enough to make them separate
    // entries.
    auto key = [](quint32 back) {
        SegmentPaintCache::Key k;
        k.size = QSize(4, 4);
        k.shown.backColor = back;
        return k;
    };
    // Runs when the cache has no picture for the key, so draws counts the misses; a request served
    // from the cache leaves it unchanged.
    auto fill = [&draws](QPainter &p) {
        ++draws;
        p.fillRect(0, 0, 4, 4, Qt::black);
    };
    pictures.picture(key(1), fill);
    pictures.picture(key(2), fill);
    pictures.picture(key(1), fill); // 1 is now the most recent
    pictures.picture(key(3), fill); // 2 goes
    EXPECT_EQ(draws, 3);
    // With room for two, the cache now holds 1 and 3: asking for 1 draws nothing, while asking for
    // 2 draws a fourth time and pushes out 3, the least recently used.
    pictures.picture(key(1), fill);
    EXPECT_EQ(draws, 3);
    pictures.picture(key(2), fill);
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(pictures.count(), 2);
}

} // namespace
