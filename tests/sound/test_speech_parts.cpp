// A spoken text made part by part: where texts are split, that the parts
// heard are the whole text in order, that a text being made ahead is taken
// over where it stands, and that a new text cuts off the one still being made.
// The engine cases run a fake open_jtalk that logs what it is given and
// answers each text with a tone of its own; the pause at a joint is measured
// on the real one.
#include "sound/Mixer.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/speech_fixture.h"
#include "sound/tape_fixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace yoruka::sound {
namespace {

using testing::RecordingOutput;

const QString kAlight = QStringLiteral("お降りの方は、お知らせください。");

struct PartsCase
{
    const char *name;
    QString text;
    std::vector<QString> parts;
};

TEST(SpeechParts, FirstSentenceAloneThenGrowingParts)
{
    const PartsCase cases[] = {
        {"empty", QString(), {}},
        {"nothing to say", QStringLiteral(" \r\n。"), {}},
        {"a short sentence stays whole", QStringLiteral("次は、東町です。"), {QStringLiteral("次は、東町です。")}},
        {"a long first sentence is cut after its first pause",
         QStringLiteral("次は、本町一丁目です。"),
         {QStringLiteral("次は、"), QStringLiteral("本町一丁目です。")}},
        {"blanks after the pause stay with the head",
         QStringLiteral("次は、 本町一丁目です。"),
         {QStringLiteral("次は、 "), QStringLiteral("本町一丁目です。")}},
        {"without a pause a long sentence stays whole",
         QStringLiteral("北桜川工業団地入口前です。"),
         {QStringLiteral("北桜川工業団地入口前です。")}},
        {"the commas of a list are no pause",
         QStringLiteral("市役所, 市民会館前です。"),
         {QStringLiteral("市役所, 市民会館前です。")}},
        {"first sentence, then the rest",
         QStringLiteral("ご乗車ありがとうございます。このバスは、桜川市営バス12系統、桜川温泉行きです。"),
         {QStringLiteral("ご乗車ありがとうございます。"),
          QStringLiteral("このバスは、桜川市営バス12系統、桜川温泉行きです。")}},
        {"exclamations, questions and closing quotes end sentences",
         QStringLiteral("「止まります！」次、発車します？"),
         {QStringLiteral("「止まります！」"), QStringLiteral("次、発車します？")}},
        {"punctuation with nothing to say joins the sentence before",
         QStringLiteral("本町です。 。"),
         {QStringLiteral("本町です。 。")}},
        {"and at the start the sentence after", QStringLiteral("。本町です。"), {QStringLiteral("。本町です。")}},
        {"later parts grow, each at most four times what came before",
         QStringLiteral("次は、本町三丁目です。") + kAlight + kAlight + kAlight + kAlight,
         {QStringLiteral("次は、"), QStringLiteral("本町三丁目です。") + kAlight + kAlight, kAlight + kAlight}},
    };
    for (const PartsCase &c : cases) {
        const std::vector<QString> parts = speechParts(c.text);
        EXPECT_EQ(parts, c.parts) << c.name;
        QString joined;
        for (const QString &part : parts)
            joined += part;
        if (!c.parts.empty()) {
            EXPECT_EQ(joined, c.text) << c.name;
        }
    }
}

QByteArray toneWav(int amplitude, int frames)
{
    QByteArray bytes;
    const auto put = [&bytes](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = std::uint32_t(frames) * 2;
    bytes.append("RIFF");
    put(36 + data, 4);
    bytes.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kSpeechSampleRate, 4);
    put(kSpeechSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes.append("data");
    put(data, 4);
    for (int i = 0; i < frames; ++i)
        put(std::uint16_t(i % 2 ? amplitude : -amplitude), 2);
    return bytes;
}

// open_jtalk as a script: logs each text it is given and answers it with the
// tone registered for it; it waits while the text is held.
class FakeOpenJTalk
{
public:
    FakeOpenJTalk()
    {
        const QString program = m_dir.filePath(QStringLiteral("open_jtalk"));
        QFile script(program);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "t=$(cat)\n"
                                    "h=$(printf '%s' \"$t\" | md5sum | cut -c1-32)\n"
                                    "printf '%s\\n' \"$t\" >> '%1/runs'\n"
                                    "while [ -e \"%1/hold-$h\" ]; do sleep 0.01; done\n"
                                    "exec cat \"%1/$h.wav\"\n")
                         .arg(m_dir.path())
                         .toUtf8());
        script.close();
        EXPECT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString voice = m_dir.filePath(QStringLiteral("voice.htsvoice"));
        QFile v(voice);
        EXPECT_TRUE(v.open(QIODevice::WriteOnly));
        v.close();
        setup = OpenJTalkSetup{program, m_dir.path(), voice};
    }

