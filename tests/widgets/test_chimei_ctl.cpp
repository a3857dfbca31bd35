/*
 * Compares the strip a StopNameDisplay draws with an expected picture, pixel by pixel, and checks
 * where the strip stands while it scrolls. A picture test sets properties, then the name, and
 * holds stripImage() against an ExpectedStrip painted cell by cell at positions worked out by
 * hand. A scroll test hands advanceScrollTo a time in milliseconds and reads stripLeft(), without
 * waiting for real time. The parameterised suites build on the same fixture, so their cases also
 * start from a fresh display.
 */
#include "color/BgrColor.h"
#include "test_chimei_fixture.h"
#include "widgets/StopNameDisplay.h"

#include <gtest/gtest.h>

namespace {

using namespace yoruka::widgets;
using yoruka::widgets::testing::ExpectedStrip;
using yoruka::widgets::testing::PropertyChanges;
using yoruka::widgets::testing::sameStrip;

// Colours are 0x00BBGGRR: Fore is red FF, green C0, blue 80. All three must equal the widget's
// defaults, because tests expect them without setting them.
constexpr quint32 Back = 0x404040;
constexpr quint32 Fore = 0x80C0FF;
constexpr quint32 Prefix = 0x79B9FF;

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// GoogleTest makes a new fixture object for each test, so no property, scroll or cached glyph of
// this display carries over.
class ChimeiDisplay : public ::testing::Test
{
protected:
    StopNameDisplay display;

    // The x positions on the strip whose 54-pixel cell holds any dot.
    QList<int> litCells() const
    {
        // Compares against Back, so it tells nothing useful once a test has changed the back
        // colour. The qMin bounds keep a strip whose width is no multiple of 54 from being read
        // past its edge.
        QList<int> cells;
        const QImage &s = display.stripImage();
        for (int cell = 0; cell * 54 < s.width(); ++cell) {
            bool lit = false;
            for (int y = 0; y < s.height() && !lit; ++y)
                for (int x = cell * 54; x < qMin(cell * 54 + 54, s.width()) && !lit; ++x)
                    lit = s.pixel(x, y) != yoruka::color::rgbFromBgr(Back);
            if (lit)
                cells << cell * 54;
        }
        return cells;
    }
};

// Five cells take 270 of 432 pixels; the other 162 are shared as six equal spaces of 27, before,
// between and after the cells. Hence the step of 27 + 54 = 81.
TEST_F(ChimeiDisplay, RouteSelectionNameSitsInFiveCentredCells)
{
    display.setStopName(u("系統選別中"));
    ExpectedStrip expected(432, Back);
    const char *pieces[] = {"系", "統", "選", "別", "中"};
    const int xs[] = {27, 108, 189, 270, 351};
    for (int i = 0; i < 5; ++i)
        expected.cell(xs[i], u(pieces[i]), Fore);
    EXPECT_TRUE(sameStrip(display.stripImage(), expected.image()));
    EXPECT_FALSE(display.isScrolling());
    EXPECT_EQ(display.stripLeft(), 0);
    EXPECT_TRUE(display.ScrollStop());
}

TEST_F(ChimeiDisplay, DotsLieOnTheThreePixelGridInForeColor)
{
    // Red in BGR order: a swap of the red and blue bytes would show up as blue dots below.
    display.setForeColor(0x0000FF);
    display.setStopName(u("系統選別中"));
    const QImage &s = display.stripImage();
    int lit = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == yoruka::color::rgbFromBgr(Back))
                continue;
            ++lit;
            ASSERT_EQ(s.pixel(x, y), qRgb(0xFF, 0, 0)) << x << "," << y;
            // Cells start at 27 + 81 k, a multiple of 3 apart from 0: every lit
            // pixel is in the first two of each three rows and columns.
            ASSERT_LT(x % 3, 2) << x;
            ASSERT_LT(y % 3, 2) << y;
            // The strip is 56 rows high but a cell only 54, so the two bottom rows stay blank.
            ASSERT_LT(y, 54);
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(lit % 4, 0); // whole 2 × 2 squares only
}

