/*
 * Turns Japanese text into samples by running open_jtalk once for each short piece of it, and
 * keeps the user's voice settings in an INI file. Text goes through speechParts when it is to be
 * made in stages, then synthesizePart cuts a part into pieces of one input line, runs them in
 * order, joins the samples and trims the quiet at the two ends. synthesizeSpeech takes the same
 * path with the whole text as its only part. Settings are clamped on loading, on saving and again
 * before a run, so open_jtalk gets finite numbers within range. No state is kept between calls.
 */
#include "sound/OpenJTalk.h"

#include "files/FileWrite.h"
#include "files/MatchedFile.h"
#include "sound/ChildProcess.h"
#include "sound/PcmClip.h"
#include "sound/Resampler.h"
#include "sound/SpeechSettingsFile.h"
#include "sound/SpeechWav.h"
#include "sound/WavFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace yoruka::sound {
namespace {

constexpr int kPieceBytes = 600;                  // open_jtalk reads one line of under 1024 bytes
constexpr std::chrono::seconds kPieceTimeout{60}; // a piece takes well under a second

// A variable that is set but empty counts as unset and gives the fallback.
QString fromEnvironment(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

// An empty path is refused first, so an unset voice file simply falls back in synthesizePart.
// Folders and FIFOs are refused as well.
bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

QString settingsFile()
{
    return userSpeechSettingsPath();
}

// Far more than the four values take: a larger file is none of ours.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// QSettings opens a file by its name and would wait for ever on a FIFO put
// there: it reads a private copy of the regular file instead. Empty when
// there is no such file.
QString copyOfSettingsFile(const QString &path, QTemporaryFile &copy)
{
    QFile file;
    if (!files::openRegularFile(path, file).ok() || file.size() > kMaxSettingsBytes)
        return {};
    const QByteArray bytes = file.read(file.size());
    // The flush matters: QSettings opens the copy by its name, so bytes still in this object's
    // buffer would be missing from what it reads. The caller owns the copy, whose file is removed
    // with it.
    if (file.error() != QFileDevice::NoError || !copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return {};
    return copy.fileName();
}

int utf8Bytes(const QString &s)
{
    return int(s.toUtf8().size());
}

// The ASCII full stop is left out, so a number such as 3.5 is not cut in two; the full-width one
// does end a sentence.
bool endsSentence(QChar c)
{
    return c == u'。' || c == u'！' || c == u'？' || c == u'!' || c == u'?' || c == u'．';
}

bool isPause(QChar c)
{
    return c == u'、' || c == u'，' || c == u',' || c == u' ' || c == u'　';
}

// What may follow a sentence end and still belongs to its sentence.
bool closesSentence(QChar c)
{
    return endsSentence(c) || c == u'」' || c == u'』' || c == u'）' || c == u')' || c == u'】' || c == u'〕';
}

// Where a long first sentence may be cut: its clause pauses, not the blanks
// or the ASCII commas that part the items of a list.
bool isClausePause(QChar c)
{
    return c == u'、' || c == u'，';
}

// Hiragana, full-width katakana, the long vowel mark and half-width katakana, in that order.
bool isKana(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || (u >= 0xFF66 && u <= 0xFF9D);
}

// The quiet a part keeps before and after its voice. At a joint the two add up
// to 550 ms; Open JTalk's own pauses at 。 and 、 last 470 to 580 ms.
constexpr int kOuterLeadMs = 30;
constexpr int kOuterTailMs = 250;
constexpr int kJointLeadMs = 250;
constexpr int kJointTailMs = 300;

// The first sentence cut after its first clause pause, when it is long and
// there is speech on both sides of the pause; else as it is.
std::vector<QString> cutLongFirst(const QString &sentence)
{
    // A weight of exactly 12 is still left whole; cutting begins at 13.
    if (speechWeight(sentence) <= kLongFirstSentence)
        return {sentence};
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (!isClausePause(sentence[i]))
            continue;
        qsizetype cut = i + 1;
        // Blanks and punctuation after the pause go with the head, so the rest begins with
        // something to say.
        while (cut < sentence.size() && speechWeight(sentence.mid(cut, 1)) == 0)
            ++cut;
        const QString head = sentence.left(cut);
        const QString rest = sentence.mid(cut);
        // A pause with no speech before it, such as one that opens the text, is passed over and
        // the next one tried.
        if (speechWeight(head) > 0 && speechWeight(rest) > 0)
            return {head, rest};
    }
    return {sentence};
}

// Cuts a sentence longer than maxBytes after its last pause that fits, else
// at the last whole character that fits.
void splitLong(QString sentence, int maxBytes, std::vector<QString> &out)
{
    while (utf8Bytes(sentence) > maxBytes) {
        qsizetype fit = 0;
        int bytes = 0;
        qsizetype lastPause = -1;
        while (fit < sentence.size()) {
            // A surrogate pair is measured and taken as one character, so the cut does not fall
            // between its halves.
            const qsizetype width = sentence[fit].isHighSurrogate() && fit + 1 < sentence.size() ? 2 : 1;
            const int b = utf8Bytes(sentence.mid(fit, width));
            if (bytes + b > maxBytes)
                break;
            bytes += b;
            fit += width;
            if (isPause(sentence[fit - 1]))
                lastPause = fit;
        }
        // The pause stays with the piece it ends. Without a pause the cut is at the limit: at 600
        // bytes that is 200 kana of 3 bytes each. The minimum of 1 keeps the loop moving when not
        // even the first character fits.
        const qsizetype cut = lastPause > 0 ? lastPause : std::max<qsizetype>(fit, 1);
        out.push_back(sentence.left(cut));
        sentence = sentence.mid(cut);
    }
    if (!sentence.trimmed().isEmpty())
        out.push_back(sentence);
}

// Speaks one piece and returns the WAV bytes as they came. The voice is passed apart from the
// setup because the user's own file may stand in for setup.voice.
std::optional<std::string> runOnce(const QString &piece, const SpeechSettings &settings, const QString &voice,
                                   const OpenJTalkSetup &setup, const std::atomic<bool> *cancel)
{
    const auto path = [](const QString &p) { return QFile::encodeName(p).toStdString(); };
    // QString::number ignores the locale, so the decimal sign is a point everywhere: 1.25 becomes
    // "1.250".
    const auto number = [](double v) { return QString::number(v, 'f', 3).toStdString(); };
    const std::vector<std::string> arguments{"-x",  path(setup.dictionary),
                                             "-m",  path(voice),
                                             "-ow", "/dev/stdout",
                                             "-r",  number(settings.speed),
                                             "-fm", number(settings.halfTones),
                                             "-g",  number(settings.volumeDb)};
    ChildLimits limits;
    limits.timeout = kPieceTimeout;
    // Enough for the longest speech kept, with room for the header.
    limits.maxOutputBytes = std::size_t(kMaxSpeechSeconds) * 192'000 * 2 + 4096;
    limits.cancel = cancel;
    // The line end closes the single line open_jtalk reads; speechPieces has already turned those
    // inside the text into blanks.
    ChildResult run = runChild(path(setup.program), arguments, (piece + u'\n').toStdString(), limits);
    if (!run.succeeded())
        return std::nullopt;
    return std::move(run.output);
}

} // namespace

void trimQuiet(SpeechPcm &pcm, int leadMs, int tailMs)
{
    auto &v = pcm.samples;
    // Exactly 655 is still quiet, 656 is voice. Widening to int gives -32768 a positive magnitude.
    const auto loud = [](std::int16_t x) { return std::abs(int(x)) > kVoicedLevel; };
    const auto first = std::find_if(v.begin(), v.end(), loud);
    if (first == v.end()) {
        v.clear();
        return;
    }
    // base() of the reverse iterator points one past the last loud sample, so it serves directly
    // as an exclusive end.
    const auto last = std::find_if(v.rbegin(), v.rend(), loud).base();
    const auto lead = std::size_t(pcm.sampleRate) * std::size_t(std::max(leadMs, 0)) / 1000;
    const auto tail = std::size_t(pcm.sampleRate) * std::size_t(std::max(tailMs, 0)) / 1000;
    // At 48000 Hz a lead of 30 ms is 1440 samples: a voice starting at sample 5000 is cut to begin
    // at 3560, one starting at 1000 keeps everything before it. The comparison comes first because
    // the unsigned subtraction would wrap. Quiet is only ever removed, never added.
    const std::size_t begin = std::size_t(first - v.begin()) > lead ? std::size_t(first - v.begin()) - lead : 0;
    const std::size_t end = std::min(v.size(), std::size_t(last - v.begin()) + tail);
    v = std::vector<std::int16_t>(v.begin() + std::ptrdiff_t(begin), v.begin() + std::ptrdiff_t(end));
    // A short fade-in, so the cut makes no click.
    const std::size_t fade = std::min(v.size(), std::size_t(pcm.sampleRate) * 5 / 1000);
    // 5 ms is 240 samples at 48000 Hz, rising from zero. With a longer lead left in place the fade
    // lies wholly within the quiet and does not touch the voice.
    for (std::size_t i = 0; i < fade; ++i)
        v[i] = std::int16_t(std::lround(double(v[i]) * double(i) / double(fade)));
}

std::optional<OpenJTalkSetup> OpenJTalkSearch::setup() const
{
    if (!missing.empty())
        return std::nullopt;
    return places;
}

const char *openJTalkPackage(OpenJTalkPart part)
{
    switch (part) {
    case OpenJTalkPart::Program:
        return "open-jtalk";
    case OpenJTalkPart::Dictionary:
        return "open-jtalk-mecab-naist-jdic";
    case OpenJTalkPart::Voice:
        return "hts-voice-nitech-jp-atr503-m001";
    }
    return "";
}

OpenJTalkSearch inspectOpenJTalk(const QString &program, const QString &dictionary, const QString &voice)
{
    OpenJTalkSearch search{{program, dictionary, voice}, {}};
    const QFileInfo exe(program);
    // isFile is asked too, because a folder can also carry the executable bit.
    if (program.isEmpty() || !exe.isFile() || !exe.isExecutable())
        search.missing.push_back(OpenJTalkPart::Program);
    if (dictionary.isEmpty() || !QFileInfo(dictionary).isDir())
        search.missing.push_back(OpenJTalkPart::Dictionary);
    if (!isRegularFile(voice))
        search.missing.push_back(OpenJTalkPart::Voice);
    // The places are returned even when parts are missing, so a caller can tell where each was
    // looked for.
    return search;
}

OpenJTalkSearch searchOpenJTalk()
{
    return inspectOpenJTalk(QStandardPaths::findExecutable(QStringLiteral("open_jtalk")),
                            fromEnvironment("YORUKA_OPENJTALK_DIC", kDefaultDictionary),
                            fromEnvironment("YORUKA_HTS_VOICE", kDefaultVoice));
}

std::optional<OpenJTalkSetup> checkOpenJTalk(const QString &program, const QString &dictionary, const QString &voice)
{
    return inspectOpenJTalk(program, dictionary, voice).setup();
}

std::optional<OpenJTalkSetup> findOpenJTalk()
{
    return searchOpenJTalk().setup();
}

SpeechSettings SpeechSettings::clamped() const
{
    SpeechSettings s = *this;
    // NaN and infinities give the default, not a bound: a speed of 5 becomes 2.0, an infinite one
    // 1.0. NaN has to go here, since std::clamp would pass it through and saveSpeechSettings,
    // which compares what it reads back, would find it unequal to itself.
    const auto fix = [](double v, double lo, double hi, double fallback) {
        return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
    };
    s.speed = fix(speed, kMinSpeed, kMaxSpeed, 1.0);
    s.halfTones = fix(halfTones, kMinHalfTones, kMaxHalfTones, 0.0);
    s.volumeDb = fix(volumeDb, kMinVolumeDb, kMaxVolumeDb, 0.0);
    return s;
}

SpeechSettings loadSpeechSettings()
{
    SpeechSettings s;
    // Declared before the QSettings that reads it, so the temporary file is removed only after
    // that object is gone.
    QTemporaryFile copy;
    const QString readable = copyOfSettingsFile(settingsFile(), copy);
    if (readable.isEmpty())
        return s;
    const QSettings store(readable, QSettings::IniFormat);
    // A missing key keeps the default. Text that is no number reads as 0, which clamped() then
    // raises to the lowest speed of 0.5.
    s.speed = store.value(QStringLiteral("speech/speed"), s.speed).toDouble();
    s.halfTones = store.value(QStringLiteral("speech/halfTones"), s.halfTones).toDouble();
    s.volumeDb = store.value(QStringLiteral("speech/volumeDb"), s.volumeDb).toDouble();
    s.voiceFile = store.value(QStringLiteral("speech/voiceFile")).toString();
    return s.clamped();
}

// The order is draft, read back, replace: any failure before the last step returns false with the
// user's present settings file untouched.
bool saveSpeechSettings(const SpeechSettings &settings)
{
    const QString path = settingsFile();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // QSettings gives the file's form; the checked writer puts it in place.
    // What it wrote is read back first, as its own write may have been cut short.
    const QTemporaryDir scratch(QFileInfo(path).path() + QStringLiteral("/.speech-XXXXXX"));
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("speech.ini"));
    const SpeechSettings s = settings.clamped();
    {
        QSettings store(draft, QSettings::IniFormat);
        store.setValue(QStringLiteral("speech/speed"), s.speed);
        store.setValue(QStringLiteral("speech/halfTones"), s.halfTones);
        store.setValue(QStringLiteral("speech/volumeDb"), s.volumeDb);
        store.setValue(QStringLiteral("speech/voiceFile"), s.voiceFile);
        // setValue may only change memory; sync writes the draft out, so the status means
        // something only after it.
        store.sync();
        if (store.status() != QSettings::NoError)
            return false;
    }
    const QSettings check(draft, QSettings::IniFormat);
    // The comparison is exact on purpose: a value that does not come back just as it was set
    // refuses the save.
    if (check.value(QStringLiteral("speech/speed")).toDouble() != s.speed
        || check.value(QStringLiteral("speech/halfTones")).toDouble() != s.halfTones
        || check.value(QStringLiteral("speech/volumeDb")).toDouble() != s.volumeDb
        || check.value(QStringLiteral("speech/voiceFile")).toString() != s.voiceFile)
        return false;
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    QString error;
    return files::writeFileAtomically(path, written.readAll(), error);
}

