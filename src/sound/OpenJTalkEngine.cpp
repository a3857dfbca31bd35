#include "sound/OpenJTalkEngine.h"

#include "sound/Mixer.h"

namespace yoruka::sound {

OpenJTalkEngine::OpenJTalkEngine(OpenJTalkSetup setup, SpeechOutput &output, SpeechSettings settings,
                                 std::size_t cacheBudgetBytes)
    : m_setup(std::move(setup)), m_output(output), m_cache(cacheBudgetBytes), m_settings(settings.clamped())
{}

OpenJTalkEngine::~OpenJTalkEngine()
{
    {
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
    m_output.stop();
    m_status = 0;
    const std::uint64_t request = m_nextRequest++;
    std::shared_ptr<const SpeechPcm> ready;
    {
        std::lock_guard lock(m_mutex);
        m_prefetchPaused = false;
        ready = m_cache.find(text);
        if (!ready) {
            if (m_busy && m_running == text && !m_cancel) {
                // Already on its way: the result is wanted now.
                m_runningUrgent = true;
                m_runningRequest = request;
            } else {
                m_urgent = text;
                m_urgentRequest = request;
                if (m_busy)
                    m_cancel = true;
            }
        }
    }
    if (ready) {
        m_wanted = 0;
        play(*ready);
        return;
    }
    m_wanted = request;
    ensureWorker();
    m_wake.notify_all();
}

void OpenJTalkEngine::play(const SpeechPcm &pcm)
{
    if (pcm.samples.empty())
        return;
    if (!m_output.push(pcm.samples)) {
        m_status = kStatusFailed;
        return;
    }
    emit speechStarted();
}

void OpenJTalkEngine::deliver(std::uint64_t request, std::shared_ptr<const SpeechPcm> pcm)
{
    if (request == 0 || request != m_wanted)
        return;
    m_wanted = 0;
    if (!pcm) {
        m_status = kStatusFailed;
        return;
    }
    play(*pcm);
}

void OpenJTalkEngine::stop()
{
    m_output.stop();
    m_wanted = 0;
    std::lock_guard lock(m_mutex);
    m_urgent.reset();
    // Quiet means quiet: the running synthesis is killed, and the background
    // work waits for the tape's next move.
    if (m_busy)
        m_cancel = true;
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
    const SpeechSettings s = settings.clamped();
    std::lock_guard lock(m_mutex);
    if (s == m_settings)
        return;
    m_settings = s;
    ++m_generation;
    m_cache.clear();
    if (m_busy)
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

void OpenJTalkEngine::workerLoop()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        QString text;
        bool urgent = false;
        std::uint64_t request = 0;
        if (m_urgent) {
            text = *m_urgent;
            urgent = true;
            request = m_urgentRequest;
            m_urgent.reset();
        } else if (std::optional<QString> next = m_prefetchPaused ? std::nullopt : m_cache.nextToPrepare()) {
            text = *next;
        } else {
            m_wake.wait(lock);
            continue;
        }
        const std::uint64_t generation = m_generation;
        const SpeechSettings settings = m_settings;
        m_running = text;
        m_runningUrgent = urgent;
        m_runningRequest = request;
        m_busy = true;
        m_cancel = false;

        lock.unlock();
        std::optional<SpeechPcm> made = synthesizeSpeech(text, settings, m_setup, kSpeechSampleRate, &m_cancel);
        lock.lock();

        m_busy = false;
        m_running.clear();
        urgent = m_runningUrgent;
        request = m_runningRequest;
        const bool cancelled = m_cancel.exchange(false);
        if (m_quit)
            break;
        if (generation != m_generation) {
            // Made with the old settings: a spoken text is made again with the new ones.
            if (urgent && !m_urgent) {
                m_urgent = text;
                m_urgentRequest = request;
            }
            continue;
        }
        std::shared_ptr<const SpeechPcm> pcm;
        if (made) {
            pcm = std::make_shared<const SpeechPcm>(std::move(*made));
            m_cache.insert(text, pcm);
        } else if (!cancelled) {
            m_cache.markFailed(text);
        }
        if (urgent && (pcm || !cancelled))
            QMetaObject::invokeMethod(
                this, [this, request, pcm] { deliver(request, pcm); }, Qt::QueuedConnection);
    }
}

} // namespace yoruka::sound