// The positions add up as 135 + 54 + 54 + 54 + 135 = 432: the space between the characters is
// exactly one cell, and the margins are equal.
TEST_F(ChimeiDisplay, TwoCharactersLeaveABlankCellBetween)
{
    display.setStopName(u("駅前"));
    EXPECT_TRUE(sameStrip(display.stripImage(),
                          ExpectedStrip(432, Back).cell(135, u("駅"), Fore).cell(243, u("前"), Fore).image()));
}

// The prefix fills 0 to 107 and the name is centred in the 324 pixels left. Exact centring would
// give 108 + (324 - 54) / 2 = 243; the layout puts a single cell one pixel further left, at 242.
// Without a prefix the same holds: 188, not 189.
TEST_F(ChimeiDisplay, OneCharacterWithPrefix)
{
    display.setPrefixMode(2);
    display.setStopName(u("港"));
    EXPECT_TRUE(sameStrip(
        display.stripImage(),
        ExpectedStrip(432, Back).cell(0, u("次"), Prefix).cell(54, u("は"), Prefix).cell(242, u("港"), Fore).image()));
    EXPECT_FALSE(display.isScrolling());
}

TEST_F(ChimeiDisplay, OddHalfWidthPieceLandsOnTheFirstWhenStepIsZero)
{
    // In CP932 the full-width letter takes two bytes and the half-width one a single byte. With a
    // step of 0 both pieces are painted at the same x.
    display.setStopName(u("ＡB")); // three bytes: one cell, step 0
    ExpectedStrip expected(432, Back);
    expected.cell(188, u("Ａ"), Fore).cell(188, u("B"), Fore);
    EXPECT_TRUE(sameStrip(display.stripImage(), expected.image()));
}

// A half-width character whose pair would take the lead byte of a full-width
// one stands in a cell of its own; the full-width character is drawn whole in
// the next, and the layout counts one cell more.
TEST_F(ChimeiDisplay, AHalfWidthCharacterBeforeAFullWidthOneTakesItsCellAlone)
{
    // Nine half-width characters make four pairs and leave ｰ over, which stands alone before 前.
    // The six cells are 66 apart, so 12 pixels separate them, with margins of 21 on the left and
    // 27 on the right.
    const char *pieces[] = {"ｽﾎ", "ﾟｰ", "ﾂｾ", "ﾝﾀ", "ｰ", "前"};
    ExpectedStrip plain(432, Back);
    for (int i = 0; i < 6; ++i)
        plain.cell(21 + 66 * i, u(pieces[i]), Fore); // six cells
    display.setStopName(u("ｽﾎﾟｰﾂｾﾝﾀｰ前"));
    EXPECT_TRUE(sameStrip(display.stripImage(), plain.image()));
    EXPECT_FALSE(display.isScrolling());

    display.setPrefixMode(2);
    ExpectedStrip prefixed(432, Back);
    prefixed.cell(0, u("次"), Prefix).cell(54, u("は"), Prefix);
    // 108 + 6 * 54 = 432: prefix and name fill the strip exactly, which is the last layout that
    // doesn't scroll.
    for (int i = 0; i < 6; ++i)
        prefixed.cell(108 + 54 * i, u(pieces[i]), Fore); // six cells beside the prefix still stand
    display.setStopName(u("ｽﾎﾟｰﾂｾﾝﾀｰ前"));
    EXPECT_TRUE(sameStrip(display.stripImage(), prefixed.image()));
    EXPECT_FALSE(display.isScrolling());

    display.setPrefixMode(0);
    // The same rule with three half-width characters: ﾊ and its voicing mark pair up, ｽ is left
    // alone, and three cells stand 108 apart with margins of 81.
    display.setStopName(u("ﾊﾞｽ停"));
    EXPECT_TRUE(sameStrip(
        display.stripImage(),
        ExpectedStrip(432, Back).cell(81, u("ﾊﾞ"), Fore).cell(189, u("ｽ"), Fore).cell(297, u("停"), Fore).image()));
}

