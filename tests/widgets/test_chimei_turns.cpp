// The stop name in several languages in turn: when each turn begins and ends,
// and what the display draws in each.
#include "common/hand_clock.h"
#include "widgets/StopNameDisplay.h"
#include "widgets/StopNameLanguages.h"
#include "widgets/StopNameTurns.h"

#include <gtest/gtest.h>

using namespace yoruka;
using widgets::StopNameTurn;

namespace {

using yoruka::testing::HandClock;

// Counts the pixels that differ from the top left corner, which must therefore be background. The
// tests compare these counts in place of whole pictures, so names with different counts are surely
// drawn differently, while equal counts are only a strong sign of the same picture.
int litDots(const widgets::StopNameDisplay &display)
{
    // A QImage made from a size starts with undefined pixels, so the count relies on the paint
    // covering the whole image.
    QImage image(widgets::StopNameDisplay::sizeAtPitch(1), QImage::Format_RGB32);
    display.paintAtPitch(image, {0, 0}, 1);
    const QRgb back = image.pixel(0, 0);
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) != back;
    return lit;
}

} // namespace

TEST(StopNameTurns, EachTurnLastsItsDwellAndTheFirstComesBack)
{
    widgets::StopNameTurns turns;
    turns.start(3, 3000, 1000);
    EXPECT_EQ(turns.turn(), 0);
    // The arguments are the number of turns, the dwell and the starting time, so the first turn
    // ends at 1000 + 3000. The end itself already belongs to the next turn.
    EXPECT_EQ(turns.turnEndsAt(), 4000);
    EXPECT_FALSE(turns.advanceTo(3999));
    EXPECT_TRUE(turns.advanceTo(4000));
    EXPECT_EQ(turns.turn(), 1);
    // A late look keeps the rhythm: the next turn began when the last one ended.
    EXPECT_TRUE(turns.advanceTo(7100));
    EXPECT_EQ(turns.turn(), 2);
    // Turn 1 ran from 4000 to 7000, so turn 2 ends at 7000 + 3000 and not at 7100 + 3000.
    EXPECT_EQ(turns.turnEndsAt(), 10000);
    EXPECT_TRUE(turns.advanceTo(10000));
    EXPECT_EQ(turns.turn(), 0);
}

TEST(StopNameTurns, AScrollingNamePassesOnceBeforeTheNext)
{
    widgets::StopNameTurns turns;
    turns.start(2, 3000, 0);
    // The pass end is a point in time, not a length. A turn ends at the later of its dwell end and
    // its pass end, here 5200 rather than 3000.
    turns.setPassEnd(5200); // longer than the dwell
    EXPECT_EQ(turns.turnEndsAt(), 5200);
    EXPECT_FALSE(turns.advanceTo(5000));
    EXPECT_TRUE(turns.advanceTo(5200));
    EXPECT_EQ(turns.turn(), 1);
    EXPECT_EQ(turns.turnEndsAt(), 8200); // the pass was the last turn's only
    turns.setPassEnd(6000);              // shorter than the dwell: the dwell counts
    EXPECT_EQ(turns.turnEndsAt(), 8200);
}

TEST(StopNameTurns, OneTurnOrAStopNeverChanges)
{
    widgets::StopNameTurns turns;
    turns.start(1, 3000, 0);
    EXPECT_FALSE(turns.isRunning());
    // -1 stands for no end, so a caller must not take it for a time that has already passed.
    EXPECT_EQ(turns.turnEndsAt(), -1);
    EXPECT_FALSE(turns.advanceTo(1'000'000));
    turns.start(2, 3000, 0);
    turns.stop();
    EXPECT_FALSE(turns.advanceTo(1'000'000));
    EXPECT_EQ(turns.turn(), 0);
}

TEST(StopNameLanguages, WideNamesTakeACellACharacterAndNextWordsFitThePrefix)
{
    EXPECT_TRUE(widgets::isWideLanguage("zh-Hans"));
    EXPECT_TRUE(widgets::isWideLanguage("ko"));
    EXPECT_FALSE(widgets::isWideLanguage("en"));
    // The last character is U+20000, which takes two UTF-16 units in a QString. Cutting unit by
    // unit would give four pieces, two of them broken halves.
    EXPECT_EQ(widgets::wideNamePieces(QString::fromUtf8("시청\xF0\xA0\x80\x80")),
              (QStringList{"시", "청", QString::fromUtf8("\xF0\xA0\x80\x80")}));
    for (const char *language : {"en", "zh-Hans", "zh-Hant", "ko"})
        for (const widgets::NextWordPiece &piece : widgets::nextWordPieces(language)) {
            EXPECT_GE(piece.x, 0) << language;
            // Each piece is taken to be as wide as its pixel size, and the prefix has two cells of
            // room.
            EXPECT_LE(piece.x + piece.pixelSize, 2 * widgets::kStopNameCellPixels) << language;
        }
}

