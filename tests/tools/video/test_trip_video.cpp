// Whole trips filmed into files and read back as a player would.
#include "tools/video/video_fixture.h"

#include "app/ControlPanel.h"
#include "app/FarePanelWindow.h"
#include "app/PanelSession.h"
#include "app/PanelSettings.h"
#include "app/Program.h"
#include "board/AnnouncementFile.h"
#include "board/FareBoard.h"
#include "common/dialog_watch.h"
#include "common/fare_file_fixture.h"
#include "options/OptionsDialog.h"
#include "options/OptionsModel.h"
#include "sound/Mixer.h"
#include "sound/SegmentedSpeech.h"
#include "text/Cp932.h"
#include "tools/video/TripVideo.h"
#include "widgets/ReversedScrollBar.h"
#include "widgets/StopNameDisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <set>

#include <sys/resource.h>
#include <utility>

using yoruka::options::OptionId;

using namespace yoruka;
using namespace yoruka::video;
using namespace yoruka::video::testing;

namespace {

constexpr double kLoud = 0.05;
constexpr double kChimeSeconds = 0.3;
constexpr double kVoiceSeconds = 0.4;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Speaks every text as the same tone, at the speech channel's rate; each
// text `seconds` long (the English voice's, marked texts, `englishSeconds`).
class ToneSpeech : public SpeechSource
{
public:
    explicit ToneSpeech(QStringList *spoken, double seconds = kVoiceSeconds, double englishSeconds = 0)
        : m_spoken(spoken), m_seconds(seconds), m_englishSeconds(englishSeconds)
    {}
    // Called as each text is spoken.
    std::function<void(const QString &)> heard;

    std::vector<std::int16_t> speak(const QString &text) override
    {
        m_spoken->append(text);
        if (heard)
            heard(text);
        const double seconds = sound::isEnglishSpeech(text) ? m_englishSeconds : m_seconds;
        std::vector<std::int16_t> samples(std::size_t(seconds * sound::kSpeechSampleRate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(16000 * std::sin(2 * M_PI * 440 * double(i) / sound::kSpeechSampleRate));
        return samples;
    }
    bool hasEnglishVoice() const override { return m_englishSeconds > 0; }

private:
    QStringList *m_spoken;
    double m_seconds, m_englishSeconds;
};

class TripVideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        std::vector<board::testing::RawRecord> stops;
        for (int k = 1; k <= 4; ++k)
            stops.push_back(board::testing::stopRecord(k, k == 2 ? longName : QStringLiteral("停留所%1").arg(k)));
        writeFile(folder.filePath(QStringLiteral("7.hy3")), board::testing::fareFileBytes(4, stops));
        writeFile(chime(), toneWav(1000, kChimeSeconds));

        options.dataFolder = folder.path();
        options.route = QStringLiteral("7");
        options.section = QStringLiteral("1");
        options.stops = 3;
        options.dwellMs = 2000;
        options.fpsNum = 25;
        options.size = QSize(); // the windows' own size
        options.out = folder.filePath(QStringLiteral("trip.mp4"));

        // The chime on the reset and on every step; the long name scrolls
        // past within a frame or two, so that every stop lasts its dwell.
        hooks.configure = [this](app::PanelSession &session) {
            session.options().setText(OptionId::RouteSettingSound, chime());
            session.options().setText(OptionId::StepSound, chime());
            session.setNameScrollSpeed(2000);
        };
    }

    QString chime() const { return folder.filePath(QStringLiteral("chime.wav")); }

    // Every 10 ms window inside a sound (less a frame at each end) is loud,
    // every one outside all of them (more a frame) is silent.
    static void expectSoundOnlyAt(const StreamsRead &read, const std::vector<std::pair<double, double>> &sounds)
    {
        const double margin = 0.04;
        int checkedLoud = 0;
        for (std::size_t i = 0; i < read.rms.size(); ++i) {
            const double t = double(i) * read.windowMs / 1000.0;
            const double end = t + read.windowMs / 1000.0;
            bool inside = false, near = false;
            for (const auto &[from, to] : sounds) {
                inside = inside || (t >= from + margin && end <= to - margin);
                near = near || (end > from - margin && t < to + margin);
            }
            if (inside) {
                EXPECT_GT(read.rms[i], kLoud) << "silent at " << t << " s";
                ++checkedLoud;
            } else if (!near) {
                EXPECT_LT(read.rms[i], kLoud) << "sound at " << t << " s";
            }
        }
        EXPECT_GT(checkedLoud, 0);
    }