// One name with its expected layout. `cells` holds the left edges of the lit cells, prefix
// included, so a cell left blank would be absent from the list.
struct FillCase
{
    const char *name;
    int tsugiwaMode;
    bool scrolls;
    int stripWidth;
    QList<int> cells;
};

// GoogleTest finds this by argument-dependent lookup to describe a case in its messages, so it
// must stay in the namespace of FillCase.
void PrintTo(const FillCase &c, std::ostream *os)
{
    *os << c.name << " TsugiwaMode " << c.tsugiwaMode;
}

class ChimeiFill : public ChimeiDisplay, public ::testing::WithParamInterface<FillCase>
{
};

// ScrollStop() is expected to be the opposite of isScrolling() right after a name is set.
TEST_P(ChimeiFill, FillsOrScrolls)
{
    const auto &c = GetParam();
    display.setPrefixMode(qint16(c.tsugiwaMode));
    display.setStopName(u(c.name));
    EXPECT_EQ(display.isScrolling(), c.scrolls);
    EXPECT_EQ(display.ScrollStop(), !c.scrolls);
    EXPECT_EQ(display.stripWidth(), c.stripWidth);
    EXPECT_EQ(litCells(), c.cells);
}

// The cases sit on both sides of the limit: 432 / 54 gives eight cells. The prefix uses two of
// them, so six characters still stand beside it, while seven make nine cells and a strip of 486.
INSTANTIATE_TEST_SUITE_P(
    Names, ChimeiFill,
    ::testing::Values(FillCase{"一二三四五六七八", 0, false, 432, {0, 54, 108, 162, 216, 270, 324, 378}},
                      FillCase{"一二三四五六七八九", 0, true, 486, {0, 54, 108, 162, 216, 270, 324, 378, 432}},
                      FillCase{"一二三四五六", 1, false, 432, {0, 54, 108, 162, 216, 270, 324, 378}},
                      FillCase{"一二三四五六七", 1, true, 486, {0, 54, 108, 162, 216, 270, 324, 378, 432}},
                      // The last half-width byte of an odd count lies at the strip's right end.
                      FillCase{"一二三四五六七八J", 0, false, 432, {0, 54, 108, 162, 216, 270, 324, 378}}));

// DrawDot54 takes the piece by reference and overwrites it with the form it drew. It paints
// straight onto the strip, which is already 432 wide before any name is set.
TEST_F(ChimeiDisplay, VerticalFormsAreDrawnHorizontallyAndWrittenBack)
{
    QString piece = u("丨");
    display.DrawDot54(0, 0, piece);
    EXPECT_EQ(piece, u("ー"));
    QString arrow = u("↑");
    display.DrawDot54(54, 0, arrow);
    EXPECT_EQ(arrow, u("←"));
    EXPECT_TRUE(sameStrip(display.stripImage(),
                          ExpectedStrip(432, Back).cell(0, u("ー"), Fore).cell(54, u("←"), Fore).image()));
}

TEST_F(ChimeiDisplay, FaceFollowsTheReplacedPiece)
{
    // 丨 is on the kanji side, its replacement ー is not: mode 2 prints ー in Mincho.
    display.setFontMode(2);
    QString piece = u("丨");
    display.DrawDot54(0, 0, piece);
    EXPECT_TRUE(
        sameStrip(display.stripImage(), ExpectedStrip(432, Back).cell(0, u("ー"), Fore, DotFace::Mincho).image()));
}

// `name` must fill a single cell, one full-width character or two half-width ones, since the test
// expects it at 188, the place of a lone cell.
struct FaceCase
{
    const char *name;
    int fontMode;
    DotFace face;
};

