#pragma once
// Speech said by two voices in turn: an English announcement, its English
// stretches by the English voice and the stop names in braces by the Japanese
// one (board::speechSegments), put one after the other at one sample rate.
//
// The engines take such a text marked as English (englishSpeech), so that it
// is never taken for a Japanese text and is kept apart from one in their caches.
#include "sound/OpenJTalk.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace yoruka::sound {

// The text marked for the English voice; an empty text stays empty.
QString englishSpeech(const QString &text);
bool isEnglishSpeech(const QString &speech);
// The English text of a marked one.
QString englishSpeechText(const QString &speech);

// One voice: a stretch of text into samples at any rate, nothing on failure or cancel.
using SegmentVoice = std::function<std::optional<SpeechPcm>(const QString &text, const std::atomic<bool> *cancel)>;

struct SegmentVoices
{
    SegmentVoice english;
    SegmentVoice japanese;
};

// The parts an English text is synthesized in, so that its first sentence is
// heard while the rest is made: each sentence (ended by . ! or ? and a blank,
// outside braces); together they are the text.
std::vector<QString> englishParts(const QString &text);

// Quiet kept at a joint of two voices inside a sentence.
inline constexpr int kSegmentLeadMs = 20;
inline constexpr int kSegmentTailMs = 90;
// Quiet an English announcement opens with: the pause a bus leaves between
// the Japanese announcement and the English one.
inline constexpr int kLanguagePauseMs = 700;
// Quiet added after a sentence that another follows.
inline constexpr int kSentencePauseMs = 250;

// The segments of `text` each said by its voice, brought to `sampleRate`,
// cut to kSegmentLeadMs / kSegmentTailMs at the joints and to `place` at the
// ends, put one after the other, at most `maxSamples`; the opening part (Only,
// First) begins with kLanguagePauseMs of quiet. Nothing when a voice
// fails or `cancel` is set.
std::optional<SpeechPcm> synthesizeSegments(const QString &text, const SegmentVoices &voices, int sampleRate,
                                            PartPlace place, std::size_t maxSamples,
                                            const std::atomic<bool> *cancel = nullptr);

} // namespace yoruka::sound