    const QString longName = QStringLiteral("市立総合医療センター前");
    QTemporaryDir folder;
    VideoOptions options;
    TripHooks hooks;
};

// The tape's voice in a trip, and the stop the panel shows at every frame.
struct TripWatch
{
    explicit TripWatch(TripHooks &hooks, double seconds = kVoiceSeconds, double englishSeconds = 0)
    {
        const auto configure = hooks.configure;
        hooks.configure = [this, configure](app::PanelSession &session) {
            configure(session);
            running = &session;
        };
        hooks.speech = [this, seconds, englishSeconds] {
            auto speech = std::make_unique<ToneSpeech>(&spoken, seconds, englishSeconds);
            speech->heard = [this](const QString &) { spokenAt.push_back(std::int64_t(rows.size())); };
            return speech;
        };
        hooks.frameMade = [this](const QImage &, bool, const FrameClock::Step &) {
            const board::FareBoardState &state = running->fareBoard().state();
            rows.push_back(state.CurrentRow);
            lastName = state.table.row(state.CurrentRow + 1).StopName;
            names[state.CurrentRow] = lastName;
        };
    }

    // The stop shown at the first frame of each text spoken.
    QStringList namesAsSpoken() const
    {
        QStringList names;
        for (const std::int64_t frame : spokenAt)
            names.append(frame < std::int64_t(rows.size()) ? nameOfRow(rows[std::size_t(frame)]) : QString());
        return names;
    }
    QString nameOfRow(int row) const { return names.value(row); }
    // The first frame showing the fare table's row `row` (1 the first), -1 for none.
    std::int64_t firstFrameAt(int row) const
    {
        const auto it = std::find(rows.begin(), rows.end(), row - 1);
        return it == rows.end() ? -1 : std::int64_t(it - rows.begin());
    }

    app::PanelSession *running = nullptr;
    QStringList spoken;
    std::vector<std::int64_t> spokenAt; // frame numbers
    std::vector<int> rows;              // the row shown at every frame
    QHash<int, QString> names;          // by row
    QString lastName;
};

struct ContainerCase
{
    const char *name;
    Container container;
    const char *videoCodec;
    const char *audioCodec;
};

void PrintTo(const ContainerCase &c, std::ostream *os)
{
    *os << c.name;
}

class TripVideoContainers : public TripVideoTest, public ::testing::WithParamInterface<ContainerCase>
{
};

TEST_P(TripVideoContainers, ThreeStopsGiveTheTripsLengthWithTheChimesWhereTheyFall)
{
    const ContainerCase &c = GetParam();
    options.container = c.container;
    options.out = folder.filePath(QStringLiteral("trip.") + QLatin1String(c.name));
    ASSERT_EQ(runTripVideo(options, hooks), 0);

    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.videoCodec, QLatin1String(c.videoCodec));
    EXPECT_EQ(read.audioCodec, QLatin1String(c.audioCodec));
    // The panel's 668 x 335 made even.
    EXPECT_EQ(read.width, 668);
    EXPECT_EQ(read.height, 336);
    EXPECT_EQ(read.fpsNum, 25);
    EXPECT_EQ(read.fpsDen, 1);
    EXPECT_EQ(read.sampleRate, 48000);
    EXPECT_EQ(read.channels, 2);
    // Lamp test 3 s, then 2 s at each of three stops.
    const double frame = 1.0 / 25;
    EXPECT_NEAR(read.videoSeconds, 9.0, frame);
    EXPECT_NEAR(read.audioSeconds, 9.0, frame);
    // The reset's chime at 0, the steps' at 5 and 7 s.
    expectSoundOnlyAt(read, {{0.0, kChimeSeconds}, {5.0, 5.0 + kChimeSeconds}, {7.0, 7.0 + kChimeSeconds}});
}

