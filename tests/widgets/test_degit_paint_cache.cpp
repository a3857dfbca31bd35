// Segment fields drawn from shared pictures: whatever the field shows, the
// picture must be exactly what the field draws by itself.
#include "widgets/DegitCtl.h"
#include "widgets/DegitPaintCache.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace yoruka::widgets;

namespace {

// Both pictures go through the same conversion, because QImage equality takes the format into
// account and RGB32 leaves no alpha to differ in.
QImage look(DegitCtl &field)
{
    return field.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Step
{
    const char *what;
    // Called twice per step, once for the cached field and once for its twin, so it must do the
    // same to any field it is given and keep no state of its own.
    std::function<void(DegitCtl &)> apply;
};

// One field drawn from the shared pictures and a twin that draws itself are
// taken through the same changes; after each they must look alike. A picture
// kept for an earlier state and reused after a change would show here.
TEST(DegitPaintCache, EveryChangeShowsWhatTheFieldDrawsItself)
{
    // Declared before the fields, so it is destroyed after them: the cached field is handed its
    // address.
    DegitPaintCache pictures;
    DegitCtl cached;
    DegitCtl direct;
    cached.setPaintCache(&pictures);
    // The steps build on one another, so their order matters. The last one shows 230 at size 2
    // with three positions again, but the colours and the face have changed since the first 230,
    // so the picture kept from that earlier step must not come back.
    const Step steps[] = {
        {"as made", [](DegitCtl &) {}},
        {"three positions of face B, size 2",
         [](DegitCtl &f) {
             f.setDegitStyle(1);
             f.setDegitSize(2);
             f.setKeta(3);
         }},
        {"a fare", [](DegitCtl &f) { f.setValue(DegitValue(230)); }},
        {"another fare", [](DegitCtl &f) { f.setValue(DegitValue(1450)); }},
        {"a minus sign", [](DegitCtl &f) { f.setValue(DegitValue(QStringLiteral("-5"))); }},
        {"lit colour", [](DegitCtl &f) { f.setDegitForeColor(0x0000FF); }},
        {"unlit colour", [](DegitCtl &f) { f.setBaseForeColor(0x202020); }},
        {"background", [](DegitCtl &f) { f.setBackColor(0x103010); }},
        {"zero fill (redrawn by the next value)",
         [](DegitCtl &f) {
             // With a fill of 3 the value 7 reads 007. Setting the fill leaves the shown text as
             // it is, so the step also sets a value to bring the fill into the picture.
             f.setFillZero(3);
             f.setValue(DegitValue(7));
         }},
        {"face C", [](DegitCtl &f) { f.setDegitStyle(2); }},
        {"size 1", [](DegitCtl &f) { f.setDegitSize(1); }},
        {"size 3", [](DegitCtl &f) { f.setDegitSize(3); }},
        {"five positions", [](DegitCtl &f) { f.setKeta(5); }},
        {"lamp test", [](DegitCtl &f) { f.ResetDegit(true); }},
        {"blank", [](DegitCtl &f) { f.ResetDegit(false); }},
        {"back to the first fare",
         [](DegitCtl &f) {
             f.setDegitSize(2);
             f.setKeta(3);
             f.setValue(DegitValue(230));
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.apply(cached);
        step.apply(direct);
        // Stops the test here, since pictures of different sizes could only fail the comparison
        // below without saying why.
        ASSERT_EQ(cached.size(), direct.size());
        EXPECT_TRUE(look(cached) == look(direct));
    }
    // Without this check the comparisons would also pass if the cached field had ignored the cache
    // and drawn itself.
    EXPECT_GT(pictures.count(), 1) << "the field was drawn from pictures";
}

TEST(DegitPaintCache, FieldsShowingTheSameShareOnePicture)
{
    DegitPaintCache pictures;
    DegitCtl a;
    DegitCtl b;
    for (DegitCtl *f : {&a, &b}) {
        f->setPaintCache(&pictures);
        f->setKeta(3);
        f->setValue(DegitValue(180));
    }
    const QImage first = look(a);
    EXPECT_TRUE(look(b) == first);
    // Two fields were drawn but one picture is held, so the second field found the one made for
    // the first.
    EXPECT_EQ(pictures.count(), 1);

    // Changing one field must add a picture and leave the shared one alone, as the other field
    // still shows 180. That gives two pictures, one per value.
    b.setValue(DegitValue(190));
    EXPECT_FALSE(look(b) == first);
    EXPECT_TRUE(look(a) == first);
    EXPECT_EQ(pictures.count(), 2);
}

TEST(DegitPaintCache, KeepsOnlyTheMostRecentlyUsed)
{
    // Room for two pictures, so the third distinct key has to push one out.
    DegitPaintCache pictures(2);
    int draws = 0;
    // The keys differ in the background colour alone, which is enough to make them separate
    // pictures.
    auto key = [](quint32 back) {
        DegitPaintCache::Key k;
        k.size = QSize(4, 4);
        k.shown.backColor = back;
        return k;
    };
    // Runs when a picture has to be drawn and not when a kept one is found, so the counter tells
    // hits from misses.
    auto fill = [&draws](QPainter &p) {
        ++draws;
        p.fillRect(0, 0, 4, 4, Qt::black);
    };
    pictures.picture(key(1), fill);
    pictures.picture(key(2), fill);
    pictures.picture(key(1), fill); // 1 is now the most recent
    pictures.picture(key(3), fill); // 2 goes
    EXPECT_EQ(draws, 3);
    pictures.picture(key(1), fill);
    EXPECT_EQ(draws, 3);
    // Key 2 was pushed out by key 3, so it is drawn again as the fourth drawing. The cache was
    // full with 1 and 3, which is why the count stays at 2.
    pictures.picture(key(2), fill);
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(pictures.count(), 2);
}

} // namespace
