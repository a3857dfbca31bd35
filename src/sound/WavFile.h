#pragma once
// WAV files of every encoding libsndfile reads (PCM 8/16/24/32 bit, float,
// ADPCM, u-law, A-law, ...), decoded whole into memory when opened.
#include "sound/PcmClip.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace yoruka::sound {

// Longer recordings are refused: they would be held in memory whole.
inline constexpr int kMaxWavSeconds = 10 * 60;

// Nothing when the file is not a readable WAV file.
std::optional<DecodedAudio> readWavFile(const QString &path);
// The same for a whole WAV file held in memory.
std::optional<DecodedAudio> readWavBytes(const QByteArray &bytes);
// The same from a file open for reading at its start.
std::optional<DecodedAudio> readWavFile(QFile &file);

} // namespace yoruka::sound
