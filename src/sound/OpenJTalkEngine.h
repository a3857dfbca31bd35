#pragma once
// The tape's speech engine: Open JTalk in the background. speak() returns at
// once; the synthesis runs on a worker thread and its samples are pushed to
// the speech output from the GUI thread. Texts the tape names in advance
// (prepare) are synthesized while the tape stands still, nearest first, and
// kept in memory within a byte budget, so that speaking them starts within
// one output buffer. A text asked for before it is ready is synthesized
// before any other.
//
// Creating the engine only remembers where Open JTalk is: the worker starts
// with the first text.
#include "sound/OpenJTalk.h"
#include "sound/SpeechCache.h"
#include "sound/SpeechEngine.h"
#include "sound/SpeechOutput.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace yoruka::sound {

class OpenJTalkEngine : public QObject, public SpeechEngine
{
    Q_OBJECT

public:
    // 32 MiB of samples: about six minutes of speech at 48 kHz.
    static constexpr std::size_t kCacheBudgetBytes = 32u * 1024u * 1024u;

    OpenJTalkEngine(OpenJTalkSetup setup, SpeechOutput &output, SpeechSettings settings = {},
                    std::size_t cacheBudgetBytes = kCacheBudgetBytes);
    ~OpenJTalkEngine() override;

    void speak(const QString &text) override;
    void stop() override;
    int status() const override { return m_status; }
    void prepare(const QStringList &texts) override;

    // Applied to the next utterance; what was synthesized with other values is dropped.
    void setSettings(const SpeechSettings &settings);
    SpeechSettings settings() const;
    const OpenJTalkSetup &setup() const { return m_setup; }

    // What the worker is doing, for tests and measurements.
    bool isSynthesizing() const;
    bool isCached(const QString &text) const;
    std::size_t cachedBytes() const;
    int cachedCount() const;
    // True while a spoken text still waits for its synthesis.
    bool isWaitingForSpeech() const { return m_wanted != 0; }

signals:
    // Samples of a spoken text went to the output.
    void speechStarted();

private:
    void ensureWorker();
    void workerLoop();
    void deliver(std::uint64_t request, std::shared_ptr<const SpeechPcm> pcm);
    void play(const SpeechPcm &pcm);

    const OpenJTalkSetup m_setup;
    SpeechOutput &m_output;

    // GUI thread only.
    std::uint64_t m_nextRequest = 1;
    std::uint64_t m_wanted = 0; // the spoken text still being synthesized; 0 for none
    int m_status = 0;

    // Shared with the worker, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    SpeechCache m_cache;
    SpeechSettings m_settings;
    std::uint64_t m_generation = 0; // counts settings changes
    std::optional<QString> m_urgent;
    std::uint64_t m_urgentRequest = 0;
    QString m_running;
    bool m_busy = false;
    bool m_runningUrgent = false;
    std::uint64_t m_runningRequest = 0;
    bool m_prefetchPaused = false;
    bool m_quit = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
};

} // namespace yoruka::sound
