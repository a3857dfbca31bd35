/*
 * Speaks texts with samples made on one worker thread and played on the thread that calls speak().
 * begin() plays a cached text at once, joins a synthesis of the same text already running, or
 * leaves it as the urgent one; workerLoop() takes that before the cache's wish list, and
 * makeParts() sends finished parts back as queued calls to deliver(). A request number ties the
 * two sides together: parts whose number is no longer m_wanted are dropped. State shared by both
 * threads is guarded by m_mutex, which is released while a part is synthesized.
 */
#include "sound/OpenJTalkEngine.h"

#include "sound/Mixer.h"
#include "sound/SegmentedSpeech.h"

namespace yoruka::sound {

OpenJTalkEngine::OpenJTalkEngine(OpenJTalkSetup setup, SpeechOutput &output, SpeechSettings settings,
                                 std::size_t cacheBudgetBytes)
    : m_setup(std::move(setup)), m_output(output), m_cache(cacheBudgetBytes), m_settings(settings.clamped())
{}

OpenJTalkEngine::~OpenJTalkEngine()
{
    {
        // Set under the lock, so the worker cannot test m_quit, miss the change and then sleep
        // through the wake-up. The join below is needed because destroying a joinable std::thread
        // ends the program.
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_cancel = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void OpenJTalkEngine::ensureWorker()
{
    if (!m_worker.joinable())
        m_worker = std::thread([this] { workerLoop(); });
}

void OpenJTalkEngine::speak(const QString &text)
{
    // m_wanted needs no reset here: begin() sets it to 0 or to a new number, so parts of the
    // former text still queued no longer match.
    m_output.stop();
    m_following.clear();
    m_status = 0;
    m_heard = false;
    begin(text);
}

void OpenJTalkEngine::speakAfter(const QString &text)
{
    // While m_wanted is set, samples of the earlier text are still to come and must reach the
    // output first. Once it is 0 they have all been pushed, and the new text can simply be pushed
    // behind them.
    if (m_wanted != 0) {
        m_following.append(text);
        return;
    }
    begin(text);
}

void OpenJTalkEngine::beginFollowing()
{
    // A cached text ends in this method again, so a run of cached texts is pushed in one go until
    // one needs synthesis or the list is empty.
    if (!m_following.isEmpty())
        begin(m_following.takeFirst());
}

void OpenJTalkEngine::begin(const QString &text)
{
    const std::uint64_t request = m_nextRequest++;
    std::shared_ptr<const SpeechPcm> ready;
    Parts made;
    {
        std::lock_guard lock(m_mutex);
        m_prefetchPaused = false;
        ready = m_cache.find(text);
        if (!ready) {
            if (m_busy && m_job.text == text && !m_cancel) {
                // Already on its way: what is made is heard now, the rest as it comes.
                m_job.request = request;
                // Every part made so far is played from here, even those already sent under an
                // older number, as deliver() drops those. With 2 parts made, delivered becomes 2
                // and handOver() goes on with the third.
                made.assign(m_job.parts.begin(), m_job.parts.end());
                m_job.delivered = m_job.parts.size();
            } else {
                // There is one urgent place: a newer text replaces one the worker has not taken
                // yet. A different synthesis under way is cancelled so that the worker gets to
                // this one.
                m_urgent = text;
                m_urgentRequest = request;
                if (m_busy)
                    m_cancel = true;
            }
        }
    }
    // Played after the lock is released, since a slot on speechStarted() may call back into the
    // engine and the mutex is not recursive.
    if (ready) {
        m_wanted = 0;
        if (play(*ready))
            beginFollowing();
        return;
    }
    // Set before deliver(), which compares against it. The worker's own calls wait for the event
    // loop, so the parts made earlier are pushed ahead of them.
    m_wanted = request;
    if (!made.empty())
        deliver(request, made, false, false);
    ensureWorker();
    m_wake.notify_all();
}

bool OpenJTalkEngine::play(const SpeechPcm &pcm)
{
    if (pcm.samples.empty())
        return true;
    if (!m_output.push(pcm.samples)) {
        m_status = kStatusFailed;
        return false;
    }
    // Only speak() clears m_heard, so the signal comes once per speak() and not again for texts
    // queued behind it.
    if (!m_heard) {
        m_heard = true;
        emit speechStarted();
    }
    return true;
}

void OpenJTalkEngine::deliver(std::uint64_t request, const Parts &parts, bool last, bool failed)
{
    if (request == 0 || request != m_wanted)
        return;
    if (failed) {
        m_wanted = 0;
        m_status = kStatusFailed;
        m_following.clear();
        return;
    }
    for (const std::shared_ptr<const SpeechPcm> &part : parts) {
        if (!play(*part)) {
            m_wanted = 0;
            m_following.clear();
            return;
        }
    }
    if (last) {
        m_wanted = 0;
        beginFollowing();
    }
}

void OpenJTalkEngine::stop()
{
    m_output.stop();
    // Parts already queued for this thread now fail the test in deliver() and stay unheard.
    m_wanted = 0;
    m_following.clear();
    std::lock_guard lock(m_mutex);
    m_urgent.reset();
    // Quiet means quiet: a synthesis asked to be spoken is killed, and the
    // background work waits for the tape's next move. One made ahead is let
    // finish: the tape stops before every text it speaks, and the text made
    // ahead is most often the one it asks for next.
    if (m_busy && m_job.request != 0)
        m_cancel = true;
    // Cleared after the test above, which needs the old number. With 0, handOver() sends nothing
    // and workerLoop() does not make the text again after a settings change.
    m_job.request = 0;
    m_prefetchPaused = true;
}

void OpenJTalkEngine::prepare(const QStringList &texts)
{
    {
        std::lock_guard lock(m_mutex);
        m_cache.setWishList(texts);
        m_prefetchPaused = false;
    }
    ensureWorker();
    m_wake.notify_all();
}

void OpenJTalkEngine::setSettings(const SpeechSettings &settings)
{
    // Clamped before comparing, so a value beyond the range that comes down to the current one
    // keeps the cache.
    const SpeechSettings s = settings.clamped();
    std::lock_guard lock(m_mutex);
    if (s == m_settings)
        return;
    m_settings = s;
    // The worker notes this number when it starts a text; a difference later tells it that its
    // samples have the old voice.
    ++m_generation;
    m_cache.clear();
    m_firstParts.clear();
    // Speech partly heard goes on in the voice it began with.
    if (m_busy && m_job.delivered == 0)
        m_cancel = true;
    m_wake.notify_all();
}

SpeechSettings OpenJTalkEngine::settings() const
{
    std::lock_guard lock(m_mutex);
    return m_settings;
}

bool OpenJTalkEngine::isSynthesizing() const
{
    std::lock_guard lock(m_mutex);
    return m_busy;
}

bool OpenJTalkEngine::isCached(const QString &text) const
{
    std::lock_guard lock(m_mutex);
    return bool(m_cache.find(text));
}

std::size_t OpenJTalkEngine::cachedBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_cache.bytes();
}

int OpenJTalkEngine::cachedCount() const
{
    std::lock_guard lock(m_mutex);
    return m_cache.size();
}

// Called with m_mutex held. It copies pointers, not samples, and the queued call runs in this
// object's thread. A call with no fresh parts still matters when `last` is set, as it ends the
// wait in deliver().
void OpenJTalkEngine::handOver(bool last, bool failed)
{
    if (m_job.request == 0)
        return;
    const Parts fresh(m_job.parts.begin() + std::ptrdiff_t(m_job.delivered), m_job.parts.end());
    m_job.delivered = m_job.parts.size();
    const std::uint64_t request = m_job.request;
    QMetaObject::invokeMethod(
        this, [this, request, fresh, last, failed] { deliver(request, fresh, last, failed); }, Qt::QueuedConnection);
}

// Entered and left with the lock held; it is open only during synthesis, so everything shared must
// be tested again afterwards. False means quit, cancel, changed settings or failure, and only
// failure sets `failed`.
bool OpenJTalkEngine::makeParts(std::unique_lock<std::mutex> &lock, std::uint64_t generation,
                                const SpeechSettings &settings, bool &failed)
{
    const bool english = isEnglishSpeech(m_job.text);
    const std::vector<QString> parts = english ? englishParts(englishSpeechText(m_job.text)) : speechParts(m_job.text);
    const std::size_t maxSamples = std::size_t(kMaxSpeechSeconds) * std::size_t(kSpeechSampleRate);
    std::size_t total = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const PartPlace place = partPlace(k, parts.size());
        std::shared_ptr<const SpeechPcm> pcm;
        // Kept under the marked text, apart from a Japanese part of the same letters.
        const QString partKey = english ? englishSpeech(parts[k]) : parts[k];
        // Samples are trimmed for their place in the text, so a kept part is used again only as a
        // first part.
        if (place == PartPlace::First)
            pcm = m_firstParts.value(partKey);
        if (!pcm) {
            lock.unlock();
            // total is below maxSamples here, because reaching it ends the loop, so the unsigned
            // subtraction cannot wrap.
            std::optional<SpeechPcm> made = english ? synthesize(parts[k], place, settings, maxSamples - total)
                                                    : synthesizePart(parts[k], place, settings, m_setup,
                                                                     kSpeechSampleRate, maxSamples - total, &m_cancel);
            lock.lock();
            // Tested before `made`, since a cancelled synthesis also returns nothing and must not
            // be reported as a failure.
            if (m_quit || m_cancel)
                return false;
            if (generation != m_generation && m_job.delivered == 0)
                return false;
            if (!made) {
                failed = true;
                handOver(true, true);
                return false;
            }
            pcm = std::make_shared<const SpeechPcm>(std::move(*made));
            // The generation is compared again because a speech partly heard goes on in the old
            // voice, which must not enter the store for the new one.
            if (place == PartPlace::First && generation == m_generation
                && pcm->samples.size() <= kFirstPartMaxSamples) {
                if (m_firstParts.size() >= kFirstPartsKept)
                    m_firstParts.clear();
                m_firstParts.insert(partKey, pcm);
            }
        }
        total += pcm->samples.size();
        m_job.parts.push_back(std::move(pcm));
        // Past the cap the rest would be thrown away, so it is not made.
        const bool last = k + 1 == parts.size() || total >= maxSamples;
        handOver(last, false);
        if (last)
            return true;
    }
    handOver(true, false); // nothing to say
    return true;
}

std::optional<SpeechPcm> OpenJTalkEngine::synthesize(const QString &part, PartPlace place,
                                                     const SpeechSettings &settings, std::size_t maxSamples)
{
    // makeParts() takes the empty result for a failure, which ends the speech and drops the texts
    // queued behind it.
    if (!m_english)
        return std::nullopt;
    SegmentVoices voices;
    voices.english = [&](const QString &text, const std::atomic<bool> *cancel) {
        return synthesizeEnglish(text, settings, *m_english, kSpeechSampleRate, cancel);
    };
    voices.japanese = [&](const QString &text, const std::atomic<bool> *cancel) {
        return synthesizeSpeech(text, settings, m_setup, kSpeechSampleRate, cancel);
    };
    return synthesizeSegments(part, voices, kSpeechSampleRate, place, maxSamples, &m_cancel);
}

void OpenJTalkEngine::workerLoop()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        Job job;
        if (m_urgent) {
            job.text = *m_urgent;
            job.request = m_urgentRequest;
            m_urgent.reset();
        } else if (std::optional<QString> next = m_prefetchPaused ? std::nullopt : m_cache.nextToPrepare()) {
            job.text = *next;
        } else {
            // After any wake-up, even a spurious one, the loop looks at everything afresh, so no
            // condition is needed here.
            m_wake.wait(lock);
            continue;
        }
        const std::uint64_t generation = m_generation;
        const SpeechSettings settings = m_settings;
        m_job = std::move(job);
        m_busy = true;
        // Every place that sets m_cancel holds the lock, so this clears only a cancel meant for
        // the job before.
        m_cancel = false;

        bool failed = false;
        const bool finished = makeParts(lock, generation, settings, failed);

        m_busy = false;
        const bool cancelled = m_cancel.exchange(false);
        const Job done = std::move(m_job);
        m_job = Job{};
        if (m_quit)
            break;
        if (generation != m_generation) {
            // Made with the old settings: a spoken text not yet heard is made again with the new ones.
            if (done.request != 0 && done.delivered == 0 && !m_urgent) {
                m_urgent = done.text;
                m_urgentRequest = done.request;
            }
            continue;
        }
        if (finished) {
            auto whole = std::make_shared<SpeechPcm>();
            whole->sampleRate = kSpeechSampleRate;
            for (const std::shared_ptr<const SpeechPcm> &part : done.parts)
                whole->samples.insert(whole->samples.end(), part->samples.begin(), part->samples.end());
            m_cache.insert(done.text, std::move(whole));
        } else if (failed && !cancelled) {
            // A cancelled text is not marked, as nothing was wrong with it.
            m_cache.markFailed(done.text);
        }
    }
}

} // namespace yoruka::sound