TEST_P(TripVideoContainers, TheSameCommandGivesTheSameFile)
{
    const ContainerCase &c = GetParam();
    options.container = c.container;
    const QString first = folder.filePath(QStringLiteral("first.") + QLatin1String(c.name));
    const QString second = folder.filePath(QStringLiteral("second.") + QLatin1String(c.name));
    // The windows' own size and the default frame, drawn at its scale.
    for (const QSize size : {QSize(), VideoOptions().size}) {
        options.size = size;
        options.out = first;
        ASSERT_EQ(runTripVideo(options, hooks), 0);
        options.out = second;
        ASSERT_EQ(runTripVideo(options, hooks), 0);

        const StreamsRead a = readStreams(first), b = readStreams(second);
        ASSERT_TRUE(a.opened && b.opened);
        EXPECT_EQ(a.videoHash, b.videoHash) << size.width();
        EXPECT_EQ(a.audioHash, b.audioHash) << size.width();
        QFile fa(first), fb(second);
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fa.readAll() == fb.readAll()) << "the files differ beyond their streams at " << size.width();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TripVideoContainers,
                         ::testing::Values(ContainerCase{"mp4", Container::Mp4, "h264", "aac"},
                                           ContainerCase{"webm", Container::WebM, "vp9", "opus"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TripVideoTest, EveryFrameShowsThePanelAsItStandsWhileTheNameScrolls)
{
    app::PanelSession *running = nullptr;
    const auto configure = hooks.configure;
    hooks.configure = [&](app::PanelSession &session) {
        configure(session);
        running = &session;
        // Fast enough that the name moves every frame.
        session.setNameScrollSpeed(20);
    };
    int compared = 0;
    std::set<QByteArray> scrolling;
    QImage before;
    int unchanged = 0;
    hooks.frameMade = [&](const QImage &picture, bool changed, const FrameClock::Step &step) {
        ASSERT_NE(running, nullptr);
        const QImage shown = running->farePanel().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage filmed = picture.copy(QRect(QPoint(0, 0), shown.size()));
        EXPECT_TRUE(filmed == shown) << "frame " << step.frame;
        // A frame taken to be unchanged is not converted again: it must be the same.
        if (!changed) {
            EXPECT_TRUE(picture == before) << "frame " << step.frame << " changed unseen";
            ++unchanged;
        }
        before = picture.copy();
        ++compared;
        // Frames 125..175 are the dwell at the long-named second stop.
        if (step.frame >= 126 && step.frame < 175)
            scrolling.insert(QByteArray(reinterpret_cast<const char *>(filmed.constBits()), filmed.sizeInBytes()));
    };
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    // 3 s of lamp test and 2 s at each short-named stop; the long name's stop
    // lasts until the name has passed.
    EXPECT_GT(compared, 225);
    EXPECT_GT(unchanged, 100) << "the still frames were all converted again";
    EXPECT_GT(scrolling.size(), 40u) << "the name did not move from frame to frame";
}

TEST_F(TripVideoTest, TheControlPanelStandsBesideTheFarePanel)
{
    options.withControlPanel = true;
    options.stops = 1;
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    // 668 + 353 wide, the fare panel's height, made even.
    EXPECT_EQ(read.width, 1022);
    EXPECT_EQ(read.height, 336);
    EXPECT_NEAR(read.videoSeconds, 5.0, 1.0 / 25);
}

TEST_F(TripVideoTest, AGivenSizeScalesThePanel)
{
    options.size = QSize(1280, 720);
    options.stops = 1;
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    const StreamsRead read = readStreams(options.out);
    EXPECT_EQ(read.width, 1280);
    EXPECT_EQ(read.height, 720);
}

struct FrameSizeCase
{
    const char *name;
    QSize size; // as VideoOptions has it: empty for the windows' own size
    bool withControlPanel;
    int width, height;
    const char *profile;
};

void PrintTo(const FrameSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class TripVideoSizes : public TripVideoTest, public ::testing::WithParamInterface<FrameSizeCase>
{
};

// The frame as the file has it, and every picture handed to the encoder at
// that size already: drawn at the scale, not enlarged afterwards. The
// windows' own size keeps the file it always had.
TEST_P(TripVideoSizes, TheFileHasTheFrameSizeInHighProfile)
{
    const FrameSizeCase &c = GetParam();
    options.size = c.size;
    options.withControlPanel = c.withControlPanel;
    options.stops = 1;
    QSize pictures;
    hooks.frameMade = [&](const QImage &picture, bool, const FrameClock::Step &) { pictures = picture.size(); };
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.width, c.width);
    EXPECT_EQ(read.height, c.height);
    EXPECT_EQ(read.videoProfile, QLatin1String(c.profile));
    EXPECT_EQ(pictures, QSize(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(Table, TripVideoSizes,
                         ::testing::Values(FrameSizeCase{"default", VideoOptions().size, false, 1280, 720, "High"},
                                           FrameSizeCase{"hd1080", kVideoSize1080p, false, 1920, 1080, "High"},
                                           FrameSizeCase{"hd1080WithControlPanel", kVideoSize1080p, true, 1920, 1080,
                                                         "High"},
                                           FrameSizeCase{"native", QSize(), false, 668, 336, "Constrained Baseline"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TripVideoTest, SixtyFramesASecondAtTheDefaultSize)
{
    options.size = VideoOptions().size;
    options.fpsNum = 60;
    options.stops = 1;
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.fpsNum, 60);
    EXPECT_EQ(read.fpsDen, 1);
    EXPECT_EQ(read.videoProfile, QStringLiteral("High"));
    // Lamp test 3 s and 2 s at the stop.
    EXPECT_NEAR(read.videoSeconds, 5.0, 1.0 / 60);
}

// In the dot area of the stop name only the lit and the unlit colour occur:
// no colour in between, as a picture enlarged with smoothing would have. The
// dots are whole squares, all of one size.
TEST_F(TripVideoTest, TheStopNamesDotsAreSharpAtEveryScale)
{
    for (const QSize size : {kVideoSize720p, kVideoSize1080p}) {
        options.size = size;
        options.stops = 1;
        QImage last;
        hooks.frameMade = [&](const QImage &picture, bool, const FrameClock::Step &) { last = picture.copy(); };
        ASSERT_EQ(runTripVideo(options, hooks), 0);
        ASSERT_EQ(last.size(), size);
        // The panel at the largest pitch that fits, centred.
        const int pitch = size == kVideoSize720p ? 5 : 8;
        const QSize panel((668 * pitch + 1) / 3, (335 * pitch + 1) / 3);
        const QPoint origin((size.width() - panel.width()) / 2, (size.height() - panel.height()) / 2);
        const QRect dots(origin + QPoint((137 * pitch + 1) / 3, (20 * pitch + 1) / 3),
                         QSize((432 * pitch + 1) / 3, (56 * pitch + 1) / 3));
        std::set<QRgb> colours;
        for (int y = dots.top(); y <= dots.bottom(); ++y) {
            for (int x = dots.left(); x <= dots.right(); ++x)
                colours.insert(last.pixel(x, y) & 0xFFFFFF);
        }
        EXPECT_EQ(colours.size(), 2u) << size.width() << " x " << size.height();
        // Every run of lit pixels along a row of dots is as long as a dot.
        const QRgb unlit = last.pixel(dots.topLeft()) & 0xFFFFFF;
        std::set<int> runs;
        for (int y = dots.top() + pitch; y <= dots.bottom() - pitch; ++y) {
            int run = 0;
            for (int x = dots.left(); x <= dots.right() + 1; ++x) {
                const bool lit = x <= dots.right() && (last.pixel(x, y) & 0xFFFFFF) != unlit;
                if (lit)
                    ++run;
                else if (run > 0)
                    runs.insert(std::exchange(run, 0));
            }
        }
        EXPECT_EQ(runs, std::set<int>({(2 * pitch + 1) / 3})) << size.width() << " x " << size.height();
    }
}

// At the speed 20 the name moves 0.1 pixels a millisecond: the stop lasts
// until the strip has moved from the right edge past the left one, much
// longer than the dwell; the short-named stops keep the dwell.
TEST_F(TripVideoTest, AStopWhoseNameScrollsIsHeldUntilTheNameHasPassed)
{
    app::PanelSession *running = nullptr;
    const auto configure = hooks.configure;
    hooks.configure = [&](app::PanelSession &session) {
        configure(session);
        running = &session;
        session.setNameScrollSpeed(20);
    };
    std::map<int, int> framesAtRow;
    int longRow = -1, stripWidth = 0, leftmost = 1 << 20;
    hooks.frameMade = [&](const QImage &, bool, const FrameClock::Step &) {
        const int row = running->fareBoard().state().CurrentRow;
        ++framesAtRow[row];
        const widgets::StopNameDisplay &chimei = *running->farePanel().stopNameDisplay();
        if (chimei.isScrolling() && (longRow < 0 || row == longRow)) {
            longRow = row;
            stripWidth = chimei.stripWidth();
            leftmost = std::min(leftmost, chimei.stripLeft());
        }
    };
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    ASSERT_GE(longRow, 0);
    ASSERT_GT(stripWidth, 432);
    const double passSeconds = (432 + stripWidth) / 0.1 / 1000;
    EXPECT_NEAR(framesAtRow[longRow] / 25.0, passSeconds, 2.0 / 25);
    EXPECT_LE(leftmost, -stripWidth + 3) << "the name's end was never shown at the left edge";
    EXPECT_EQ(framesAtRow[longRow + 1], 50);
    const StreamsRead read = readStreams(options.out);
    EXPECT_NEAR(read.videoSeconds, 3 + 2 + passSeconds + 2, 2.0 / 25);
}

TEST_F(TripVideoTest, TheTapeSpeaksOnArrivalAndStepsWhereItsRecordSays)
{
    // Records 2 and 4 are tied to the fare display: their "送り" takes the
    // trip on to the stop they name, once, with no "データ送り" besides. The
    // notices 1 and 3 are spoken at the stop the trip is at, 3 after what is
    // being said there has ended.
    writeFile(folder.filePath(QStringLiteral("7tp.csv")),
              text::toCp932(QStringLiteral("ご乗車ありがとうございます。,0,0\r\n"
                                           "次は、市立総合医療センター前です。,1,0\r\n"
                                           "お降りの方はお知らせください。,0,0\r\n"
                                           "次は、停留所3です。,1,0\r\n"
                                           "次は、終点、停留所4です。,1,0\r\n")));
    options.tape = true;
    TripWatch watch(hooks);
    ASSERT_EQ(runTripVideo(options, hooks), 0);

    EXPECT_EQ(watch.spoken,
              QStringList({QStringLiteral("ご乗車ありがとうございます。"),
                           QStringLiteral("次は、市立総合医療センター前です。"),
                           QStringLiteral("お降りの方はお知らせください。"), QStringLiteral("次は、停留所3です。")}));
    EXPECT_EQ(watch.namesAsSpoken(),
              QStringList({QStringLiteral("停留所1"), longName, longName, QStringLiteral("停留所3")}));
    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    // Stop 1 from 3 s (the welcome), stop 2 from 5 s (the step's chime and
    // record 2, then the notice from 5.4 s and the dwell from there), stop 3
    // from 7.4 s (chime and record 4) for its dwell.
    EXPECT_NEAR(read.videoSeconds, 9.4, 1.0 / 25);
    expectSoundOnlyAt(
        read,
        {{0.0, kChimeSeconds}, {3.0, 3.0 + kVoiceSeconds}, {5.0, 5.0 + 2 * kVoiceSeconds}, {7.4, 7.4 + kVoiceSeconds}});
}

// An announcement longer than the dwell, its English after it: the trip
// stays at the stop until both have been heard, and steps on as they end.
TEST_F(TripVideoTest, TheTripStaysAtAStopUntilItsAnnouncementHasEnded)
{
    writeFile(folder.filePath(QStringLiteral("7tp.csv")),
              text::toCp932(QStringLiteral("次は、市立総合医療センター前です。,1,0\r\n次は、停留所3です。,1,0\r\n")));
    options.tape = true;
    options.languages = QStringList{QStringLiteral("en")};
    const double japanese = 3.0, english = 2.0;
    TripWatch watch(hooks, japanese, english);
    ASSERT_EQ(runTripVideo(options, hooks), 0);

    ASSERT_EQ(watch.spoken.size(), 4) << watch.spoken.join(u'|').toStdString();
    EXPECT_TRUE(sound::isEnglishSpeech(watch.spoken[1]) && sound::isEnglishSpeech(watch.spoken[3]));
    EXPECT_EQ(watch.namesAsSpoken(),
              QStringList({longName, longName, QStringLiteral("停留所3"), QStringLiteral("停留所3")}));
    // Stop 2 from 5 s: its Japanese and English to 10 s; stop 3 from there,
    // its announcement to 15 s, the end of the trip.
    const double stop2 = 5.0, stop3 = stop2 + japanese + english;
    EXPECT_EQ(watch.firstFrameAt(2), std::int64_t(stop2 * 25));
    EXPECT_EQ(watch.firstFrameAt(3), std::int64_t(stop3 * 25));
    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    EXPECT_NEAR(read.videoSeconds, stop3 + japanese + english, 1.0 / 25);
    expectSoundOnlyAt(read, {{0.0, kChimeSeconds}, {stop2, stop3}, {stop3, stop3 + japanese + english}});
}

// The sample route end to end: every record spoken once, in its order, and
// every "次は、…です。" spoken while the panel shows that stop.
TEST_F(TripVideoTest, OnTheSampleRouteThePanelShowsTheStopEachAnnouncementNames)
{
    options.dataFolder = QStringLiteral(YORUKA_BINARY_DIR "/examples");
    options.route = QStringLiteral("12");
    options.stops = 0;
    options.dwellMs = 500;
    options.fpsNum = 10;
    options.tape = true;
    TripWatch watch(hooks, 0.3);
    ASSERT_EQ(runTripVideo(options, hooks), 0);

    board::AnnouncementTable table;
    ASSERT_EQ(board::readAnnouncementFile(options.dataFolder + QStringLiteral("/12tp.csv"), table),
              board::AnnouncementLoad::Loaded);
    QStringList records;
    for (std::int32_t i = 1; i <= table.TapeCount(); ++i)
        records.append(table.record(i).Text);
    EXPECT_EQ(watch.spoken, records);
    const QStringList names = watch.namesAsSpoken();
    ASSERT_EQ(names.size(), watch.spoken.size());
    const QRegularExpression next(QStringLiteral("^次は、(?:終点、)?(.+?)です。"));
    int named = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (const QRegularExpressionMatch m = next.match(watch.spoken[i]); m.hasMatch()) {
            // The panel's half-width kana as the text's full-width ones.
            EXPECT_EQ(names[i].normalized(QString::NormalizationForm_KC), m.captured(1)) << "record " << i + 1;
            ++named;
        }
    }
    EXPECT_EQ(named, table.TapeCount() - 2); // all but the welcome and the notice
    EXPECT_EQ(watch.lastName, names.back()) << "the trip went on past the last announcement";
}

TEST_F(TripVideoTest, ASynchronousPreAnnouncementChimeComesBeforeTheVoiceAndTakesItsTime)
{
    writeFile(folder.filePath(QStringLiteral("7tp.csv")),
              text::toCp932(QStringLiteral("一,0,0\r\n二,0,0\r\n三,0,0\r\n")));
    options.tape = true;
    QStringList spoken;
    hooks.speech = [&spoken] { return std::make_unique<ToneSpeech>(&spoken); };
    const auto configure = hooks.configure;
    hooks.configure = [&](app::PanelSession &session) {
        configure(session);
        // The built-in choices: always this sound before the voice, played synchronously.
        session.options().setText(OptionId::PreAnnouncementSound, chime());
    };
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    EXPECT_EQ(spoken.size(), 3);

    // The chime's 0.3 s end at the first whole frame from 0.32 s: each press
    // makes the trip that much longer, and the voice follows the chime.
    const double press = 0.32;
    const StreamsRead read = readStreams(options.out);
    EXPECT_NEAR(read.videoSeconds, 9.0 + 3 * press, 1.0 / 25);
    const double stop2 = 3 + press + 2, stop3 = stop2 + press + 2;
    std::vector<std::pair<double, double>> sounds{{0.0, kChimeSeconds}};
    for (double arrival : {3.0, stop2, stop3}) {
        sounds.emplace_back(arrival, arrival + kChimeSeconds);
        sounds.emplace_back(arrival + press, arrival + press + kVoiceSeconds);
    }
    expectSoundOnlyAt(read, sounds);
}

TEST_F(TripVideoTest, WithoutAnnouncementDataTheTapeStaysSilentAndTheTripGoesOn)
{
    options.tape = true;
    QStringList spoken;
    hooks.speech = [&spoken] { return std::make_unique<ToneSpeech>(&spoken); };
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    EXPECT_TRUE(spoken.isEmpty());
    const StreamsRead read = readStreams(options.out);
    EXPECT_NEAR(read.videoSeconds, 9.0, 1.0 / 25);
}

TEST_F(TripVideoTest, AStoppedTripLeavesNothingBehind)
{
    int frames = 0;
    hooks.frameMade = [&](const QImage &, bool, const FrameClock::Step &) { ++frames; };
    hooks.stopRequested = [&] { return frames >= 100; }; // in the dwell at the first stop
    EXPECT_EQ(runTripVideo(options, hooks), 130);
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("7.hy3"), QStringLiteral("chime.wav")}));
}

// The command itself: its messages, exit codes and what it leaves behind.
struct CommandRun
{
    int exitCode = -1;
    QString err;
};

CommandRun runCommand(const QStringList &args,
                      const QString &program = QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-video"))
{
    // The settings of nobody's simulator: the built-in ones unless a file is named.
    const QStringList line = args.contains(QStringLiteral("--settings"))
                                 ? args
                                 : QStringList{QStringLiteral("--settings"), QStringLiteral("none")} + args;
    QProcess process;
    process.start(program, line);
    CommandRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST_F(TripVideoTest, CommandRefusesAMissingRouteWithTheProgramsMessage)
{
    const CommandRun run = runCommand({QStringLiteral("--data"), folder.path(), QStringLiteral("--route"),
                                       QStringLiteral("99"), QStringLiteral("--section"), QStringLiteral("1"),
                                       QStringLiteral("--out"), options.out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("指定した系統のデータがありません"))) << run.err.toStdString();
    // Word for word what yoruka-render says.
    const CommandRun render = runCommand({QStringLiteral("--data"), folder.path(), QStringLiteral("--route"),
                                          QStringLiteral("99"), QStringLiteral("--section"), QStringLiteral("1"),
                                          QStringLiteral("--out"), folder.filePath(QStringLiteral("panel.png"))},
                                         QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-render"));
    EXPECT_EQ(render.exitCode, 1);
    // But for the line that says which settings each tool took.
    const auto withoutSettingsLine = [](QString err, const QString &tool) {
        const QString line = tool + QStringLiteral(": the built-in settings (--settings none)\n");
        EXPECT_TRUE(err.contains(line)) << err.toStdString();
        return err.remove(line);
    };
    EXPECT_EQ(withoutSettingsLine(run.err, QStringLiteral("yoruka-video")),
              withoutSettingsLine(render.err, QStringLiteral("yoruka-render")));
    // Nothing is left in the folder: no video, no part of one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("7.hy3"), QStringLiteral("chime.wav")}));
}

struct UnwritableCase
{
    const char *name;
    const char *out;    // under the test's folder
    const char *reason; // part of the message
};

void PrintTo(const UnwritableCase &c, std::ostream *os)
{
    *os << c.name;
}

class TripVideoUnwritable : public TripVideoTest, public ::testing::WithParamInterface<UnwritableCase>
{
};

TEST_P(TripVideoUnwritable, SaysWhyExitsOneAndLeavesNothing)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.mp4")));
    const QString out = folder.filePath(QLatin1String(GetParam().out));
    const CommandRun run = runCommand({QStringLiteral("--data"), folder.path(), QStringLiteral("--route"),
                                       QStringLiteral("7"), QStringLiteral("--section"), QStringLiteral("1"),
                                       QStringLiteral("--stops"), QStringLiteral("1"), QStringLiteral("--out"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(GetParam().reason))) << run.err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("7.hy3"), QStringLiteral("chime.wav")}));
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("taken.mp4"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, TripVideoUnwritable,
                         ::testing::Values(UnwritableCase{"NoSuchFolder", "missing/trip.mp4", "no folder"},
                                           UnwritableCase{"AFolderByThatName", "taken.mp4", "it is a folder"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file-size limit below the video's size: the command is not killed by
// SIGXFSZ (left at its default here) but says why the write failed, removes
// its partial file and exits 1.
TEST_F(TripVideoTest, AFileSizeLimitIsReportedAndLeavesNothing)
{
    QProcess process;
    process.setChildProcessModifier([] {
        const struct rlimit limit
        {
            32 * 1024, 32 * 1024
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-video"),
                  {QStringLiteral("--settings"), QStringLiteral("none"), QStringLiteral("--data"), folder.path(),
                   QStringLiteral("--route"), QStringLiteral("7"), QStringLiteral("--section"), QStringLiteral("1"),
                   QStringLiteral("--out"), options.out});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by signal";
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("File too large"))) << err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("7.hy3"), QStringLiteral("chime.wav")}));
}

// SIGINT, SIGTERM and SIGHUP in the middle of a render: the partial file goes.
TEST_F(TripVideoTest, AnInterruptedRenderLeavesNothing)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        QProcess process;
        process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-video"),
                      {QStringLiteral("--settings"), QStringLiteral("none"), QStringLiteral("--data"), folder.path(),
                       QStringLiteral("--route"), QStringLiteral("7"), QStringLiteral("--section"), QStringLiteral("1"),
                       QStringLiteral("--dwell"), QStringLiteral("600"), QStringLiteral("--out"), options.out});
        ASSERT_TRUE(process.waitForStarted());
        // Under way: the hidden partial file has frames in it.
        const auto partGrown = [&] {
            for (const QFileInfo &f : QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden))
                if (f.fileName().startsWith(QStringLiteral(".trip.part-")) && f.size() > 0)
                    return true;
            return false;
        };
        for (int i = 0; i < 600 && !partGrown(); ++i)
            process.waitForFinished(50);
        ASSERT_TRUE(partGrown()) << process.readAllStandardError().toStdString();
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 130);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("7.hy3"), QStringLiteral("chime.wav")}));
    }
}

