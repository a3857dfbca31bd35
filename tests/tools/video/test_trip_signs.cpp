// yoruka-video --with-signs: the front destination sign in a band above the
// fare panel, its destination changing at the stop where the signs file says.
#include "common/fare_file_fixture.h"
#include "signs/SignFile.h"
#include "signs/SignLayout.h"
#include "tools/video/TripSigns.h"
#include "tools/video/TripVideo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace yoruka;
using namespace yoruka::video;

namespace {

// Makes a trip of two stops with a front sign in a temporary folder. The tests tell the sign's
// texts apart by counting lit dots in the band above the panel, not by reading them.
class TripSignsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        std::vector<board::testing::RawRecord> stops;
        for (int k = 1; k <= 3; ++k)
            stops.push_back(board::testing::stopRecord(k, QStringLiteral("停留所%1").arg(k)));
        QFile data(folder.filePath(QStringLiteral("7.hy3")));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(board::testing::fareFileBytes(3, stops));
        // Closed before the trip runs, so that the bytes are in the file when the tool opens it.
        data.close();
        signs::SignContents c = signs::defaultSignContents(QStringLiteral("7"), QStringLiteral("本町"));
        // From stop 2 on the destination is 駅 instead of 本町. This is the one change the first test
        // looks for.
        c.stages.push_back({2, QStringLiteral("駅"), {}});
        QString error;
        ASSERT_TRUE(signs::writeSignFile(signs::signFilePath(folder.path() + u'/', QStringLiteral("7")), c, error));

        options.dataFolder = folder.path();
        options.route = QStringLiteral("7");
        options.section = QStringLiteral("1");
        options.stops = 2;
        options.dwellMs = 1000;
        options.fpsNum = 10;
        options.withSigns = true;
        options.out = folder.filePath(QStringLiteral("trip.mp4"));
    }

    // The lit dots of the band above the panel, by frame.
    std::map<std::int64_t, int> litInBand(QSize size, int band)
    {
        // Ordered by frame number, so begin() is the trip's first frame and rbegin() its last.
        std::map<std::int64_t, int> lit;
        options.size = size;
        TripHooks hooks;
        hooks.frameMade = [&](const QImage &picture, bool, const FrameClock::Step &step) {
            // With an empty size the caller has no size to expect, and the picture is compared
            // with itself.
            EXPECT_EQ(picture.size(), size.isEmpty() ? picture.size() : size);
            int n = 0;
            // Only pixels of exactly the lit amber are counted. The count serves as a fingerprint
            // of what the sign shows: a different count proves a different picture, though an
            // equal one does not prove the same.
            for (int y = 0; y < band; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    n += picture.pixel(x, y) == signs::litColour(signs::SignColours::Amber);
            lit[step.frame] = n;
        };
        EXPECT_EQ(runTripVideo(options, hooks), 0);
        return lit;
    }

    QTemporaryDir folder;
    VideoOptions options;
};

TEST_F(TripSignsTest, TheFrontSignStandsAboveThePanelAndChangesAtItsStop)
{
    // The band's height is worked out from the video's size and the panel's 668 x 336, through the
    // same functions the tool offers, so the count stops where the panel begins.
    const int band = TripSigns::bandHeight(TripSigns::pitchFor(kVideoSize720p, QSize(668, 336)));
    const std::map<std::int64_t, int> lit = litInBand(kVideoSize720p, band);
    ASSERT_FALSE(lit.empty());
    // The lamp test and stop 1 show 本町, stop 2 駅: two different counts, and nothing else.
    std::set<int> counts;
    for (const auto &[frame, n] : lit)
        counts.insert(n);
    // Exactly two values also means that neither text moves: a scrolling one would add counts of
    // its own.
    EXPECT_EQ(counts.size(), 2u);
    // The smaller count must still be a readable text, which rules out a dark band passing as one
    // of the two.
    EXPECT_GT(*counts.begin(), 100);
    EXPECT_NE(lit.begin()->second, lit.rbegin()->second);
}

TEST_F(TripSignsTest, TheWindowsOwnSizeGrowsByTheBand)
{
    QSize shown;
    TripHooks hooks;
    hooks.frameMade = [&](const QImage &picture, bool, const FrameClock::Step &) { shown = picture.size(); };
    options.size = QSize();
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    // Without a size asked for, nothing is scaled: the width stays the panel's, and the band at a
    // pitch of 3 is added to the height.
    EXPECT_EQ(shown, QSize(668, 336 + TripSigns::bandHeight(3)));
}

TEST_F(TripSignsTest, TheTextMovesAsTheUsersOwnSettingsSay)
{
    // This replaces the file from SetUp, leaving out the change at stop 2, so a change in the
    // count can only come from the text moving. The long destination gives it something to scroll.
    signs::SignContents c = signs::defaultSignContents(QStringLiteral("7"),
                                                       QStringLiteral("みなと台駅前・中央図書館・文化会館"));
    QString error;
    ASSERT_TRUE(signs::writeSignFile(signs::signFilePath(folder.path() + u'/', QStringLiteral("7")), c, error));
    // The settings are copied into the temporary folder because the extra file with the [signs]
    // keys is written beside them.
    const QString settings = folder.filePath(QStringLiteral("yoruka.in4"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YORUKA_BINARY_DIR "/etc/xdg/yoruka/yoruka.in4"), settings));
    options.settingsFile = settings;
    const auto distinctCounts = [&](const QByteArray &keys) {
        QFile extra(folder.filePath(QStringLiteral("yoruka-extra.ini")));
        // Truncated on each call, so the second set of keys does not inherit hold-ms from the
        // first.
        EXPECT_TRUE(extra.open(QIODevice::WriteOnly | QIODevice::Truncate));
        extra.write("[signs]\n" + keys);
        extra.close();
        std::set<int> counts;
        for (const auto &[frame, n] : litInBand(QSize(), TripSigns::bandHeight(3)))
            counts.insert(n);
        return counts.size();
    };
    // The hold of 10 s outlasts the lamp test and two dwells of 1 s.
    EXPECT_EQ(distinctCounts("hold-ms=10000\n"), 1u) << "held at its head for the whole trip";
    // 200 dots a second at 10 frames a second moves the text 20 dots a frame, so the count changes
    // often even in a short trip.
    EXPECT_GT(distinctCounts("hold-ms=0\nscroll-dots-per-second=200\n"), 3u) << "moving from the first frame";
}

} // namespace
