#pragma once
// Short chimes made from decaying bell tones, for the sample route's
// pre-announcement sounds.
#include <QString>

#include <vector>

namespace yoruka::sound {

struct ChimeNote
{
    double startSeconds;
    double hz;
};

// Mono samples in -1..1 at `rate`: each note a bell tone (a fundamental with
// two softer partials) fading over `ringSeconds`.
std::vector<float> renderChime(const std::vector<ChimeNote> &notes, double ringSeconds, int rate);

// The two sample chimes: a falling two-tone and a rising three-tone.
std::vector<ChimeNote> twoToneChime();
std::vector<ChimeNote> threeToneChime();

// 16-bit PCM WAV; false when it could not be written.
bool writeChimeWav(const QString &path, const std::vector<float> &samples, int rate, QString *error = nullptr);

} // namespace yoruka::sound
