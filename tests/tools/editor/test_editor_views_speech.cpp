// 試聴: the record's text goes to the speech engine the editor makes, which is
// made once, on the first text, the English after it when there is an English
// voice; without an engine the user is told why.
#include "tools/editor/SpeechPreview.h"

#include "sound/SegmentedSpeech.h"

#include <gtest/gtest.h>

using namespace yoruka;
using namespace yoruka::editor;

namespace {

// Checks how SpeechPreview drives the speech engine that its factory returns. Each test passes a
// factory lambda and an output; the factory makes a FakeEngine that writes every call into a Heard
// owned by the test, so the calls can be read although the preview holds the engine. The engine
// keeps a reference to its Heard, so the Heard is declared before the preview and outlives it.
struct Heard
{
    QStringList spoken;
    QStringList after;
    int stops = 0;
    int made = 0;
};

class FakeEngine : public sound::SpeechEngine
{
public:
    FakeEngine(Heard &heard, int status, bool english = false) : m_heard(heard), m_status(status), m_english(english) {}
    void speak(const QString &text) override { m_heard.spoken << text; }
    void speakAfter(const QString &text) override { m_heard.after << text; }
    bool hasEnglishVoice() const override { return m_english; }
    void stop() override { ++m_heard.stops; }
    int status() const override { return m_status; }
    void prepare(const QStringList &) override {}

private:
    Heard &m_heard;
    // Fixed for the engine's life: with 0 the tests expect speak() to succeed, with -1 to fail.
    int m_status;
    bool m_english;
};

class NoOutput : public sound::SpeechOutput
{
public:
    bool push(std::span<const std::int16_t>) override { return true; }
    void stop() override {}
    bool isPlaying() const override { return false; }
};

TEST(SpeechPreview, SpeaksEachTextCuttingOffTheLastThroughOneEngine)
{
    Heard heard;
    NoOutput output;
    // Filled in by the factory, to show that the engine is handed the very output the preview was
    // built with, compared by address.
    sound::SpeechOutput *given = nullptr;
    SpeechPreview preview(
        [&](sound::SpeechOutput &out) {
            ++heard.made;
            given = &out;
            return std::make_unique<FakeEngine>(heard, 0);
        },
        output);
    QString why;
    ASSERT_TRUE(preview.speak(QStringLiteral("次は、本町三丁目です。"), &why)) << why.toStdString();
    ASSERT_TRUE(preview.speak(QStringLiteral("次は、終点、桜川温泉です。"), &why));
    // The whole list is compared, so a lost, repeated or reordered text fails as well.
    EXPECT_EQ(heard.spoken,
              (QStringList{QStringLiteral("次は、本町三丁目です。"), QStringLiteral("次は、終点、桜川温泉です。")}));
    EXPECT_EQ(heard.made, 1);
    EXPECT_EQ(given, &output);
    // Each text stops what was being said first.
    EXPECT_EQ(heard.stops, 2);
    // The two texts have already caused two stops, so an explicit stop brings the count to three.
    preview.stop();
    EXPECT_EQ(heard.stops, 3);
}

TEST(SpeechPreview, TheEnglishFollowsWhenThereIsAnEnglishVoice)
{
    NoOutput output;
    const QString english = QStringLiteral("The next stop is {ホンチョウ}.");
    // Each pass needs its own record and preview: the voice is fixed when the engine is made, and
    // a preview makes its engine once.
    for (const bool voice : {true, false}) {
        Heard heard;
        SpeechPreview preview([&](sound::SpeechOutput &) { return std::make_unique<FakeEngine>(heard, 0, voice); },
                              output);
        QString why;
        ASSERT_TRUE(preview.speak(QStringLiteral("次は、本町です。"), english, &why)) << why.toStdString();
        // Empty English queues nothing after the Japanese. So with a voice, two texts leave two
        // entries in spoken but one in after.
        ASSERT_TRUE(preview.speak(QStringLiteral("次は、終点です。"), QString(), &why));
        EXPECT_EQ(preview.hasEnglishVoice(), voice);
        EXPECT_EQ(heard.spoken.size(), 2);
        // Marked for the English voice, after the Japanese; none without one.
        EXPECT_EQ(heard.after, voice ? QStringList{sound::englishSpeech(english)} : QStringList{}) << voice;
    }
}

TEST(SpeechPreview, TellsWhyNothingIsHeard)
{
    NoOutput output;
    // Counts the factory's calls. This factory returns a null engine, which the preview has to
    // take as having no engine.
    int tries = 0;
    SpeechPreview none(
        [&](sound::SpeechOutput &) {
            ++tries;
            return std::unique_ptr<sound::SpeechEngine>();
        },
        output);
    QString why;
    EXPECT_FALSE(none.speak(QStringLiteral("次は"), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("Open JTalk"))) << why.toStdString();
    // Not looked for again at every text.
    EXPECT_FALSE(none.speak(QStringLiteral("次は"), &why));
    EXPECT_EQ(tries, 1);

    Heard heard;
    // Here an engine is made, but it reports -1, so the failure comes from its status and not from
    // a null pointer.
    SpeechPreview failing([&](sound::SpeechOutput &) { return std::make_unique<FakeEngine>(heard, -1); }, output);
    // The string still holds the message of the preview above; without clearing it, the check for
    // a non-empty reason would pass on that old text.
    why.clear();
    EXPECT_FALSE(failing.speak(QStringLiteral("次は"), &why));
    EXPECT_FALSE(why.isEmpty());
}

} // namespace
