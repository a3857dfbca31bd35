// An English announcement said by two voices: the segments each by its voice
// and brought to one rate (with fake voices), and the real engine with flite
// and Open JTalk: kept apart from a Japanese text, queued behind the
// Japanese, and silenced together with it by ■. The real engines are
// installed by scripts/setup.sh: without them these tests fail, they never skip.
#include "sound/EnglishVoice.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalk.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SegmentedSpeech.h"
#include "sound/speech_fixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace yoruka::sound {
namespace {

// A voice that says each text as a tone of one second per word at its own rate, and logs it.
SegmentVoice toneVoice(int rate, std::int16_t level, QStringList &said)
{
    return [rate, level, &said](const QString &text, const std::atomic<bool> *) -> std::optional<SpeechPcm> {
        said << text;
        SpeechPcm pcm;
        pcm.sampleRate = rate;
        const std::size_t words = std::size_t(text.split(u' ', Qt::SkipEmptyParts).size());
        pcm.samples.assign(words * std::size_t(rate), level);
        for (std::size_t i = 1; i < pcm.samples.size(); i += 2)
            pcm.samples[i] = std::int16_t(-level);
        return pcm;
    };
}

TEST(SegmentedSpeech, EachSegmentByItsVoiceAtOneRateInOrder)
{
    QStringList english, japanese;
    const SegmentVoices voices{toneVoice(16000, 8000, english), toneVoice(48000, 20000, japanese)};
    const std::optional<SpeechPcm> pcm = synthesizeSegments(
        QStringLiteral("The next stop is {ホンチョウ}, the last stop."), voices, 48000, PartPlace::Only, SIZE_MAX);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(english, (QStringList{QStringLiteral("The next stop is"), QStringLiteral(", the last stop.")}));
    EXPECT_EQ(japanese, QStringList{QStringLiteral("ホンチョウ")});
    EXPECT_EQ(pcm->sampleRate, 48000);
    // The pause before the English, then 4 s English, 1 s Japanese, 4 s English: all at 48 kHz.
    const std::size_t pause = 48000 * kLanguagePauseMs / 1000;
    ASSERT_NEAR(double(pcm->samples.size()), double(pause + 9 * 48000), 48000 * 0.2);
    const auto levelAt = [&](double seconds) {
        std::int16_t peak = 0;
        for (std::size_t i = pause + std::size_t(seconds * 48000); i < pause + std::size_t(seconds * 48000) + 100; ++i)
            peak = std::max<std::int16_t>(peak, std::int16_t(std::abs(pcm->samples[i])));
        return peak;
    };
    EXPECT_EQ(*std::max_element(pcm->samples.begin(), pcm->samples.begin() + std::ptrdiff_t(pause)), 0);
    EXPECT_NEAR(levelAt(2.0), 8000, 900); // the English voice, resampled from 16 kHz
    EXPECT_NEAR(levelAt(4.5), 20000, 10); // the Japanese voice at its own rate
    EXPECT_NEAR(levelAt(6.5), 8000, 900);
}

TEST(SegmentedSpeech, AFailingVoiceOrACancelGivesNothing)
{
    QStringList said;
    SegmentVoices voices{toneVoice(16000, 8000, said),
                         [](const QString &, const std::atomic<bool> *) { return std::optional<SpeechPcm>(); }};
    EXPECT_FALSE(synthesizeSegments(QStringLiteral("Bound for {オンセン}."), voices, 48000, PartPlace::Only, SIZE_MAX));
    voices.japanese = voices.english;
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(synthesizeSegments(QStringLiteral("Bound for."), voices, 48000, PartPlace::Only, SIZE_MAX, &cancel));
    EXPECT_TRUE(synthesizeSegments(QStringLiteral("Bound for."), voices, 48000, PartPlace::Only, SIZE_MAX));
}

TEST(SegmentedSpeech, PartsAreTheSentencesOutsideBraces)
{
    EXPECT_EQ(englishParts(QStringLiteral("Thank you. Bound for {A. B}. The next stop is {C}.")),
              (std::vector<QString>{QStringLiteral("Thank you. "), QStringLiteral("Bound for {A. B}. "),
                                    QStringLiteral("The next stop is {C}.")}));
    EXPECT_EQ(englishParts(QStringLiteral("One only. ")), std::vector<QString>{QStringLiteral("One only. ")});
    EXPECT_TRUE(englishParts(QStringLiteral("  ")).empty());
    EXPECT_EQ(englishSpeechText(englishSpeech(QStringLiteral("Hi."))), QStringLiteral("Hi."));
    EXPECT_FALSE(isEnglishSpeech(QStringLiteral("Hi.")));
}

class EnglishEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        english = findEnglishVoice();
        ASSERT_TRUE(english) << "flite is missing: run scripts/setup.sh";
        engine = std::make_unique<OpenJTalkEngine>(testing::requireOpenJTalk(), output);
        engine->setEnglishVoice(english);
    }

    std::optional<EnglishVoiceSetup> english;
    testing::RecordingOutput output;
    std::unique_ptr<OpenJTalkEngine> engine;
};

