#include "sound/OpenJTalkEngine.h"

#include "sound/Mixer.h"

namespace yoruka::sound {

OpenJTalkEngine::OpenJTalkEngine(OpenJTalkSetup setup, SpeechOutput &output, SpeechSettings settings,
                                 std::size_t cacheBudgetBytes)
    : setup_(std::move(setup)), output_(output), cache_(cacheBudgetBytes), settings_(settings.clamped())
{
}

OpenJTalkEngine::~OpenJTalkEngine()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        cancel_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void OpenJTalkEngine::ensureWorker()
{
    if (!worker_.joinable())
        worker_ = std::thread([this] { workerLoop(); });
}

void OpenJTalkEngine::speak(const QString &text)
{
    output_.stop();
    status_ = 0;
    const std::uint64_t request = nextRequest_++;
    std::shared_ptr<const SpeechPcm> ready;
    {
        std::lock_guard lock(mutex_);
        prefetchPaused_ = false;
        ready = cache_.find(text);
        if (!ready) {
            if (busy_ && running_ == text && !cancel_) {
                // Already on its way: the result is wanted now.
                runningUrgent_ = true;
                runningRequest_ = request;
            } else {
                urgent_ = text;
                urgentRequest_ = request;
                if (busy_)
                    cancel_ = true;
            }
        }
    }
    if (ready) {
        wanted_ = 0;
        play(*ready);
        return;
    }
    wanted_ = request;
    ensureWorker();
    wake_.notify_all();
}

void OpenJTalkEngine::play(const SpeechPcm &pcm)
{
    if (pcm.samples.empty())
        return;
    if (!output_.push(pcm.samples)) {
        status_ = kStatusFailed;
        return;
    }
    emit speechStarted();
}

void OpenJTalkEngine::deliver(std::uint64_t request, std::shared_ptr<const SpeechPcm> pcm)
{
    if (request == 0 || request != wanted_)
        return;
    wanted_ = 0;
    if (!pcm) {
        status_ = kStatusFailed;
        return;
    }
    play(*pcm);
}

void OpenJTalkEngine::stop()
{
    output_.stop();
    wanted_ = 0;
    std::lock_guard lock(mutex_);
    urgent_.reset();
    // Quiet means quiet: the running synthesis is killed, and the background
    // work waits for the tape's next move.
    if (busy_)
        cancel_ = true;
    prefetchPaused_ = true;
}

void OpenJTalkEngine::prepare(const QStringList &texts)
{
    {
        std::lock_guard lock(mutex_);
        cache_.setWishList(texts);
        prefetchPaused_ = false;
    }
    ensureWorker();
    wake_.notify_all();
}

void OpenJTalkEngine::setSettings(const SpeechSettings &settings)
{
    const SpeechSettings s = settings.clamped();
    std::lock_guard lock(mutex_);
    if (s == settings_)
        return;
    settings_ = s;
    ++generation_;
    cache_.clear();
    if (busy_)
        cancel_ = true;
    wake_.notify_all();
}

SpeechSettings OpenJTalkEngine::settings() const
{
    std::lock_guard lock(mutex_);
    return settings_;
}

bool OpenJTalkEngine::isSynthesizing() const
{
    std::lock_guard lock(mutex_);
    return busy_;
}

bool OpenJTalkEngine::isCached(const QString &text) const
{
    std::lock_guard lock(mutex_);
    return bool(cache_.find(text));
}

std::size_t OpenJTalkEngine::cachedBytes() const
{
    std::lock_guard lock(mutex_);
    return cache_.bytes();
}

int OpenJTalkEngine::cachedCount() const
{
    std::lock_guard lock(mutex_);
    return cache_.size();
}

void OpenJTalkEngine::workerLoop()
{
    std::unique_lock lock(mutex_);
    while (!quit_) {
        QString text;
        bool urgent = false;
        std::uint64_t request = 0;
        if (urgent_) {
            text = *urgent_;
            urgent = true;
            request = urgentRequest_;
            urgent_.reset();
        } else if (std::optional<QString> next = prefetchPaused_ ? std::nullopt : cache_.nextToPrepare()) {
            text = *next;
        } else {
            wake_.wait(lock);
            continue;
        }
        const std::uint64_t generation = generation_;
        const SpeechSettings settings = settings_;
        running_ = text;
        runningUrgent_ = urgent;
        runningRequest_ = request;
        busy_ = true;
        cancel_ = false;

        lock.unlock();
        std::optional<SpeechPcm> made = synthesizeSpeech(text, settings, setup_, kSpeechSampleRate, &cancel_);
        lock.lock();

        busy_ = false;
        running_.clear();
        urgent = runningUrgent_;
        request = runningRequest_;
        const bool cancelled = cancel_.exchange(false);
        if (quit_)
            break;
        if (generation != generation_) {
            // Made with the old settings: a spoken text is made again with the new ones.
            if (urgent && !urgent_) {
                urgent_ = text;
                urgentRequest_ = request;
            }
            continue;
        }
        std::shared_ptr<const SpeechPcm> pcm;
        if (made) {
            pcm = std::make_shared<const SpeechPcm>(std::move(*made));
            cache_.insert(text, pcm);
        } else if (!cancelled) {
            cache_.markFailed(text);
        }
        if (urgent && (pcm || !cancelled))
            QMetaObject::invokeMethod(this, [this, request, pcm] { deliver(request, pcm); }, Qt::QueuedConnection);
    }
}

}  // namespace yoruka::sound