void PrintTo(const FaceCase &c, std::ostream *os)
{
    *os << c.name << " in FontMode " << c.fontMode;
}

class ChimeiFace : public ChimeiDisplay, public ::testing::WithParamInterface<FaceCase>
{
};

TEST_P(ChimeiFace, PrintsTheCellInTheRuledFace)
{
    const auto &c = GetParam();
    display.setFontMode(qint16(c.fontMode));
    display.setStopName(u(c.name));
    EXPECT_TRUE(sameStrip(display.stripImage(), ExpectedStrip(432, Back).cell(188, u(c.name), Fore, c.face).image()));
}

// Two half-width letters form one cell, printed together.
INSTANTIATE_TEST_SUITE_P(Modes, ChimeiFace,
                         ::testing::Values(FaceCase{"JR", 2, DotFace::Gothic}, FaceCase{"JR", 4, DotFace::Mincho},
                                           FaceCase{"０", 4, DotFace::Gothic}, FaceCase{"駅", 3, DotFace::Mincho},
                                           FaceCase{"駅", 0, DotFace::Gothic}, FaceCase{"あ", 1, DotFace::Mincho}));

TEST_F(ChimeiDisplay, GothicAndMinchoReallyDiffer)
{
    // Guards the face tests above against both families resolving to one font.
    EXPECT_FALSE(sameStrip(ExpectedStrip(432, Back).cell(0, u("JR"), Fore, DotFace::Gothic).image(),
                           ExpectedStrip(432, Back).cell(0, u("JR"), Fore, DotFace::Mincho).image()));
}

// Prefix mode 1 takes は from the smaller font with the pen moved by 4, where mode 2 draws it full
// size. The prefix font mode and colour leave the name itself in Gothic and Fore.
TEST_F(ChimeiDisplay, SmallWaSitsLowerInTwelvePoint)
{
    display.setPrefixMode(1);
    display.setPrefixFontMode(1);
    display.setPrefixColor(0x00FF00);
    display.setStopName(u("港"));
    ExpectedStrip expected(432, Back);
    expected.cell(0, u("次"), 0x00FF00, DotFace::Gothic)
        .cell(54, u("は"), 0x00FF00, DotFace::Mincho, false, kDotSmallFontPixels, 4)
        .cell(242, u("港"), Fore);
    EXPECT_TRUE(sameStrip(display.stripImage(), expected.image()));
}

// Opposite settings for the two bold switches show that neither leaks into the other: only the
// name comes out bold. Prefix font mode 3 also gives each of the two prefix characters its own
// face.
TEST_F(ChimeiDisplay, PrefixBoldIsItsOwn)
{
    display.setPrefixMode(2);
    display.setPrefixFontMode(3);
    display.setFontBold(true);
    display.setPrefixBold(false);
    display.setStopName(u("港"));
    ExpectedStrip expected(432, Back);
    expected.cell(0, u("次"), Prefix, DotFace::Mincho, false)
        .cell(54, u("は"), Prefix, DotFace::Gothic, false)
        .cell(242, u("港"), Fore, DotFace::Gothic, true);
    EXPECT_TRUE(sameStrip(display.stripImage(), expected.image()));
}

// Two prefix cells and seven characters make one strip of 9 * 54 = 486 pixels, so the prefix moves
// along with the name and doesn't stay fixed at the left.
TEST_F(ChimeiDisplay, SevenCellsWithPrefixScrollTogether)
{
    display.setPrefixMode(2);
    display.setSpeed(200);
    display.setStopName(u("一二三四五六七"));
    ASSERT_TRUE(display.isScrolling());
    ExpectedStrip expected(486, Back);
    expected.cell(0, u("次"), Prefix).cell(54, u("は"), Prefix);
    const char *names[] = {"一", "二", "三", "四", "五", "六", "七"};
    for (int i = 0; i < 7; ++i)
        expected.cell(108 + 54 * i, u(names[i]), Fore);
    EXPECT_TRUE(sameStrip(display.stripImage(), expected.image()));
    display.advanceScrollTo(10); // 11 turns: 431 - 2 * 10
    EXPECT_EQ(display.stripLeft(), 411);
}