// Sentences are packed greedily: with a limit of 600, a piece of 400 bytes takes a sentence of
// 150, but a further one of 100 would make 650, so it starts the next piece. Blank pieces at the
// ends of this packing are dropped, so the pieces need not add up to the text, unlike speechParts.
std::vector<QString> speechPieces(const QString &text, int maxBytes)
{
    QString flat = text;
    for (QChar &c : flat) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    std::vector<QString> sentences;
    QString current;
    for (const QChar c : flat) {
        current += c;
        if (endsSentence(c)) {
            sentences.push_back(current);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        sentences.push_back(current);

    std::vector<QString> pieces;
    QString piece;
    for (const QString &sentence : sentences) {
        if (utf8Bytes(piece) + utf8Bytes(sentence) <= maxBytes) {
            piece += sentence;
            continue;
        }
        if (!piece.trimmed().isEmpty())
            pieces.push_back(piece);
        piece.clear();
        if (utf8Bytes(sentence) <= maxBytes) {
            piece = sentence;
        } else {
            // The piece before was pushed above, so the order holds. The last cut is not filled up
            // with the next sentence, which starts a piece of its own.
            splitLong(sentence, maxBytes, pieces);
        }
    }
    if (!piece.trimmed().isEmpty())
        pieces.push_back(piece);
    return pieces;
}

int speechWeight(const QString &text)
{
    int weight = 0;
    for (const QChar c : text) {
        // Skipping the low surrogate counts a character outside the basic plane once, through its
        // high half. For example 今日は、 weighs 2 + 2 + 1 + 0 = 5.
        if (c.isSpace() || c.isPunct() || c.isLowSurrogate())
            continue;
        weight += isKana(c) ? 1 : 2;
    }
    return weight;
}

std::vector<QString> speechParts(const QString &text)
{
    std::vector<QString> sentences;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        current += text[i];
        if (!endsSentence(text[i]))
            continue;
        // Keeps runs such as ！？ and a closing bracket, as in 「はい。」, with the sentence they end.
        while (i + 1 < text.size() && closesSentence(text[i + 1]))
            current += text[++i];
        sentences.push_back(current);
        current.clear();
    }
    if (!current.isEmpty())
        sentences.push_back(current);

    // Sentences with nothing to say go with the one before (or, at the start, the one after).
    std::vector<QString> said;
    QString leading;
    for (const QString &sentence : sentences) {
        if (speechWeight(sentence) == 0) {
            if (said.empty())
                leading += sentence;
            else
                said.back() += sentence;
        } else {
            said.push_back(leading + sentence);
            leading.clear();
        }
    }
    if (said.empty())
        return {};

    std::vector<QString> parts;
    std::vector<QString> first = cutLongFirst(said.front());
    parts.push_back(first.front());
    said.erase(said.begin());
    // The rest of a cut first sentence goes back to the front as a sentence of its own, to be
    // grouped with those that follow.
    if (first.size() > 1)
        said.insert(said.begin(), first.back());

    // From here on this is the weight of all finished parts. A first part of 5 counts as 12, so
    // the second may weigh up to 48; if it weighs 40, the third may weigh up to 4 * 52 = 208.
    int before = std::max(speechWeight(parts.front()), kLongFirstSentence);
    QString part;
    int weight = 0;
    for (const QString &sentence : said) {
        const int w = speechWeight(sentence);
        // The limit is tested only once the part holds something, so a single sentence above it
        // becomes a part whole and no empty part is pushed.
        if (!part.isEmpty() && weight + w > kPartGrowth * before) {
            parts.push_back(part);
            before += weight;
            part.clear();
            weight = 0;
        }
        part += sentence;
        weight += w;
    }
    if (!part.isEmpty())
        parts.push_back(part);
    return parts;
}

void trimForPlace(SpeechPcm &pcm, PartPlace place)
{
    const bool opens = place == PartPlace::Only || place == PartPlace::First;
    const bool closes = place == PartPlace::Only || place == PartPlace::Last;
    // A First part keeps up to 300 ms at its end and the part after it up to 250 ms at its start,
    // which makes the joint.
    trimQuiet(pcm, opens ? kOuterLeadMs : kJointLeadMs, closes ? kOuterTailMs : kJointTailMs);
}

PartPlace partPlace(std::size_t index, std::size_t count)
{
    // A count of 0 is treated like a single part.
    if (count <= 1)
        return PartPlace::Only;
    if (index == 0)
        return PartPlace::First;
    return index + 1 >= count ? PartPlace::Last : PartPlace::Middle;
}

std::optional<SpeechPcm> synthesizePart(const QString &part, PartPlace place, const SpeechSettings &settings,
                                        const OpenJTalkSetup &setup, int sampleRate, std::size_t maxSamples,
                                        const std::atomic<bool> *cancel)
{
    if (sampleRate <= 0)
        return std::nullopt;
    const SpeechSettings s = settings.clamped();
    // A voice file of the user's that has gone missing falls back to the installed one.
    const QString voice = isRegularFile(s.voiceFile) ? s.voiceFile : setup.voice;
    SpeechPcm pcm;
    pcm.sampleRate = sampleRate;
    for (const QString &piece : speechPieces(part, kPieceBytes)) {
        // The cap is reached: the rest would be thrown away, so it is not made.
        if (pcm.samples.size() >= maxSamples)
            break;
        // One failed piece fails the whole part; the samples made so far are dropped, so no speech
        // with a gap is returned.
        const std::optional<std::string> wav = runOnce(piece, s, voice, setup, cancel);
        if (!wav)
            return std::nullopt;
        // The last argument is the room left: with 100 samples allowed and 70 made, 30 are asked
        // for.
        const std::optional<SpeechPcm> made = speechFromWav(*wav, sampleRate, maxSamples - pcm.samples.size());
        if (!made)
            return std::nullopt;
        pcm.samples.insert(pcm.samples.end(), made->samples.begin(), made->samples.end());
        // The flag may be set just after the child has ended well; without this test a cancelled
        // part could still be returned as finished.
        if (cancel && cancel->load())
            return std::nullopt;
    }
    // Trimming waits until all pieces are joined, so the pauses between them stay as open_jtalk
    // made them. A part with nothing to say ends here with no samples, which is a success and not
    // a failure.
    trimForPlace(pcm, place);
    return pcm;
}

std::optional<SpeechPcm> synthesizeSpeech(const QString &text, const SpeechSettings &settings,
                                          const OpenJTalkSetup &setup, int sampleRate, const std::atomic<bool> *cancel)
{
    // At 48000 Hz the cap is 600 * 48000 = 28800000 samples. A negative rate is raised to 0 so
    // that it does not become a huge unsigned number; synthesizePart then refuses the rate itself.
    return synthesizePart(text, PartPlace::Only, settings, setup, sampleRate,
                          std::size_t(kMaxSpeechSeconds) * std::size_t(std::max(sampleRate, 0)), cancel);
}

} // namespace yoruka::sound
