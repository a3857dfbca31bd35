#pragma once
// Helpers for the tests of the real Open JTalk engine. These tests need
// open_jtalk, its dictionary and the voice (scripts/setup.sh installs them):
// without them they fail, they never skip.
#include "child_processes.h"
#include "clock/BlockingWait.h"
#include "sound/OpenJTalk.h"
#include "sound/SpeechOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

#include <cmath>
#include <functional>
#include <vector>

namespace yoruka::sound::testing {

inline OpenJTalkSetup requireOpenJTalk()
{
    const std::optional<OpenJTalkSetup> setup = findOpenJTalk();
    if (!setup) {
        ADD_FAILURE() << "open_jtalk, its dictionary or the voice is missing: run scripts/setup.sh";
        return {};
    }
    return *setup;
}

// Polls (events running) until done() or a generous deadline; false at the deadline.
inline bool waitFor(const std::function<bool()> &done, int deadlineMs = 30'000)
{
    QElapsedTimer clock;
    clock.start();
    clock::waitHoldingInputUntil([&] { return done() || clock.elapsed() > deadlineMs; }, 2);
    return done();
}

// Child processes of this test named open_jtalk, zombies left out.
inline int openJTalkChildren()
{
    return countChildren([](const QString &name, const QString &state) {
        return name.startsWith(QStringLiteral("open_jtalk")) && state != QStringLiteral("Z");
    });
}

inline double rmsOf(const std::vector<std::int16_t> &samples)
{
    double sum = 0;
    for (const std::int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size())) / 32768.0;
}

// A speech output that keeps what it is given.
class RecordingOutput : public SpeechOutput
{
public:
    bool push(std::span<const std::int16_t> samples) override
    {
        if (!accept)
            return false;
        pushes.emplace_back(samples.begin(), samples.end());
        return true;
    }
    void stop() override { ++stops; }
    bool isPlaying() const override { return !pushes.empty(); }

    bool accept = true;
    std::vector<std::vector<std::int16_t>> pushes;
    int stops = 0;
};

// A text that takes open_jtalk a few seconds.
inline QString longText()
{
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("次は、市立総合医療センター前です。お降りの方は、お近くのボタンでお知らせください。");
    return text;
}

} // namespace yoruka::sound::testing