// The three characters of the second name all occur in the first, so nothing new is rasterised.
// Bold is part of a glyph's key, so the same three then have to be made once more.
TEST_F(ChimeiDisplay, RepeatedNameCostsNoRasterisation)
{
    display.setStopName(u("中央図書館入口前"));
    const qsizetype made = display.rasterisedGlyphs();
    display.setStopName(u("中央図書館入口前"));
    display.setStopName(u("図書館"));
    EXPECT_EQ(display.rasterisedGlyphs(), made);
    display.setFontBold(true);
    display.setStopName(u("図書館"));
    EXPECT_EQ(display.rasterisedGlyphs(), made + 3);
}

// A new back colour wipes the strip, and the name stays away until it is set again. Setting the
// identical text must therefore redraw and not be skipped as unchanged.
TEST_F(ChimeiDisplay, BackColorErasesWhatIsShown)
{
    display.setStopName(u("系統選別中"));
    display.setBackColor(0x0000FF);
    EXPECT_TRUE(sameStrip(display.stripImage(), ExpectedStrip(432, 0x0000FF).image()));
    display.setStopName(u("系統選別中"));
    EXPECT_FALSE(sameStrip(display.stripImage(), ExpectedStrip(432, 0x0000FF).image()));
}

TEST_F(ChimeiDisplay, AppearanceKeepsTheDisplaySizeAndErases)
{
    display.setStopName(u("系統選別中"));
    display.setAppearance(0);
    EXPECT_EQ(display.size(), QSize(432, 56));
    EXPECT_TRUE(sameStrip(display.stripImage(), ExpectedStrip(432, Back).image()));
    display.setAppearance(1);
    EXPECT_EQ(display.size(), QSize(432, 56));
}

// Widget row y shows strip row y + 1: the strip's top row is cut off, and the widget's last row,
// 55, has plain back colour.
TEST_F(ChimeiDisplay, GrabShowsTheStripOneRowHigh)
{
    display.setStopName(u("系統選別中"));
    const QImage shot = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(432, 56));
    const QImage &strip = display.stripImage();
    for (int y = 0; y < 55; ++y)
        for (int x = 0; x < 432; ++x)
            ASSERT_EQ(shot.pixel(x, y), strip.pixel(x, y + 1)) << x << "," << y;
    for (int x = 0; x < 432; ++x)
        ASSERT_EQ(shot.pixel(x, 55), yoruka::color::rgbFromBgr(Back)); // the frame below the strip
}

// ---- scrolling -----------------------------------------------------------

constexpr char LongName[] = "一二三四五六七八九"; // nine cells

// At speed 200 the strip moves 2 pixels each millisecond, from 431 at time 0: 431 - 2 * 100 = 231,
// and 431 - 2 * 50 = 331 after going back.
TEST_F(ChimeiDisplay, LongNameEntersFromTheRightEdge)
{
    display.setSpeed(200);
    display.setStopName(u(LongName));
    EXPECT_TRUE(display.isScrolling());
    EXPECT_FALSE(display.ScrollStop());
    EXPECT_EQ(display.stripLeft(), 431); // the first turn runs at once
    display.advanceScrollTo(100);
    EXPECT_EQ(display.stripLeft(), 231);
    display.advanceScrollTo(50); // back in time: replayed from the start
    EXPECT_EQ(display.stripLeft(), 331);
}

