// yoruka-video --languages: the video's own clock turns the stop names, the
// Japanese name first for its dwell, then the English one, then Japanese again.
#include "common/fare_file_fixture.h"
#include "panel/PanelGeometry.h"
#include "tools/video/TripVideo.h"
#include "tools/video/VideoOptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace yoruka;
using namespace yoruka::video;

namespace {

// The ASSERT returns from this helper only: a failure is recorded, but the caller goes on. The
// file is closed, and its bytes written out, when f goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class TripLanguages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        std::vector<board::testing::RawRecord> stops;
        for (int k = 1; k <= 2; ++k)
            stops.push_back(board::testing::stopRecord(k, QStringLiteral("市役所前")));
        // Both stops have the same Japanese name, and only stop 1 gets an English one, which is
        // enough because the trip has one stop.
        writeFile(folder.filePath("7.hy3"), board::testing::fareFileBytes(2, stops));
        writeFile(folder.filePath("7.names.csv"), "stop,language,name,generated\r\n1,en,City Hall,0\r\n");
        options.dataFolder = folder.path();
        options.route = QStringLiteral("7");
        options.section = QStringLiteral("1");
        options.stops = 1;
        // 7000 ms at 10 frames a second is 70 frames: two full turns of 30 and the first 10 frames
        // of the third.
        options.dwellMs = 7000;
        options.fpsNum = 10;
        // An empty size keeps the picture at the panel's own size, so the panel's rectangle for
        // the stop name can be cut from it unscaled.
        options.size = QSize();
        options.out = folder.filePath("trip.mp4");
    }

    // The stop name's picture at every frame of the first stop's dwell, in order.
    std::vector<QImage> nameFrames()
    {
        std::vector<QImage> names;
        TripHooks hooks;
        hooks.frameMade = [&](const QImage &picture, bool, const FrameClock::Step &step) {
            // At 10 frames a second the lamp test takes frames 0 to 29, so names[0] is frame 30 of
            // the video.
            if (step.frame >= 30) // after the three seconds of the lamp test
                names.push_back(picture.copy(panel::kStopNameRect));
        };
        // EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After a failed trip the callers' check on the number of frames stops them.
        EXPECT_EQ(runTripVideo(options, hooks), 0);
        return names;
    }

    QTemporaryDir folder;
    VideoOptions options;
};

} // namespace

TEST_F(TripLanguages, TheNamesTakeTurnsOnTheVideosClock)
{
    options.languages = QStringList{"en"};
    const std::vector<QImage> names = nameFrames();
    ASSERT_GE(names.size(), 65u);
    // Three seconds (30 frames) a language: Japanese, English, Japanese.
    const QImage &japanese = names[1];
    // Index 32 lies in the second turn, which covers 30 to 59.
    const QImage &english = names[31 + 1];
    EXPECT_FALSE(japanese == english);
    for (std::size_t f = 1; f < 29; ++f)
        EXPECT_TRUE(names[f] == japanese) << "frame " << f;
    // The frames next to each change (29 to 31 and 59 to 61) are not looked at, so a turn may come
    // a frame early or late.
    for (std::size_t f = 32; f < 59; ++f)
        EXPECT_TRUE(names[f] == english) << "frame " << f;
    EXPECT_TRUE(names[62] == japanese);
}

TEST_F(TripLanguages, JapaneseAloneOrNoChoiceShowsOnlyTheJapaneseName)
{
    // No option at all and an option naming only Japanese are different values, but must give the
    // same picture throughout.
    for (const std::optional<QStringList> &languages : {std::optional<QStringList>{}, std::optional(QStringList{})}) {
        options.languages = languages;
        const std::vector<QImage> names = nameFrames();
        ASSERT_GE(names.size(), 65u);
        for (const QImage &name : names)
            EXPECT_TRUE(name == names.front());
    }
}

TEST(VideoLanguagesOption, JapaneseComesFirstAndEachLanguageOnce)
{
    const auto parse = [](const char *languages) {
        return parseVideoArguments({"--route", "7", "--section", "1", "--out", "x.mp4", "--languages", languages});
    };
    // Japanese is implied as the first language, so the parsed list holds only those that follow
    // it. "ja" alone therefore gives a list that is set but empty.
    EXPECT_EQ(parse("ja,en,ko").options->languages, (QStringList{"en", "ko"}));
    EXPECT_EQ(parse("ja").options->languages, QStringList{});
    // Refused in turn: Japanese not first, a language named twice, a code the option does not
    // take, an empty list, and an empty entry after the last comma.
    for (const char *wrong : {"en,ja", "ja,en,en", "ja,fr", "", "ja,"})
        EXPECT_FALSE(parse(wrong).options) << wrong;
}
