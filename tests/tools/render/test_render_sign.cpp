// yoruka-render --sign: the destination sign of the stop shown, its dots the
// bitmap font's own pixels, the destination changing where the signs file
// says, the out-of-service text once the display is cleared.
#include "common/fare_file_fixture.h"
#include "signs/PcfFont.h"
#include "signs/SignFile.h"
#include "signs/SignFonts.h"
#include "signs/SignGeometry.h"
#include "tools/render/RenderCommand.h"
#include "tools/render/RenderOptions.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// Renders the picture of a sign from a route file written into a temporary folder and checks its
// size and its lit dots. SetUp writes a route of three stops, render() runs the tool on it and
// reads the picture back, and the two column counters turn picture and font file into vectors of
// equal length. A match therefore means the same number of dots in each column, not the same dots
// row by row. The option test at the end only parses arguments and needs no files.
class RenderSign : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const std::vector<board::testing::RawRecord> stops = {board::testing::stopRecord(1, QStringLiteral("駅前")),
                                                              board::testing::stopRecord(2),
                                                              board::testing::stopRecord(3, QStringLiteral("終点"))};
        QFile data(folder.filePath(QStringLiteral("7.hy3")));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        // The bytes reach the disk when data closes itself at the end of SetUp, before a test
        // renders from the file.
        data.write(board::testing::fareFileBytes(3, stops));
    }

    QImage render(const QString &sign, int forward, bool clear = false)
    {
        render::RenderOptions o;
        o.dataFolder = folder.path();
        o.route = QStringLiteral("7");
        o.section = QStringLiteral("1");
        o.sign = sign;
        // One pixel per dot: the sizes expected below and the counting in destinationColumns hold
        // only at this pitch.
        o.dotPitch = 1;
        o.forward = forward;
        o.clear = clear;
        o.out = folder.filePath(QStringLiteral("sign.png"));
        EXPECT_EQ(render::runRender(o), 0);
        // The picture is loaded before returning, so the next call may write over the same
        // sign.png.
        return QImage(o.out).convertToFormat(QImage::Format_RGB32);
    }

    // Lit dots of each column of the rear sign's destination area.
    static std::vector<int> destinationColumns(const QImage &sign)
    {
        const QRect area = signs::signGeometry(signs::SignKind::Rear).destination;
        std::vector<int> counts(size_t(area.width()), 0);
        // Columns count from the area's left edge, rows run over the sign's whole height. The mask
        // drops the alpha byte, which is set even in a black pixel, and each lit dot adds 1.
        for (int x = 0; x < area.width(); ++x)
            for (int y = 0; y < sign.height(); ++y)
                counts[size_t(x)] += (sign.pixel(area.left() + x, y) & 0xffffff) != 0;
        return counts;
    }

    // The same counts from the font file itself, the text centred in the area.
    static std::vector<int> fontColumns(const std::vector<int> &jisCodes)
    {
        QString error;
        const std::optional<signs::PcfFont> font = signs::PcfFont::fromFile(
            signs::bitmapFontFolder() + "shnmk16.pcf.gz", error);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. Without the
        // font the zeros returned below keep the empty optional from being read.
        EXPECT_TRUE(font) << error.toStdString();
        const int width = signs::signGeometry(signs::SignKind::Rear).destination.width();
        std::vector<int> counts(size_t(width), 0);
        if (!font)
            return counts;
        // Centring counts 16 columns for a character: two codes take 32 and start at (width - 32)
        // / 2. The text must fit the area, as x is not checked against the end of counts.
        int x = (width - 16 * int(jisCodes.size())) / 2;
        for (int code : jisCodes) {
            const std::optional<signs::DotGlyph> g = font->glyph(code);
            EXPECT_TRUE(g);
            // x runs on from glyph to glyph by each one's own width. The test of g skips a code
            // the font lacks, after the EXPECT above has reported it.
            for (int gx = 0; g && gx < g->width; ++gx, ++x)
                for (int gy = 0; gy < g->height; ++gy)
                    counts[size_t(x)] += g->lit(gx, gy);
        }
        return counts;
    }

    QTemporaryDir folder;
};

TEST_F(RenderSign, WithoutASignsFileTheLastStopShowsInTheFontsOwnDots)
{
    const QImage rear = render(QStringLiteral("rear"), 0);
    ASSERT_EQ(rear.size(), QSize(120, 20));
    // With no stop passed yet the sign already shows stop 3, the last one, and not stop 1, 駅前.
    EXPECT_EQ(destinationColumns(rear), fontColumns({0x3d2a, 0x4540})); // 終点
    EXPECT_EQ(render(QStringLiteral("front"), 0).size(), QSize(192, 40));
    EXPECT_EQ(render(QStringLiteral("side"), 0).size(), QSize(160, 24));
}

TEST_F(RenderSign, TheDestinationChangesAtItsStopAndClearingShowsOutOfService)
{
    signs::SignContents c;
    c.number = QStringLiteral("7");
    // Each stage begins with the stop it numbers, so forward 0 shows 本町 and forward 1 shows 駅前.
    // Neither is 終点, the name shown without a signs file, so a match proves that the file was
    // read.
    c.stages = {{1, QStringLiteral("本町"), {}}, {2, QStringLiteral("駅前"), {}}};
    QString error;
    ASSERT_TRUE(signs::writeSignFile(signs::signFilePath(folder.path() + u'/', QStringLiteral("7")), c, error));
    EXPECT_EQ(destinationColumns(render(QStringLiteral("rear"), 0)), fontColumns({0x4b5c, 0x442e})); // 本町
    EXPECT_EQ(destinationColumns(render(QStringLiteral("rear"), 1)), fontColumns({0x3158, 0x4130})); // 駅前
    // The same stop as in the line before, so clearing is the only difference.
    const QImage cleared = render(QStringLiteral("rear"), 1, true);
    EXPECT_EQ(cleared.pixel(0, 0) & 0xffffff, 0u); // no number box out of service
}

TEST(RenderSignOptions, AKindOfSignIsNamedAndNeedsAPicture)
{
    const QStringList base = {QStringLiteral("--route"), QStringLiteral("1"), QStringLiteral("--section"),
                              QStringLiteral("1")};
    EXPECT_TRUE(render::parseRenderArguments(base
                                             + QStringList{QStringLiteral("--sign"), QStringLiteral("side"),
                                                           QStringLiteral("--out"), QStringLiteral("a.png")})
                    .options);
    // Each line is wrong in one way: a kind that does not exist, frames in place of a single
    // picture though their rate and length are given, and a dot pitch of 0.
    for (const QStringList &wrong :
         {QStringList{QStringLiteral("--sign"), QStringLiteral("top"), QStringLiteral("--out"),
                      QStringLiteral("a.png")},
          QStringList{QStringLiteral("--sign"), QStringLiteral("rear"), QStringLiteral("--frames"), QStringLiteral("d"),
                      QStringLiteral("--fps"), QStringLiteral("1"), QStringLiteral("--seconds"), QStringLiteral("1")},
          QStringList{QStringLiteral("--sign"), QStringLiteral("rear"), QStringLiteral("--out"),
                      QStringLiteral("a.png"), QStringLiteral("--dot-pitch"), QStringLiteral("0")}})
        EXPECT_FALSE(render::parseRenderArguments(base + wrong).options) << wrong.join(u' ').toStdString();
}

} // namespace