class DisplayInTurn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is set before the display gets it, so the turns below count from 10000 and not
        // from zero. The display follows later moves of this same clock.
        clock.moveTo(10'000);
        display.setClock(clock);
        display.setPrefixMode(2);
    }
    HandClock clock;
    widgets::StopNameDisplay display;
    const QList<StopNameTurn> names{{"ja", "市役所前"}, {"en", "City Hall"}, {"ko", "시청앞"}, {"zh-Hans", "市政府前"}};
};

TEST_F(DisplayInTurn, ShowsEachLanguageForItsDwellThenJapaneseAgain)
{
    display.setStopName(QStringLiteral("市役所前"));
    const int japanese = litDots(display);
    display.setStopNamesInTurn(names, 3000);
    EXPECT_EQ(litDots(display), japanese); // the Japanese turn is the plain name

    QList<int> dots;
    for (int turn = 1; turn <= 3; ++turn) {
        // With a dwell of 3000 the turns change at 13000, 16000 and 19000, and the first name
        // returns at 22000. Looking one millisecond early and then on time pins down each change.
        clock.moveTo(10'000 + turn * 3000 - 1);
        EXPECT_EQ(display.shownTurn(), turn - 1);
        clock.moveTo(10'000 + turn * 3000);
        EXPECT_EQ(display.shownTurn(), turn);
        dots << litDots(display);
    }
    for (int lit : dots) {
        EXPECT_GT(lit, 0);
        EXPECT_NE(lit, japanese);
    }
    clock.moveTo(22'000);
    EXPECT_EQ(display.shownTurn(), 0);
    EXPECT_EQ(litDots(display), japanese);
}

TEST_F(DisplayInTurn, TheEnglishTurnIsTheEnglishNameWithNextAsItsPrefix)
{
    // A list of one name never turns, so the dwell of 0 does not matter and this display serves as
    // the reference picture.
    display.setStopNamesInTurn({names[1]}, 0); // one turn: shown alone, and stays
    const int alone = litDots(display);
    widgets::StopNameDisplay drawn;
    drawn.setClock(clock);
    drawn.setPrefixMode(2);
    drawn.setStopNamesInTurn(names, 3000);
    // The second display started at 10000, so its English turn begins exactly now.
    clock.moveTo(13'000);
    EXPECT_EQ(drawn.shownTurn(), 1);
    EXPECT_EQ(litDots(drawn), alone);
    EXPECT_EQ(display.turnCount(), 1);
    clock.moveTo(100'000);
    EXPECT_EQ(litDots(display), alone);
}

TEST_F(DisplayInTurn, AScrollingNamePassesOnceAndANewStopStartsOver)
{
    display.setSpeed(200);
    const QList<StopNameTurn> longNames{{"ja", "中央図書館・文化会館前"}, {"en", "Chuo Toshokan Bunka Kaikan-mae"}};
    display.setStopNamesInTurn(longNames, 100);
    ASSERT_TRUE(display.isScrolling());
    const qint64 passEnd = display.scrollPassEndMs();
    // The pass must outlast the dwell of 100, or the checks below would measure the dwell instead.
    ASSERT_GT(passEnd, 10'100);
    clock.moveTo(passEnd - 1);
    EXPECT_EQ(display.shownTurn(), 0);
    clock.moveTo(passEnd);
    EXPECT_EQ(display.shownTurn(), 1);
    EXPECT_TRUE(display.isScrolling());  // the English name scrolls from the right edge
    // The strip starts at 432, and at speed 200 its first scroll step shows it one pixel further
    // left.
    EXPECT_EQ(display.stripLeft(), 431); // its first turn ran at once

    // The next stop: its Japanese name at once, and no turn left from before.
    display.setStopName(QStringLiteral("本町"));
    clock.moveTo(passEnd + 100'000);
    EXPECT_EQ(display.turnCount(), 0);
    EXPECT_EQ(display.shownTurn(), 0);
    EXPECT_FALSE(display.isScrolling());
}