TEST_F(EnglishEngine, FliteSpeaksEnglishAtTheSpeechRate)
{
    const std::optional<SpeechPcm> pcm = synthesizeEnglish(QStringLiteral("The next stop is City Hall."), {}, *english,
                                                           kSpeechSampleRate);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, kSpeechSampleRate);
    EXPECT_GT(pcm->seconds(), 1.0);
    EXPECT_LT(pcm->seconds(), 4.0);
    EXPECT_GT(testing::rmsOf(pcm->samples), 0.02);
    EXPECT_FALSE(synthesizeEnglish(QStringLiteral("Hi."), {}, EnglishVoiceSetup{QStringLiteral("/nonexistent/flite")},
                                   kSpeechSampleRate));
}

// Said one after the other, the two voices are about as loud as each other.
TEST_F(EnglishEngine, TheEnglishVoiceIsAsLoudAsTheJapanese)
{
    const std::optional<SpeechPcm> english = synthesizeEnglish(
        QStringLiteral("Thank you for riding. This bus is bound for Misaki Onsen."), {}, *this->english,
        kSpeechSampleRate);
    const std::optional<SpeechPcm> japanese = synthesizeSpeech(
        QStringLiteral("ご乗車ありがとうございます。このバスは岬温泉行きです。"), {}, testing::requireOpenJTalk(),
        kSpeechSampleRate);
    ASSERT_TRUE(english && japanese);
    const double differenceDb = 20 * std::log10(testing::rmsOf(english->samples) / testing::rmsOf(japanese->samples));
    EXPECT_NEAR(differenceDb, 0.0, 3.0);
}

TEST_F(EnglishEngine, TheSameTextForEachVoiceIsKeptApart)
{
    const QString text = QStringLiteral("ホンチョウ");
    engine->prepare({text, englishSpeech(text)});
    ASSERT_TRUE(testing::waitFor([&] { return engine->cachedCount() == 2; }));
    EXPECT_TRUE(engine->isCached(text));
    EXPECT_TRUE(engine->isCached(englishSpeech(text)));
}

TEST_F(EnglishEngine, TheEnglishFollowsTheJapaneseAndStopEndsBoth)
{
    const QString japanese = QStringLiteral("次は、本町です。");
    const QString englishText = englishSpeech(QStringLiteral("The next stop is {ホンチョウ}."));
    engine->prepare({japanese, englishText});
    ASSERT_TRUE(testing::waitFor([&] { return engine->cachedCount() == 2; }));
    engine->speak(japanese);
    engine->speakAfter(englishText);
    ASSERT_EQ(output.pushes.size(), 2u); // both ready: queued one behind the other at once
    EXPECT_GT(testing::rmsOf(output.pushes[0]), 0.01);
    EXPECT_GT(testing::rmsOf(output.pushes[1]), 0.01);

    // Not made yet: ■ while the Japanese is being made leaves the English unsaid too.
    output.pushes.clear();
    engine->speak(QStringLiteral("次は、市立総合医療センター前です。"));
    engine->speakAfter(englishSpeech(QStringLiteral("The next stop is {シリツソウゴウイリョウセンターマエ}.")));
    engine->stop();
    ASSERT_TRUE(testing::waitFor([&] { return !engine->isSynthesizing(); }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(output.pushes.empty());
}

} // namespace
} // namespace yoruka::sound
