#include "sound/VoiceTape.h"

#include <cstdlib>

namespace yoruka::sound {
namespace {

const QString kVista = QStringLiteral("Windows Vista");
const QString kForwardChannel = QStringLiteral("S3");
const QString kBackChannel = QStringLiteral("S2");
constexpr int kAlwaysSoundBox = 3;

}  // namespace

std::vector<std::int32_t> recordsNearest(std::int32_t position, std::int32_t count, std::int32_t limit)
{
    std::vector<std::int32_t> order;
    if (count <= 0 || limit <= 0)
        return order;
    const std::int64_t reach = std::max<std::int64_t>(std::int64_t(count) - position, std::int64_t(position) - 1);
    for (std::int64_t d = 1; d <= reach && std::int32_t(order.size()) < limit; ++d) {
        for (const std::int64_t i : {std::int64_t(position) + d, std::int64_t(position) - d}) {
            if (i >= 1 && i <= count && std::int32_t(order.size()) < limit)
                order.push_back(std::int32_t(i));
        }
    }
    return order;
}

VoiceTape::VoiceTape(TapeView &view, const board::OptionSource &options, EngineFactory createEngine, QString osName)
    : view_(view), options_(options), createEngine_(std::move(createEngine)), osName_(std::move(osName))
{
}

VoiceTape::~VoiceTape() = default;

bool VoiceTape::tapeOff() const
{
    return osName_ == kVista;
}

void VoiceTape::InitVoice()
{
    if (!tapeOff() && createEngine_) {
        engine_ = createEngine_();
        if (engine_) {
            view_.setTapeFrameEnabled(true);
            view_.setTapeCaption(QStringLiteral("音合使用可"));
            voiceAvailable_ = true;
            return;
        }
    }
    voiceAvailable_ = false;
    view_.setTapeCaption(QStringLiteral("音合使用不可"));
    view_.setTapeFrameEnabled(false);
}

void VoiceTape::LoadAnnouncementData(const QString &folder, const QString &routeText)
{
    if (tapeOff())
        return;
    lastLoad_ = board::readAnnouncementFile(board::announcementFilePath(folder, routeText), table_);
    if (lastLoad_ != board::AnnouncementLoad::Loaded) {
        // Silent: the reset goes on, the tape waits for a file it can read.
        view_.setTapeFrameEnabled(false);
        return;
    }
    if (voiceAvailable_) {
        view_.setTapeFrameEnabled(true);
        view_.setTapeButtonsEnabled(true);
    }
    position_ = 0;
    prepareAround();
}

int VoiceTape::flagSoundBox(std::int16_t soundFlag)
{
    return soundFlag >= 1 && soundFlag <= 3 ? 3 + soundFlag : -1;
}

void VoiceTape::prepareAround()
{
    if (!engine_)
        return;
    QStringList texts;
    for (const std::int32_t i : recordsNearest(position_, table_.TapeCount(), table_.TapeCount()))
        texts.append(table_.record(i).Text);
    engine_->prepare(texts);
}

void VoiceTape::SpeakRecord(std::int32_t i)
{
    if (!engine_)
        return;
    engine_->stop();
    // A position left beyond the table by a failed load has nothing to say.
    if (!table_.contains(i))
        return;
    engine_->speak(table_.record(i).Text);
    if (engine_->status() == SpeechEngine::kStatusFailed)
        engine_->stop();
}

void VoiceTape::playAndSpeak(int soundBox, const QString &channel)
{
    // Whatever fails here ends the sound and the speech, never the step that follows.
    try {
        prepareAround();
        if (soundBox >= 0)
            view_.PlayUserSound(options_.soundPath(soundBox), channel, options_.preAnnouncementSynchronous(), 0);
        SpeakRecord(position_);
    } catch (...) {
    }
}

void VoiceTape::TapeNext()
{
    ++position_;
    if (position_ > table_.TapeCount()) {
        position_ = table_.TapeCount();
    } else {
        const int box = options_.preAnnouncementAlways() ? kAlwaysSoundBox
                                                         : flagSoundBox(table_.record(position_).SoundFlag);
        playAndSpeak(box, kForwardChannel);
    }
    if (table_.record(position_).AdvanceFlag == 1)
        view_.pressDataStep(1);
}

void VoiceTape::TapeBack()
{
    --position_;
    if (position_ < 1) {
        position_ = 1;
    } else {
        // The always-play choice belongs to the forward button alone.
        playAndSpeak(flagSoundBox(table_.record(position_).SoundFlag), kBackChannel);
    }
    if (table_.record(position_).AdvanceFlag == 1)
        view_.pressDataStep(0);
}

void VoiceTape::StopSpeaking()
{
    if (engine_)
        engine_->stop();
}

void VoiceTape::ShowVoiceSettings()
{
    if (engine_)
        view_.showVoiceSettings(QStringLiteral("音声の調節"));
}

void VoiceTape::ReleaseVoice()
{
    engine_.reset();
}

}  // namespace yoruka::sound