// At 458 ms the strip is at 431 - 916 = -485, so the last of its 486 columns is still at the left
// edge. The next turn puts it at 432, just outside on the right, where it waits 1000 ms before
// moving by 2 again.
TEST_F(ChimeiDisplay, ReentersAfterTheWait)
{
    display.setSpeed(200);
    display.setScrollStartWait(1000);
    display.setStopName(u(LongName));
    display.advanceScrollTo(458);
    EXPECT_EQ(display.stripLeft(), -485);
    display.advanceScrollTo(459);
    EXPECT_EQ(display.stripLeft(), 432);
    display.advanceScrollTo(1458);
    EXPECT_EQ(display.stripLeft(), 432);
    display.advanceScrollTo(1459);
    EXPECT_EQ(display.stripLeft(), 430);
}

TEST_F(ChimeiDisplay, SpeedZeroBecomesOneWhenAScrollStarts)
{
    display.setSpeed(0);
    // Attached after setSpeed, so the recorder sees only the change the widget makes by itself.
    PropertyChanges changed(display);
    display.setStopName(u("一二三"));
    EXPECT_EQ(display.Speed(), 0); // nothing scrolls, nothing changes
    display.setStopName(u(LongName));
    EXPECT_EQ(display.Speed(), 1);
    EXPECT_EQ(changed.names, QStringList{QStringLiteral("Speed")});
}

// Empty text blanks the strip but keeps its width of 486 and its time base: 40 ms after the
// original start it stands at 431 - 80. Only a name that fits ends the scroll and brings the width
// back to 432.
TEST_F(ChimeiDisplay, EmptyTextKeepsTheBlankStripScrolling)
{
    display.setSpeed(200);
    display.setStopName(u(LongName));
    display.advanceScrollTo(20);
    display.setStopName(QString());
    EXPECT_TRUE(display.isScrolling());
    EXPECT_FALSE(display.ScrollStop());
    EXPECT_TRUE(sameStrip(display.stripImage(), ExpectedStrip(486, Back).image()));
    display.advanceScrollTo(40);
    EXPECT_EQ(display.stripLeft(), 431 - 80);

    display.setStopName(u("駅前"));
    EXPECT_FALSE(display.isScrolling());
    EXPECT_TRUE(display.ScrollStop());
    EXPECT_EQ(display.stripLeft(), 0);
    EXPECT_TRUE(sameStrip(display.stripImage(),
                          ExpectedStrip(432, Back).cell(135, u("駅"), Fore).cell(243, u("前"), Fore).image()));
}

TEST_F(ChimeiDisplay, EmptyTextWhenStillLeavesItStill)
{
    display.setStopName(u("駅前"));
    display.setStopName(QString());
    EXPECT_FALSE(display.isScrolling());
    EXPECT_EQ(display.stripLeft(), 0);
    EXPECT_TRUE(sameStrip(display.stripImage(), ExpectedStrip(432, Back).image()));
}

// By 300 ms the old strip is at 431 - 600 = -169. The new name doesn't take over that position;
// its ten cells, 540 pixels, enter from the right afresh.
TEST_F(ChimeiDisplay, ANewLongNameStartsAgainFromTheRight)
{
    display.setSpeed(200);
    display.setStopName(u(LongName));
    display.advanceScrollTo(300);
    display.setStopName(u("一二三四五六七八九十"));
    EXPECT_TRUE(display.isScrolling());
    EXPECT_EQ(display.stripWidth(), 540);
    EXPECT_EQ(display.stripLeft(), 431);
}

// Stopping doesn't freeze the strip where it is: from 431 - 60 = 371 it jumps to 0.
TEST_F(ChimeiDisplay, ScrollStopEndsTheScrollAtZero)
{
    display.setSpeed(200);
    display.setStopName(u(LongName));
    display.advanceScrollTo(30);
    display.setScrollStop(true);
    EXPECT_FALSE(display.isScrolling());
    EXPECT_EQ(display.stripLeft(), 0);
}

TEST_F(ChimeiDisplay, AdvancingWithoutAScrollDoesNothing)
{
    display.setStopName(u("駅前"));
    display.advanceScrollTo(1000);
    EXPECT_EQ(display.stripLeft(), 0);
}

} // namespace