TEST_F(TripVideoTest, ASettingsFileGivesTheTripItsSounds)
{
    // The chimes saved by the program itself at an exit, not set by the test.
    const QString saved = folder.filePath(QStringLiteral("trip.in4"));
    {
        app::Program program(false);
        program.startUp();
        hooks.configure(program.session());
        program.options().setText(OptionId::FareDataFolder, folder.path());
        program.setSettingsFile(saved);
        ASSERT_TRUE(program.SaveSettings().ok());
    }
    bool dialogMade = true;
    hooks.configure = [&dialogMade](app::PanelSession &) {
        const QWidgetList widgets = QApplication::allWidgets();
        dialogMade = std::any_of(widgets.begin(), widgets.end(),
                                 [](QWidget *w) { return qobject_cast<options::OptionsDialog *>(w) != nullptr; });
    };
    options.settingsFile = saved;
    options.dataFolder.clear(); // the file's own fare data folder
    test_common::DialogWatch watch;
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    // The file went into the options themselves: no dialog was made for it.
    EXPECT_FALSE(dialogMade);
    EXPECT_TRUE(watch.seen.isEmpty()) << watch.seen.join(u' ').toStdString();
    const StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    expectSoundOnlyAt(read, {{0.0, kChimeSeconds}, {5.0, 5.0 + kChimeSeconds}, {7.0, 7.0 + kChimeSeconds}});
}

TEST_F(TripVideoTest, CommandRefusesAMissingSettingsFile)
{
    const CommandRun run = runCommand({QStringLiteral("--settings"), folder.filePath(QStringLiteral("none.in4")),
                                       QStringLiteral("--route"), QStringLiteral("7"), QStringLiteral("--section"),
                                       QStringLiteral("1"), QStringLiteral("--out"), options.out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no such file"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(options.out));
}

} // namespace
