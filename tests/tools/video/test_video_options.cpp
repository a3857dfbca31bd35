// The command line of yoruka-video.
#include "tools/video/VideoOptions.h"

#include <gtest/gtest.h>

using namespace yoruka::video;

namespace {

// The shortest command line that parses: the three required options and their values. The value of
// --out must stay last, because the container test swaps the file name through args.last().
QStringList base()
{
    return {QStringLiteral("--route"), QStringLiteral("12"),    QStringLiteral("--section"),
            QStringLiteral("1"),       QStringLiteral("--out"), QStringLiteral("trip.mp4")};
}

// Appends extra to base() and unwraps the result. A refusal is recorded with the parser's own
// message but does not stop the test; value_or then hands back default options instead of throwing
// on an empty optional, so further mismatches may follow the first failure.
VideoOptions parsed(QStringList extra)
{
    const VideoParse p = parseVideoArguments(base() + extra);
    EXPECT_TRUE(p.options.has_value()) << p.error.toStdString();
    return p.options.value_or(VideoOptions{});
}

TEST(VideoOptions, DefaultsAreAWholeTripAtEightSecondsAStopAndThirtyFrames)
{
    const VideoOptions o = parsed({});
    EXPECT_EQ(o.route, QStringLiteral("12"));
    EXPECT_EQ(o.section, QStringLiteral("1"));
    // Zero stands for the whole trip and comes from leaving --stops out; typing --stops 0 is
    // refused in the table further down.
    EXPECT_EQ(o.stops, 0);
    EXPECT_EQ(o.dwellMs, 8000);
    EXPECT_EQ(o.fpsNum, 30);
    EXPECT_EQ(o.fpsDen, 1);
    EXPECT_EQ(o.size, QSize(1280, 720));
    EXPECT_FALSE(o.tape || o.lateNight || o.withControlPanel);
    EXPECT_EQ(o.voiceSettings, QString()); // the user's own
    EXPECT_EQ(o.container, Container::Mp4);
}

TEST(VideoOptions, EverySwitchAndValueIsTaken)
{
    const VideoOptions o = parsed({"--data", "fares", "--settings", "my.in4", "--stops", "5", "--dwell", "2.5",
                                   "--tape", "--voice-settings", "voice.ini", "--late-night", "--with-control-panel",
                                   "--size", "1280x720"});
    EXPECT_EQ(o.dataFolder, QStringLiteral("fares"));
    EXPECT_EQ(o.settingsFile, QStringLiteral("my.in4"));
    EXPECT_EQ(o.stops, 5);
    // The option is given in seconds and kept in whole milliseconds, so 2.5 becomes 2500.
    EXPECT_EQ(o.dwellMs, 2500);
    EXPECT_TRUE(o.tape && o.lateNight && o.withControlPanel);
    EXPECT_EQ(o.voiceSettings, QStringLiteral("voice.ini"));
    EXPECT_EQ(o.size, QSize(1280, 720));
}

TEST(VideoOptions, SizesByNameAndTheWindowsOwnSize)
{
    // For native the expected value is a default QSize, which Qt makes -1 by -1 and so invalid.
    // That keeps it distinct from any real size.
    const std::pair<const char *, QSize> sizes[] = {{"720p", QSize(1280, 720)},
                                                    {"1080p", QSize(1920, 1080)},
                                                    {"native", QSize()},
                                                    {"1920x1080", QSize(1920, 1080)}};
    for (const auto &[text, size] : sizes)
        EXPECT_EQ(parsed({"--size", text}).size, size) << text;
}

struct FpsCase
{
    const char *text;
    int num, den;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FpsCase. Without it a failing case would be printed as raw bytes, pointer included.
void PrintTo(const FpsCase &c, std::ostream *os)
{
    *os << c.text;
}

class VideoOptionsFps : public ::testing::TestWithParam<FpsCase>
{
};

TEST_P(VideoOptionsFps, AreKeptAsExactFractions)
{
    const VideoOptions o = parsed({"--fps", GetParam().text});
    EXPECT_EQ(o.fpsNum, GetParam().num);
    EXPECT_EQ(o.fpsDen, GetParam().den);
}

// A decimal keeps its own digits over a power of ten, so 29.97 is 2997/100 and not 30000/1001.
// Fractions are reduced: 60/2 comes back as 30/1. 120 is still accepted, while 121 is refused in
// the table below.
INSTANTIATE_TEST_SUITE_P(Table, VideoOptionsFps,
                         ::testing::Values(FpsCase{"25", 25, 1}, FpsCase{"29.97", 2997, 100},
                                           FpsCase{"30000/1001", 30000, 1001}, FpsCase{"60/2", 30, 1},
                                           FpsCase{"120", 120, 1}, FpsCase{"1", 1, 1}));

TEST(VideoOptions, TheContainerFollowsTheExtension)
{
    // Deduction turns each literal into const char *, so names of different lengths give the same
    // pair type and the braces can form one list.
    for (const auto &[name, container] : {std::pair{"a.mp4", Container::Mp4}, std::pair{"A.MP4", Container::Mp4},
                                          std::pair{"trip.webm", Container::WebM}}) {
        QStringList args = base();
        args.last() = QLatin1String(name);
        const VideoParse p = parseVideoArguments(args);
        // This has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(p.options) << name;
        EXPECT_EQ(p.options->container, container) << name;
    }
}

// The arguments here are the entire command line; base() is not added. A case must therefore carry
// every required option itself, or the parser may complain about the missing one instead.
struct RefusedCase
{
    std::vector<const char *> args; // replacing the base line when it starts with "-"
    const char *error;
};

void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.error;
}

class VideoOptionsRefused : public ::testing::TestWithParam<RefusedCase>
{
};

// A refusal leaves options empty and help unset, and its message is compared whole, so rewording
// an error in the parser means changing the table too.
TEST_P(VideoOptionsRefused, SaysWhatIsWrong)
{
    QStringList args;
    for (const char *a : GetParam().args)
        args << QString::fromUtf8(a);
    const VideoParse p = parseVideoArguments(args);
    EXPECT_FALSE(p.options);
    EXPECT_FALSE(p.help);
    EXPECT_EQ(p.error, QString::fromUtf8(GetParam().error));
}

// The -1 case shows that an option takes the next argument as its value even when it starts with a
// dash: the complaint is about digits, not a missing value. The nan case matters because Qt's
// number conversion accepts that word, and comparisons with NaN are false, so a plain range check
// can let it through.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoOptionsRefused,
    ::testing::Values(
        RefusedCase{{"--route", "12", "--out", "t.mp4"}, "--route and --section are required"},
        RefusedCase{{"--route", "12", "--section", "1"}, "--out is required"},
        RefusedCase{{"--route", "1a", "--section", "1", "--out", "t.mp4"}, "--route takes digits only: 1a"},
        RefusedCase{{"--route", "1", "--section", "-1", "--out", "t.mp4"}, "--section takes digits only: -1"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.avi"},
                    "--out must name a .mp4 or .webm file: t.avi"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--stops", "0"}, "bad value for --stops: 0"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--dwell", "0"}, "bad value for --dwell: 0"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--dwell", "nan"},
                    "bad value for --dwell: nan"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--fps", "0"}, "bad value for --fps: 0"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--fps", "121"}, "bad value for --fps: 121"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--fps", "30/0"}, "bad value for --fps: 30/0"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--size", "667x335"},
                    "bad value for --size: 667x335"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--size", "8x8"}, "bad value for --size: 8x8"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--size", "4k"}, "bad value for --size: 4k"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--voice-settings", ""},
                    "bad value for --voice-settings: "},
        RefusedCase{{"--route", "1", "--section", "1", "--out"}, "--out needs a value"},
        RefusedCase{{"--route", "1", "--section", "1", "--out", "t.mp4", "--bogus"}, "unknown argument: --bogus"}));

