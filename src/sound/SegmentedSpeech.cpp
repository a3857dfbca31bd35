/*
 * Marks English announcements, splits them into sentences and joins the samples of two voices into
 * one stretch. The mark goes on and comes off as a plain prefix, so a marked text can serve as a
 * cache key of its own. synthesizeSegments() works on one sentence from englishParts() at a time,
 * and its place decides which pauses are added.
 */
#include "sound/SegmentedSpeech.h"

#include "board/EnglishAnnouncements.h"
#include "sound/SpeechWav.h"

namespace yoruka::sound {
namespace {

// A control character no announcement holds, then the language.
const QString kEnglishMark = QStringLiteral("\x1E"
                                            "en\x1F");

} // namespace

QString englishSpeech(const QString &text)
{
    return text.isEmpty() ? QString() : kEnglishMark + text;
}

bool isEnglishSpeech(const QString &speech)
{
    return speech.startsWith(kEnglishMark);
}

QString englishSpeechText(const QString &speech)
{
    return isEnglishSpeech(speech) ? speech.mid(kEnglishMark.size()) : speech;
}

std::vector<QString> englishParts(const QString &text)
{
    std::vector<QString> parts;
    qsizetype start = 0;
    bool inBraces = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'{')
            inBraces = true;
        else if (c == u'}')
            inBraces = false;
        else if (!inBraces && (c == u'.' || c == u'!' || c == u'?') && k + 1 < text.size() && text[k + 1] == u' ') {
            const QString part = text.mid(start, k + 2 - start);
            if (!part.trimmed().isEmpty())
                parts.push_back(part);
            start = k + 2;
        }
    }
    const QString rest = text.mid(start);
    if (!rest.trimmed().isEmpty())
        parts.push_back(rest);
    else if (!parts.empty())
        parts.back() += rest;
    return parts;
}

std::optional<SpeechPcm> synthesizeSegments(const QString &text, const SegmentVoices &voices, int sampleRate,
                                            PartPlace place, std::size_t maxSamples, const std::atomic<bool> *cancel)
{
    SpeechPcm whole;
    whole.sampleRate = sampleRate;
    for (const board::SpeechSegment &segment : board::speechSegments(text)) {
        const SegmentVoice &voice = segment.voice == board::SpeechSegment::Voice::English ? voices.english
                                                                                          : voices.japanese;
        if (!voice)
            return std::nullopt;
        std::optional<SpeechPcm> made = voice(segment.text, cancel);
        if (!made || (cancel && cancel->load()))
            return std::nullopt;
        SpeechPcm pcm = atSampleRate(*made, sampleRate);
        trimQuiet(pcm, kSegmentLeadMs, kSegmentTailMs);
        // The inner minimum keeps the unsigned difference from wrapping.
        const std::size_t room = maxSamples - std::min(maxSamples, whole.samples.size());
        whole.samples.insert(whole.samples.end(), pcm.samples.begin(),
                             pcm.samples.begin() + std::ptrdiff_t(std::min(room, pcm.samples.size())));
        if (whole.samples.size() >= maxSamples)
            break;
    }
    // Trimming comes before the pauses are added, or it could cut them off again. The pauses come
    // on top of maxSamples: at 48000 samples a second, 33600 in front and 12000 behind.
    trimForPlace(whole, place);
    if (place == PartPlace::Only || place == PartPlace::First)
        whole.samples.insert(whole.samples.begin(), std::size_t(sampleRate) * kLanguagePauseMs / 1000, 0);
    // A sentence followed by another ends in the pause a speaker makes there.
    if (place == PartPlace::First || place == PartPlace::Middle)
        whole.samples.resize(whole.samples.size() + std::size_t(sampleRate) * kSentencePauseMs / 1000, 0);
    return whole;
}

} // namespace yoruka::sound
