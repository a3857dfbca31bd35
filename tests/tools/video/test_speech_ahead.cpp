// Texts made ahead by a few workers: each once, the one wanted first, never
// more at once than allowed, and nothing left running at the end.
#include "tools/video/SpeechAhead.h"

#include <QSet>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace yoruka::video;

namespace {

std::vector<std::int16_t> samplesOf(const QString &text)
{
    std::vector<std::int16_t> samples;
    for (const QChar c : text)
        samples.push_back(std::int16_t(c.unicode()));
    return samples;
}

// Records what is made; a text can be held until the test lets it go.
class Maker
{
public:
    SpeechAhead::Make make()
    {
        return [this](const QString &text, const std::atomic<bool> &cancel) {
            std::unique_lock lock(m_mutex);
            ++made[text];
            order.append(text);
            ++running;
            maxRunning = std::max(maxRunning, running);
            m_changed.notify_all();
            // Looks at `cancel` as a synthesis does, every few milliseconds; a
            // generous guard only keeps a fault from hanging the test.
            const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (held.contains(text) && !cancel && std::chrono::steady_clock::now() < guard)
                m_changed.wait_for(lock, std::chrono::milliseconds(5));
            sawCancel = sawCancel || cancel;
            --running;
            m_changed.notify_all();
            return samplesOf(text);
        };
    }
    void release(const QString &text)
    {
        const std::lock_guard lock(m_mutex);
        held.remove(text);
        m_changed.notify_all();
    }
    // Waits until `n` texts are being made at once; false if that never happens.
    bool waitRunning(int n)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return running == n; });
    }
    int madeOf(const QString &text)
    {
        const std::lock_guard lock(m_mutex);
        return made[text];
    }

    QSet<QString> held;
    std::map<QString, int> made;
    QStringList order;
    int running = 0, maxRunning = 0;
    bool sawCancel = false;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

TEST(SpeechAhead, EveryTextIsMadeOnceAndSpokenAsOftenAsNamed)
{
    Maker maker;
    SpeechAhead ahead(maker.make(), 3);
    const QStringList trip{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("一"), QStringLiteral("三"),
                           QStringLiteral("一")};
    ahead.prepare(trip);
    for (const QString &text : trip)
        EXPECT_EQ(ahead.speak(text), samplesOf(text)) << text.toStdString();
    for (const QString &text : trip)
        EXPECT_EQ(maker.madeOf(text), 1) << text.toStdString();
    // Not named ahead: made at once, on the spot.
    EXPECT_EQ(ahead.speak(QStringLiteral("四")), samplesOf(QStringLiteral("四")));
    EXPECT_EQ(maker.madeOf(QStringLiteral("四")), 1);
}

TEST(SpeechAhead, NoMoreAreMadeAtOnceThanAllowedAndAsManyAsThat)
{
    Maker maker;
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts.append(QString::number(i));
    maker.held = QSet<QString>(texts.begin(), texts.end());
    SpeechAhead ahead(maker.make(), 3);
    ahead.prepare(texts);
    ASSERT_TRUE(maker.waitRunning(3));
    for (const QString &text : texts)
        maker.release(text);
    for (const QString &text : texts)
        EXPECT_EQ(ahead.speak(text), samplesOf(text));
    EXPECT_EQ(maker.maxRunning, 3);
}

TEST(SpeechAhead, TheTextSpokenIsMadeBeforeThoseStillWaiting)
{
    Maker maker;
    maker.held = {QStringLiteral("一")};
    SpeechAhead ahead(maker.make(), 1);
    ahead.prepare({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四")});
    ASSERT_TRUE(maker.waitRunning(1)); // the one worker holds 一
    // 四 is asked for while 一 is being made: it is made next, before 二 and 三.
    std::vector<std::int16_t> spoken;
    std::thread speaker([&] { spoken = ahead.speak(QStringLiteral("四")); });
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ahead.waiting().value(0) != QStringLiteral("四") && std::chrono::steady_clock::now() < guard)
        std::this_thread::yield();
    EXPECT_EQ(ahead.waiting(), QStringList({QStringLiteral("四"), QStringLiteral("二"), QStringLiteral("三")}));
    maker.release(QStringLiteral("一"));
    speaker.join();
    EXPECT_EQ(spoken, samplesOf(QStringLiteral("四")));
    ASSERT_GE(maker.order.size(), 2);
    EXPECT_EQ(maker.order.mid(0, 2), QStringList({QStringLiteral("一"), QStringLiteral("四")}));
}

TEST(SpeechAhead, TheEndCancelsWhatIsBeingMadeAndDropsTheRest)
{
    Maker maker;
    maker.held = {QStringLiteral("一"), QStringLiteral("二")};
    {
        SpeechAhead ahead(maker.make(), 2);
        ahead.prepare({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        ASSERT_TRUE(maker.waitRunning(2));
    }
    EXPECT_TRUE(maker.sawCancel);
    EXPECT_EQ(maker.running, 0);
    EXPECT_EQ(maker.made.count(QStringLiteral("三")), 0u);
}

} // namespace
