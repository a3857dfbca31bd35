#pragma once
// Japanese speech from Open JTalk: the open_jtalk program run as a child
// process (an argument list, never a shell), the text on its standard input
// in UTF-8, the WAV it writes read back from its standard output. It reads
// kanji itself, with pitch accent.
//
// synthesizeSpeech() is the whole synthesis in one call and blocks; it may run
// on any thread, and offline renderers call it on their own clock. The tape's
// engine (OpenJTalkEngine) makes a text in the background part by part
// (speechParts, synthesizePart), so that its first sentence is heard early.
#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace yoruka::sound {

// The three files Open JTalk needs.
struct OpenJTalkSetup
{
    QString program;    // open_jtalk
    QString dictionary; // the folder of the compiled dictionary
    QString voice;      // an .htsvoice file
};

// Debian's places for the dictionary and the voice.
inline constexpr const char *kDefaultDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
inline constexpr const char *kDefaultVoice
    = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";

// The three parts, each in a Debian package of its own.
enum class OpenJTalkPart { Program, Dictionary, Voice };

// What was found where Open JTalk was looked for.
struct OpenJTalkSearch
{
    OpenJTalkSetup places;              // where each part was looked for; program empty when not on the PATH
    std::vector<OpenJTalkPart> missing; // in the order program, dictionary, voice

    std::optional<OpenJTalkSetup> setup() const;
};

// The package that holds the part: open-jtalk, open-jtalk-mecab-naist-jdic,
// hts-voice-nitech-jp-atr503-m001 (the last in Debian's contrib section).
const char *openJTalkPackage(OpenJTalkPart part);

// open_jtalk on the PATH, the dictionary from YORUKA_OPENJTALK_DIC and the
// voice from YORUKA_HTS_VOICE, else Debian's places. Only looks whether they
// exist (nothing is loaded or run).
OpenJTalkSearch searchOpenJTalk();
// The same for given places.
OpenJTalkSearch inspectOpenJTalk(const QString &program, const QString &dictionary, const QString &voice);
// The setup when all three are there; nothing when one of them is missing.
std::optional<OpenJTalkSetup> findOpenJTalk();
std::optional<OpenJTalkSetup> checkOpenJTalk(const QString &program, const QString &dictionary, const QString &voice);

// The adjustable voice: open_jtalk's own controls.
struct SpeechSettings
{
    static constexpr double kMinSpeed = 0.5, kMaxSpeed = 2.0;
    static constexpr double kMinHalfTones = -12, kMaxHalfTones = 12;
    static constexpr double kMinVolumeDb = -20, kMaxVolumeDb = 10;

    double speed = 1.0;     // -r: speaking rate, 1 = the voice's own
    double halfTones = 0.0; // -fm: pitch shift in half tones
    double volumeDb = 0.0;  // -g: gain in dB
    QString voiceFile;      // an .htsvoice of the user's; empty = the setup's voice

    bool operator==(const SpeechSettings &) const = default;
    // Values brought into their ranges.
    SpeechSettings clamped() const;
};

// The settings of the user (per-user configuration, not the program's settings file).
SpeechSettings loadSpeechSettings();
// False when they could not be written.
bool saveSpeechSettings(const SpeechSettings &settings);

// Synthesized speech: mono 16-bit samples.
struct SpeechPcm
{
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// A synthesis of more than this is cut off, and what is left of its text is not synthesized.
inline constexpr int kMaxSpeechSeconds = 10 * 60;

// Speaks `text` into samples at `sampleRate` (the voice's own rate is
// converted), in one go: for renderers, which do not wait for the first
// sentence. The quiet lead-in Open JTalk puts before the voice is cut to 30 ms
// and the quiet end to 250 ms, so speech starts when it is played. Line ends
// in the text are read as blanks; a long text is synthesized piece by piece,
// split after sentences. A text with nothing to say gives no samples. Nothing
// when open_jtalk cannot be run, fails or is cancelled: setting *cancel to
// true kills the running process within about 10 ms.
std::optional<SpeechPcm> synthesizeSpeech(const QString &text, const SpeechSettings &settings,
                                          const OpenJTalkSetup &setup, int sampleRate = 48000,
                                          const std::atomic<bool> *cancel = nullptr);

// The parts the tape's engine synthesizes a text in, so that the first is
// heard while the rest is made; together they are the text, character for
// character. The first part is the first sentence (up to 。！？), cut after
// its first pause 、 when it is long: Open JTalk pauses there as long as at a
// sentence end, and a short first part is made in the time the program takes
// to start. Each later part is the following sentences, at most kPartGrowth
// times as much speech as all the parts before it (the first counted as at
// least kLongFirstSentence), so each is made well before those before it have
// been heard. Punctuation or blanks with nothing to say stay with the part
// before them; a text with nothing to say has no parts.
std::vector<QString> speechParts(const QString &text);

// A first sentence longer than this (in speechWeight, about a second and a
// half of speech) is cut after its first pause.
inline constexpr int kLongFirstSentence = 12;
inline constexpr int kPartGrowth = 4;

// About how long a text takes to say: 1 for a kana, 2 for a kanji, digit or
// letter (most have two morae), 0 for punctuation and blanks.
int speechWeight(const QString &text);

// Where a part stands in its text, for the quiet it keeps before and after
// its voice: 30 ms before the first, 250 ms after the last, and at a joint
// 300 + 250 ms, about the pause Open JTalk makes itself at 。 and 、.
enum class PartPlace { Only, First, Middle, Last };

// One part of a text: at most `maxSamples` samples, its quiet trimmed for its
// place; the parts of speechParts, each so made and put one after the other,
// are the speech of the whole text. Nothing on failure or cancel.
std::optional<SpeechPcm> synthesizePart(const QString &part, PartPlace place, const SpeechSettings &settings,
                                        const OpenJTalkSetup &setup, int sampleRate, std::size_t maxSamples,
                                        const std::atomic<bool> *cancel = nullptr);
// The quiet of a part cut for its place, as synthesizePart cuts it.
void trimForPlace(SpeechPcm &pcm, PartPlace place);
// The place of part `index` of `count`.
PartPlace partPlace(std::size_t index, std::size_t count);

// Samples above this (-34 dBFS) count as voice.
inline constexpr int kVoicedLevel = 655;

// Cuts the quiet before the first and after the last voiced sample down to
// `leadMs` and `tailMs`; a synthesis with no voice at all becomes empty.
void trimQuiet(SpeechPcm &pcm, int leadMs = 30, int tailMs = 250);

// The pieces open_jtalk is given, each at most `maxBytes` bytes of UTF-8
// (it reads one line of a limited length).
std::vector<QString> speechPieces(const QString &text, int maxBytes);

} // namespace yoruka::sound
