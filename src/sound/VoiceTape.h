#pragma once
// The voice tape of the control panel: the route's announcement table, the
// tape position, and the four buttons "送り", "戻し", "■" and "調整" with their
// pre-announcement sounds and their link to the fare display. Plain logic: the
// control panel is reached through TapeView, the synthesizer through
// SpeechEngine, the options through board::OptionSource.
#include "board/AnnouncementFile.h"
#include "board/EnglishAnnouncements.h"
#include "board/OptionSource.h"
#include "sound/SpeechEngine.h"

#include <QString>

#include <functional>
#include <memory>

namespace yoruka::sound {

// The controls of the frame grpTape and what the tape does outside it.
class TapeView
{
public:
    virtual ~TapeView() = default;
    virtual void setTapeFrameEnabled(bool enabled) = 0; // grpTape
    virtual void setTapeCaption(const QString &caption) = 0;
    // What the frame tells when pointed at: how to get the missing voice, or nothing.
    virtual void setTapeHint(const QString &hint) = 0;
    virtual void setTapeButtonsEnabled(bool enabled) = 0; // cmdTapeNext, cmdTapeBack, cmdTapeStop, cmdTapeSet
    virtual void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) = 0;
    // A step button's click: 0 "データ戻し", 1 "データ送り".
    virtual void pressDataStep(int index) = 0;
    // The synthesizer's voice adjustment dialog, owned by the control panel.
    virtual void showVoiceSettings(const QString &title) = 0;
};

class VoiceTape
{
public:
    // Makes the speech engine; null when none can be had.
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

    // `osName` is the operating system's name (GetOsInfo).
    VoiceTape(TapeView &view, const board::OptionSource &options, EngineFactory createEngine, QString osName);
    ~VoiceTape();

    void InitVoice();
    // The frame's hint while no voice can be had: where the voice comes from.
    static QString missingVoiceHint();
    // `folder` already ends in its separator (or is empty); `routeText` the route number.
    void loadAnnouncements(const QString &folder, const QString &routeText);
    void TapeNext();
    void TapeBack();
    // Puts the tape at record `position` (0: before the first) without
    // speaking, as a tape wound there by hand; kept within 0..TapeCount.
    void setTapePosition(std::int32_t position);
    void SpeakRecord(std::int32_t i);
    void StopSpeaking();
    void ShowVoiceSettings();
    void ReleaseVoice();

    bool VoiceAvailable() const { return m_voiceAvailable; }
    std::int32_t TapeCount() const { return m_table.TapeCount(); }
    std::int32_t TapePosition() const { return m_position; }
    const board::AnnouncementTable &table() const { return m_table; }
    SpeechEngine *engine() const { return m_engine.get(); }
    // Outcome of the last load, for tools and tests (the panel never shows it).
    board::AnnouncementLoad lastLoad() const { return m_lastLoad; }
    // Off: the engine is never asked to make records ready ahead of their
    // turn, so a program that draws the panel but never speaks (the tools)
    // starts no synthesis at all. On by default.
    void setPreparesAhead(bool on) { m_preparesAhead = on; }

    // On: each record's English announcement (board::englishAnnouncements,
    // from "<route>tp.en.csv" and "<route>.names.csv" beside the announcement
    // file) is spoken after its Japanese one, made while the Japanese plays.
    // Off by default. Without an English voice the English is left out and
    // the frame's hint says what to install.
    void setEnglishAfterJapanese(bool on);
    bool englishAfterJapanese() const { return m_englishAfterJapanese; }
    // The English text of each record of the table loaded, record 1 first.
    const QStringList &englishTexts() const { return m_english; }
    // Why the route's English file or names file could not be used, or nothing.
    const QString &englishNote() const { return m_englishNote; }
    static QString missingEnglishVoiceHint();

private:
    bool tapeOff() const;
    // Pre-announcement sound box for a record's flag: 4..6, or -1 for none.
    static int flagSoundBox(std::int16_t soundFlag);
    void playAndSpeak(int soundBox, const QString &channel);
    // Tells the engine which records come next, nearest to the tape position first.
    void prepareAround();
    void loadEnglish(const QString &folder, const QString &routeText);
    // The English announcement of record i, marked for the engine; empty when it has none or it is off.
    QString englishSpeechOf(std::int32_t i) const;
    void showHint();

    TapeView &m_view;
    const board::OptionSource &m_options;
    EngineFactory m_createEngine;
    QString m_osName;
    std::unique_ptr<SpeechEngine> m_engine;
    bool m_voiceAvailable = false;
    board::AnnouncementTable m_table;
    std::int32_t m_position = 0;
    board::AnnouncementLoad m_lastLoad = board::AnnouncementLoad::NotFound;
    bool m_preparesAhead = true;
    bool m_englishAfterJapanese = false;
    QStringList m_english;
    QString m_englishNote;
};

// Records in the order they are likely to be spoken from `position`: the
// next one, the previous one, then outwards, at most `limit` of them.
std::vector<std::int32_t> recordsNearest(std::int32_t position, std::int32_t count, std::int32_t limit);

} // namespace yoruka::sound
