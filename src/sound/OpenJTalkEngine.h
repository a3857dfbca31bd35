#pragma once
// The tape's speech engine: Open JTalk in the background. speak() returns at
// once; the synthesis runs on a worker thread and its samples are pushed to
// the speech output from the GUI thread. Texts the tape names in advance
// (prepare) are synthesized while the tape stands still, nearest first, and
// kept in memory within a byte budget, so that speaking them starts within
// one output buffer. A text asked for before it is ready is synthesized
// before any other, part by part (speechParts): its first sentence is heard
// while the rest is made, and each part is queued behind the one before.
//
// A text marked for the English voice (englishSpeech) is made the same way,
// sentence by sentence, each sentence's stretches said by flite and its stop
// names in braces by Open JTalk (synthesizeSegments); it is kept under its
// marked text, apart from any Japanese text. speakAfter queues a text behind
// the one being spoken: its samples follow the last of that one's.
//
// Creating the engine only remembers where Open JTalk is: the worker starts
// with the first text.
#include "sound/EnglishVoice.h"
#include "sound/OpenJTalk.h"
#include "sound/SpeechCache.h"
#include "sound/SpeechEngine.h"
#include "sound/SpeechOutput.h"

#include <QHash>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace yoruka::sound {

class OpenJTalkEngine : public QObject, public SpeechEngine
{
    Q_OBJECT

public:
    // 32 MiB of samples: about six minutes of speech at 48 kHz.
    static constexpr std::size_t kCacheBudgetBytes = 32u * 1024u * 1024u;
    // First parts kept apart, as many texts begin alike ("次は、"): at most
    // this many, of at most three seconds each.
    static constexpr int kFirstPartsKept = 32;
    static constexpr std::size_t kFirstPartMaxSamples = 3u * 48000u;

    OpenJTalkEngine(OpenJTalkSetup setup, SpeechOutput &output, SpeechSettings settings = {},
                    std::size_t cacheBudgetBytes = kCacheBudgetBytes);
    ~OpenJTalkEngine() override;

    void speak(const QString &text) override;
    void stop() override;
    int status() const override { return m_status; }
    void prepare(const QStringList &texts) override;
    void speakAfter(const QString &text) override;
    bool hasEnglishVoice() const override { return m_english.has_value(); }

    // The English voice (none: English texts fail); set before the first text.
    void setEnglishVoice(std::optional<EnglishVoiceSetup> voice) { m_english = std::move(voice); }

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
    using Parts = std::vector<std::shared_ptr<const SpeechPcm>>;

    // The text the worker is making, and what of it is made.
    struct Job
    {
        QString text;
        std::uint64_t request = 0; // the speak() waiting for it; 0 while it is only prepared
        Parts parts;               // made so far, in order
        std::size_t delivered = 0; // of them handed to the GUI thread
    };

    // Starts the speech of a text behind whatever the output still plays.
    void begin(const QString &text);
    // The spoken text is done: the next one queued behind it begins.
    void beginFollowing();
    std::optional<SpeechPcm> synthesize(const QString &part, PartPlace place, const SpeechSettings &settings,
                                        std::size_t maxSamples);
    void ensureWorker();
    void workerLoop();
    // Runs the job's synthesis, part by part; false when it was not finished.
    bool makeParts(std::unique_lock<std::mutex> &lock, std::uint64_t generation, const SpeechSettings &settings,
                   bool &failed);
    // Hands the parts made and not yet handed over to the speak() waiting for them.
    void handOver(bool last, bool failed);
    // GUI thread: the next parts of request's speech, `last` when no more follow.
    void deliver(std::uint64_t request, const Parts &parts, bool last, bool failed);
    bool play(const SpeechPcm &pcm);

    const OpenJTalkSetup m_setup;
    std::optional<EnglishVoiceSetup> m_english;
    SpeechOutput &m_output;

    // GUI thread only.
    std::uint64_t m_nextRequest = 1;
    std::uint64_t m_wanted = 0; // the spoken text still being synthesized; 0 for none
    bool m_heard = false;       // samples of m_wanted went to the output
    QStringList m_following;    // spoken after m_wanted, in order
    int m_status = 0;

    // Shared with the worker, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    SpeechCache m_cache;
    QHash<QString, std::shared_ptr<const SpeechPcm>> m_firstParts;
    SpeechSettings m_settings;
    std::uint64_t m_generation = 0; // counts settings changes
    std::optional<QString> m_urgent;
    std::uint64_t m_urgentRequest = 0;
    Job m_job;
    bool m_busy = false;
    bool m_prefetchPaused = false;
    bool m_quit = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
};

} // namespace yoruka::sound