    // Each part of `text` answered by a tone of its own; the parts.
    std::vector<QString> say(const QString &text)
    {
        const std::vector<QString> parts = speechParts(text);
        for (const QString &part : parts) {
            QFile wav(file(part, QString()));
            EXPECT_TRUE(wav.open(QIODevice::WriteOnly));
            wav.write(toneWav(2000 + 1000 * m_tones, 4800 * (1 + m_tones % 3)));
            ++m_tones;
        }
        return parts;
    }
    void hold(const QString &part) const
    {
        QFile f(file(part, QStringLiteral("hold-")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void release(const QString &part) const { QFile::remove(file(part, QStringLiteral("hold-"))); }

    // The texts open_jtalk was started with, in order.
    QStringList runs() const
    {
        QFile f(m_dir.filePath(QStringLiteral("runs")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // What part k sounds like in its place, and all of them one after the other.
    std::vector<std::int16_t> part(const std::vector<QString> &parts, std::size_t k) const
    {
        const auto pcm = synthesizePart(parts[k], partPlace(k, parts.size()), SpeechSettings{}, setup,
                                        kSpeechSampleRate, std::size_t(1) << 30);
        EXPECT_TRUE(pcm);
        return pcm ? pcm->samples : std::vector<std::int16_t>{};
    }
    std::vector<std::int16_t> whole(const std::vector<QString> &parts) const
    {
        std::vector<std::int16_t> all;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::vector<std::int16_t> p = part(parts, k);
            all.insert(all.end(), p.begin(), p.end());
        }
        return all;
    }
    void forgetRuns() const { QFile::remove(m_dir.filePath(QStringLiteral("runs"))); }

    OpenJTalkSetup setup;

private:
    QString file(const QString &part, const QString &prefix) const
    {
        const QByteArray hash = QCryptographicHash::hash(part.toUtf8(), QCryptographicHash::Md5).toHex();
        return m_dir.filePath(prefix + QString::fromLatin1(hash) + (prefix.isEmpty() ? QStringLiteral(".wav") : ""));
    }

    QTemporaryDir m_dir;
    int m_tones = 0;
};

std::vector<std::int16_t> joined(const std::vector<std::vector<std::int16_t>> &pushes, std::size_t from = 0)
{
    std::vector<std::int16_t> all;
    for (std::size_t i = from; i < pushes.size(); ++i)
        all.insert(all.end(), pushes[i].begin(), pushes[i].end());
    return all;
}

const QString kThreeParts = QStringLiteral("次は、本町三丁目です。") + kAlight + kAlight + kAlight + kAlight;

TEST(SpeechInParts, EachPartIsHeardWhenMadeAndTogetherTheyAreTheWholeText)
{
    FakeOpenJTalk fake;
    const std::vector<QString> parts = fake.say(kThreeParts);
    ASSERT_EQ(parts.size(), 3u);
    std::vector<std::vector<std::int16_t>> each;
    for (std::size_t k = 0; k < parts.size(); ++k)
        each.push_back(fake.part(parts, k));
    const std::vector<std::int16_t> all = fake.whole(parts);
    fake.forgetRuns();

    RecordingOutput output;
    OpenJTalkEngine engine(fake.setup, output);
    engine.speak(kThreeParts);
    ASSERT_TRUE(testing::waitFor([&] { return !engine.isWaitingForSpeech(); }));
    // One push a part, in the order of the text, each made once.
    EXPECT_EQ(output.pushes, each);
    EXPECT_EQ(joined(output.pushes), all);
    EXPECT_EQ(fake.runs(), QStringList(parts.begin(), parts.end()));
    EXPECT_EQ(engine.status(), 0);

    // Kept whole: spoken again, at once in one push.
    ASSERT_TRUE(engine.isCached(kThreeParts));
    output.pushes.clear();
    engine.speak(kThreeParts);
    ASSERT_EQ(output.pushes.size(), 1u);
    EXPECT_EQ(output.pushes[0], all);
    EXPECT_EQ(fake.runs().size(), qsizetype(parts.size()));
}

TEST(SpeechInParts, ATextBeingMadeAheadIsTakenOverWhereItStands)
{
    FakeOpenJTalk fake;
    const std::vector<QString> parts = fake.say(kThreeParts);
    ASSERT_EQ(parts.size(), 3u);
    const std::vector<std::int16_t> all = fake.whole(parts);
    fake.forgetRuns();
    fake.hold(parts[1]);
    RecordingOutput output;
    OpenJTalkEngine engine(fake.setup, output);
    engine.prepare({kThreeParts});
    ASSERT_TRUE(testing::waitFor([&] { return fake.runs().size() == 2; }));
    // As the tape does it: stop, then speak. The first part is heard at once.
    engine.stop();
    engine.speak(kThreeParts);
    ASSERT_EQ(output.pushes.size(), 1u);
    EXPECT_TRUE(engine.isWaitingForSpeech());
    fake.release(parts[1]);
    ASSERT_TRUE(testing::waitFor([&] { return !engine.isWaitingForSpeech(); }));
    EXPECT_EQ(joined(output.pushes), all);
    // Nothing made twice.
    EXPECT_EQ(fake.runs(), QStringList(parts.begin(), parts.end()));
}

TEST(SpeechInParts, ANewTextCutsOffTheOneStillBeingMade)
{
    FakeOpenJTalk fake;
    const std::vector<QString> first = fake.say(kThreeParts);
    const QString next = QStringLiteral("次は、市役所前です。") + kAlight;
    const std::vector<QString> second = fake.say(next);
    ASSERT_EQ(first.size(), 3u);
    const std::vector<std::int16_t> want = fake.whole(second);
    fake.forgetRuns();
    fake.hold(first[1]);
    RecordingOutput output;
    OpenJTalkEngine engine(fake.setup, output);
    engine.speak(kThreeParts);
    ASSERT_TRUE(testing::waitFor([&] { return output.pushes.size() == 1 && fake.runs().size() == 2; }));
    // "送り" again while the second part is being made.
    const int stopsBefore = output.stops;
    engine.stop();
    engine.speak(next);
    EXPECT_GT(output.stops, stopsBefore);
    ASSERT_TRUE(testing::waitFor([&] { return !engine.isWaitingForSpeech() && !engine.isSynthesizing(); }));
    fake.release(first[1]);
    // Give a late part of the first text every chance to show up.
    testing::waitFor([] { return false; }, 200);
    ASSERT_GE(output.pushes.size(), 2u);
    EXPECT_EQ(joined(output.pushes, 1), want);
    EXPECT_FALSE(engine.isCached(kThreeParts));
    EXPECT_FALSE(fake.runs().contains(first[2]));
    EXPECT_EQ(testing::openJTalkChildren(), 0);
}

TEST(SpeechInParts, AfterALoadTheRecordAtTheTapeComesFirst)
{
    FakeOpenJTalk fake;
    const QStringList texts{QStringLiteral("次は、本町一丁目です。") + kAlight, QStringLiteral("次は、市役所前です。"),
                            QStringLiteral("次は、東町です。")};
    std::vector<QString> expectedRuns;
    // The second and third records begin as the first does: that part is made once.
    for (const QString &text : texts) {
        for (const QString &part : fake.say(text)) {
            if (std::find(expectedRuns.begin(), expectedRuns.end(), part) == expectedRuns.end())
                expectedRuns.push_back(part);
        }
    }
    RecordingOutput output;
    testing::TapeLog log;
    testing::FakeTapeView view(log);
    const board::FixedOptions options = testing::tapeOptions(false, false);
    OpenJTalkEngine *engine = nullptr;
    VoiceTape tape(
        view, options,
        [&]() -> std::unique_ptr<SpeechEngine> {
            auto e = std::make_unique<OpenJTalkEngine>(fake.setup, output);
            engine = e.get();
            return e;
        },
        QStringLiteral("Linux"));
    tape.InitVoice();
    testing::SoundFiles files;
    QString csv;
    for (const QString &text : texts)
        csv += text + QStringLiteral(",0,0\r\n");
    testing::writeFile(files.path(QStringLiteral("3tp.csv")), text::toCp932(csv));
    tape.loadAnnouncements(files.path(QString()) + u'/', QStringLiteral("3"));
    ASSERT_TRUE(testing::waitFor([&] { return engine->cachedCount() == 3 && !engine->isSynthesizing(); }));
    // Record 1 part by part, then the others; the first part they share is made once.
    EXPECT_EQ(fake.runs(), QStringList(expectedRuns.begin(), expectedRuns.end()));
    EXPECT_TRUE(output.pushes.empty());
}

// The longest quiet run of `pcm` that reaches into [from, to).
double longestQuietWithin(const std::vector<std::int16_t> &pcm, std::size_t from, std::size_t to)
{
    const auto loud = [](std::int16_t s) { return std::abs(int(s)) > kVoicedLevel; };
    std::size_t longest = 0;
    std::size_t i = 0;
    while (i < pcm.size()) {
        if (loud(pcm[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < pcm.size() && !loud(pcm[i]))
            ++i;
        if (begin < to && i > from)
            longest = std::max(longest, i - begin);
    }
    return double(longest) / kSpeechSampleRate;
}

TEST(SpeechInParts, TheJointPausesAsLongAsOpenJTalkAtTheSameSentenceEnd)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    const QString first = QStringLiteral("ご乗車ありがとうございます。");
    const QString text = first + QStringLiteral("このバスは、桜川温泉行きです。");
    const std::vector<QString> parts = speechParts(text);
    ASSERT_EQ(parts, (std::vector<QString>{first, QStringLiteral("このバスは、桜川温泉行きです。")}));
    const std::size_t big = std::size_t(1) << 30;
    const auto head = synthesizePart(parts[0], PartPlace::First, SpeechSettings{}, setup, kSpeechSampleRate, big);
    const auto rest = synthesizePart(parts[1], PartPlace::Last, SpeechSettings{}, setup, kSpeechSampleRate, big);
    const auto whole = synthesizeSpeech(text, SpeechSettings{}, setup);
    const auto alone = synthesizeSpeech(first, SpeechSettings{}, setup);
    ASSERT_TRUE(head && rest && whole && alone);
    std::vector<std::int16_t> split = head->samples;
    split.insert(split.end(), rest->samples.begin(), rest->samples.end());
    const std::size_t ms = kSpeechSampleRate / 1000;
    const double joint = longestQuietWithin(split, head->samples.size() - 50 * ms, head->samples.size() + 50 * ms);
    // In the text made whole, the sentence ends about where the first sentence alone ends its voice.
    const std::size_t end = alone->samples.size() - 250 * ms;
    const double own = longestQuietWithin(whole->samples, end - 100 * ms, end + 300 * ms);
    EXPECT_GT(own, 0.35);
    EXPECT_NEAR(joint, own, 0.12);
}

} // namespace
} // namespace yoruka::sound