TEST(VideoOptions, HelpWinsOverEverythingElse)
{
    const VideoParse p = parseVideoArguments({QStringLiteral("--bogus"), QStringLiteral("--help")});
    // The unknown argument comes first and is reported; --help alone asks for help.
    EXPECT_FALSE(p.help);
    // Help needs none of the required options, and the empty error lets a caller tell it from a
    // refusal.
    const VideoParse h = parseVideoArguments({QStringLiteral("--help")});
    EXPECT_TRUE(h.help);
    EXPECT_TRUE(h.error.isEmpty());
    EXPECT_TRUE(videoUsage().contains(QStringLiteral("--with-control-panel")));
}

} // namespace

namespace yoruka::video {
namespace {

TEST(VideoOptions, LanguagesAreAsTheSettingsSayUnlessGivenJapaneseFirst)
{
    // No value means the option was not given, which differs from the empty list that a plain ja
    // yields below.
    EXPECT_FALSE(parsed({}).languages.has_value());
    // The leading ja is required but not stored; the list holds just what follows it, so ja,en
    // leaves en.
    EXPECT_EQ(parsed({QStringLiteral("--languages"), QStringLiteral("ja,en")}).languages,
              (QStringList{QStringLiteral("en")}));
    // An empty optional never equals a list, so this passes only when the option was taken and
    // left nothing after ja.
    EXPECT_EQ(parsed({QStringLiteral("--languages"), QStringLiteral("ja")}).languages, QStringList{});
    // In turn: ja missing, ja not first, ja repeated, en repeated, a language that is not
    // accepted, an empty value and an empty item between commas.
    for (const char *refused : {"en", "en,ja", "ja,ja", "ja,en,en", "ja,fr", "", "ja,,en"}) {
        EXPECT_FALSE(
            parseVideoArguments(base() << QStringLiteral("--languages") << QString::fromLatin1(refused)).options)
            << refused;
    }
}

} // namespace
} // namespace yoruka::video
