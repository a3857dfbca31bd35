/*
 * Steps through a table of announcements, playing an optional sound and speaking the record at the
 * current position. Positions count from 1, and 0 stands before the first record. Loading fills
 * the table, resets the position and derives the English texts from it; each later move hands the
 * engine a new list of texts to prepare. The engine exists only after InitVoice() has succeeded
 * and until ReleaseVoice(), so the speaking methods test for it, while position and data steps
 * work without it.
 */
#include "sound/VoiceTape.h"

#include "board/StopNames.h"
#include "sound/EnglishVoice.h"
#include "sound/SegmentedSpeech.h"

#include <algorithm>
#include <cstdlib>

namespace yoruka::sound {
namespace {

const QString kVista = QStringLiteral("Windows Vista");
const QString kForwardChannel = QStringLiteral("S3");
const QString kBackChannel = QStringLiteral("S2");
constexpr int kAlwaysSoundBox = 3;

} // namespace

// Alternates outward, the following record before the preceding one, and leaves out the position
// itself: position 3 of 5 gives 4, 2, 5, 1.
std::vector<std::int32_t> recordsNearest(std::int32_t position, std::int32_t count, std::int32_t limit)
{
    std::vector<std::int32_t> order;
    if (count <= 0 || limit <= 0)
        return order;
    // The distance to the farther end, after which no index can be in range. 64 bits keep the sums
    // with `position` from overflowing.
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
    : m_view(view), m_options(options), m_createEngine(std::move(createEngine)), m_osName(std::move(osName))
{}

VoiceTape::~VoiceTape() = default;

bool VoiceTape::tapeOff() const
{
    return m_osName == kVista;
}

// m_voiceAvailable must be set before showHint(), which does nothing without a voice.
void VoiceTape::InitVoice()
{
    if (!tapeOff() && m_createEngine) {
        m_engine = m_createEngine();
        if (m_engine) {
            m_view.setTapeFrameEnabled(true);
            m_view.setTapeCaption(QStringLiteral("音合使用可"));
            m_voiceAvailable = true;
            showHint();
            return;
        }
    }
    m_voiceAvailable = false;
    m_view.setTapeCaption(QStringLiteral("音合使用不可"));
    // The tape switched off on purpose needs no voice.
    m_view.setTapeHint(tapeOff() ? QString() : missingVoiceHint());
    m_view.setTapeFrameEnabled(false);
}

QString VoiceTape::missingVoiceHint()
{
    // The voice is in Debian's contrib section, which a default system lacks.
    return QStringLiteral("車内放送の声 (hts-voice-nitech-jp-atr503-m001) がありません。\n"
                          "Debian の contrib を有効にして\n"
                          "  sudo apt install hts-voice-nitech-jp-atr503-m001\n"
                          "で入れ、ヨルカを起動し直してください (詳しくは利用者ガイド)。");
}

QString VoiceTape::missingEnglishVoiceHint()
{
    return QStringLiteral("英語の放送の声 (%1) がありません。\n"
                          "  sudo apt install %1\n"
                          "で入れ、ヨルカを起動し直してください。英語の放送は入れるまで流れません。")
        .arg(QString::fromLatin1(kEnglishVoicePackage));
}

void VoiceTape::showHint()
{
    if (!m_voiceAvailable)
        return;
    const bool englishMissing = m_englishAfterJapanese && m_engine && !m_engine->hasEnglishVoice();
    m_view.setTapeHint(englishMissing ? missingEnglishVoiceHint() : QString());
}

void VoiceTape::setEnglishAfterJapanese(bool on)
{
    if (on == m_englishAfterJapanese)
        return;
    m_englishAfterJapanese = on;
    showHint();
    prepareAround();
}

// Needs m_table already loaded, as the English texts are built from it. A refused file does not
// stop the load; its message goes into m_englishNote, and two refusals are joined by a line break.
void VoiceTape::loadEnglish(const QString &folder, const QString &routeText)
{
    m_englishNote.clear();
    board::EnglishTexts given;
    QString error;
    if (board::readEnglishAnnouncementFile(board::englishAnnouncementFilePath(folder, routeText), given, error)
        == board::EnglishRead::Refused)
        m_englishNote = error;
    board::StopNameTable names;
    if (board::readStopNamesFile(board::stopNamesFilePath(folder, routeText), names, error)
        == board::StopNamesRead::Refused)
        m_englishNote = m_englishNote.isEmpty() ? error : m_englishNote + u'\n' + error;
    m_english = board::englishAnnouncements(m_table, &names, given);
}

// Record i has its English text at index i - 1. An empty result means nothing is to be said in
// English, which callers test for.
QString VoiceTape::englishSpeechOf(std::int32_t i) const
{
    if (!m_englishAfterJapanese || !m_engine || !m_engine->hasEnglishVoice() || i < 1 || i > m_english.size())
        return {};
    return englishSpeech(m_english[i - 1]);
}

void VoiceTape::loadAnnouncements(const QString &folder, const QString &routeText)
{
    if (tapeOff())
        return;
    m_lastLoad = board::readAnnouncementFile(board::announcementFilePath(folder, routeText), m_table);
    if (m_lastLoad != board::AnnouncementLoad::Loaded) {
        // Silent: the reset goes on, the tape waits for a file it can read.
        m_view.setTapeFrameEnabled(false);
        return;
    }
    if (m_voiceAvailable) {
        m_view.setTapeFrameEnabled(true);
        m_view.setTapeButtonsEnabled(true);
    }
    // Before the first record, so the next TapeNext() speaks record 1.
    m_position = 0;
    loadEnglish(folder, routeText);
    prepareAround();
}

// Flags 1, 2 and 3 select boxes 4, 5 and 6; any other flag gives -1, which playAndSpeak() takes as
// no sound.
int VoiceTape::flagSoundBox(std::int16_t soundFlag)
{
    return soundFlag >= 1 && soundFlag <= 3 ? 3 + soundFlag : -1;
}

// The order is the ranking: first the current record's English, then the neighbours from near to
// far, each followed by its English. At position 2 of 3 that is English 2, text 3, English 3, text
// 1, English 1.
void VoiceTape::prepareAround()
{
    if (!m_engine || !m_preparesAhead)
        return;
    QStringList texts;
    // The English of the record being spoken is wanted first: it follows in a few seconds.
    const auto add = [&texts](const QString &text) {
        if (!text.isEmpty())
            texts.append(text);
    };
    add(englishSpeechOf(m_position));
    for (const std::int32_t i : recordsNearest(m_position, m_table.TapeCount(), m_table.TapeCount())) {
        texts.append(m_table.record(i).Text);
        add(englishSpeechOf(i));
    }
    m_engine->prepare(texts);
}

// Stops the engine even when there is no such record, so earlier speech never runs on after a
// move. The English is queued only once the first text is known not to have failed.
void VoiceTape::SpeakRecord(std::int32_t i)
{
    if (!m_engine)
        return;
    m_engine->stop();
    // A position left beyond the table by a failed load has nothing to say.
    if (!m_table.contains(i))
        return;
    m_engine->speak(m_table.record(i).Text);
    if (m_engine->status() == SpeechEngine::kStatusFailed) {
        m_engine->stop();
        return;
    }
    if (const QString english = englishSpeechOf(i); !english.isEmpty())
        m_engine->speakAfter(english);
}

void VoiceTape::playAndSpeak(int soundBox, const QString &channel)
{
    // Whatever fails here ends the sound and the speech, never the step that follows.
    try {
        // Comes before the sound, which may hold this call until it has ended; the engine can
        // start preparing meanwhile.
        prepareAround();
        if (soundBox >= 0)
            m_view.playSound(m_options.soundPath(soundBox), channel, m_options.preAnnouncementSynchronous(), 0);
        SpeakRecord(m_position);
    } catch (...) {
    }
}

// At the end of the tape the position stays on the last record: of 5 records, 5 becomes 6 and is
// set back to 5. Nothing is played or spoken then, but the record's AdvanceFlag is still acted on.
void VoiceTape::TapeNext()
{
    ++m_position;
    if (m_position > m_table.TapeCount()) {
        m_position = m_table.TapeCount();
    } else {
        const int box = m_options.preAnnouncementAlways() ? kAlwaysSoundBox
                                                          : flagSoundBox(m_table.record(m_position).SoundFlag);
        playAndSpeak(box, kForwardChannel);
    }
    if (m_table.record(m_position).AdvanceFlag == 1)
        m_view.pressDataStep(1);
}

// Moves without playing, speaking or pressing a data step. 0 is allowed and means before the first
// record.
void VoiceTape::setTapePosition(std::int32_t position)
{
    m_position = std::clamp(position, std::int32_t(0), m_table.TapeCount());
    prepareAround();
}

// Mirrors TapeNext() at the other end: from 1 the position falls to 0 and is set back to 1 in
// silence, with the AdvanceFlag still acted on.
void VoiceTape::TapeBack()
{
    --m_position;
    if (m_position < 1) {
        m_position = 1;
    } else {
        // The always-play choice belongs to the forward button alone.
        playAndSpeak(flagSoundBox(m_table.record(m_position).SoundFlag), kBackChannel);
    }
    if (m_table.record(m_position).AdvanceFlag == 1)
        m_view.pressDataStep(0);
}

void VoiceTape::StopSpeaking()
{
    if (m_engine)
        m_engine->stop();
}

void VoiceTape::ShowVoiceSettings()
{
    if (m_engine)
        m_view.showVoiceSettings(QStringLiteral("音声の調節"));
}

// Later calls find no engine and skip speech and preparation, while the tape can still be moved.
void VoiceTape::ReleaseVoice()
{
    m_engine.reset();
}

} // namespace yoruka::sound
