#pragma once
// What a filmed trip needs of the voice tape, and where the voice comes from.
// A press of "送り" plays the record's pre-announcement sound, speaks the
// record on the speech channel and, when its advance flag says so, presses
// "データ送り" itself, as a driver's press does on the control panel: the trip
// then leaves a stop by that press, and speaks a record that does not step
// (a notice) at the stop it has come to.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace yoruka::board {
class FareBoard;
class OptionSource;
} // namespace yoruka::board
namespace yoruka::sound {
class SoundPlayer;
struct SpeechSettings;
} // namespace yoruka::sound

namespace yoruka::video {

// The spoken form of an announcement text, made at once (the trip's clock
// stands still meanwhile): mono 16-bit samples at sound::kSpeechSampleRate;
// empty when there is nothing to say or no voice.
class SpeechSource
{
public:
    virtual ~SpeechSource() = default;
    virtual std::vector<std::int16_t> speak(const QString &text) = 0;
    // True when texts marked for the English voice (sound::englishSpeech) are said.
    virtual bool hasEnglishVoice() const { return false; }
    // The texts the trip will speak, in their order (a text once per time it
    // will be spoken), named before the first is: a source may make them
    // ready in the background.
    virtual void prepare(const QStringList &) {}
};

// What a tape press reaches outside the tape. All must outlive the tape.
struct TapeTargets
{
    sound::SoundPlayer &sound;
    board::FareBoard &board;
    const board::OptionSource &options;
};

class TripTape
{
public:
    virtual ~TripTape() = default;
    // Reads the route's announcement data, as the reset does (`folder` ends
    // in its separator or is empty). False with a reason when the tape stays
    // silent; the trip goes on without it.
    virtual bool load(const QString &folder, const QString &routeText, QString &reason) = 0;
    // Each announcement also in English after the Japanese (before load).
    // False with a note when there is no English voice: the trip speaks Japanese only.
    virtual bool setEnglishAfterJapanese(bool on, QString &note) = 0;
    // What the record after the tape position does when "送り" speaks it.
    enum class NextRecord { None, Notice, Step };
    virtual NextRecord nextRecord() const = 0;
    // The button "送り".
    virtual void TapeNext() = 0;
    // True while what the last press said is still to be heard.
    virtual bool speaking() const = 0;
    // Names to the voice what a trip of `stops` stops from here will speak.
    virtual void prepareTrip(int stops) = 0;
};

// The tape this build has for trips, speaking with `speech` (null: the
// build's own voice with `voice`, if it has one; `note` then says when it has none).
std::unique_ptr<TripTape> makeTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech,
                                       const sound::SpeechSettings &voice, QString &note);

} // namespace yoruka::video
