/*
 * Renders short chimes as float samples and stores them as a WAV file. A note list, such as one of
 * the two presets, goes to renderChime, which mixes its notes into one mono buffer; writeChimeWav
 * then turns such a buffer into bytes. Both must be given the same rate, or the chime plays at the
 * wrong pitch and speed.
 */
#include "sound/ChimeSynth.h"

#include "files/FileWrite.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace yoruka::sound {

std::vector<float> renderChime(const std::vector<ChimeNote> &notes, double ringSeconds, int rate)
{
    double end = 0;
    for (const ChimeNote &n : notes)
        end = std::max(end, n.startSeconds + ringSeconds);
    // The buffer ends ringSeconds after the latest start: the two-tone chime with a ring of 1 s
    // lasts 0.45 + 1 = 1.45 s. No notes give an empty buffer.
    std::vector<float> out(std::size_t(end * rate), 0.0f);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    for (const ChimeNote &n : notes) {
        const auto first = std::size_t(n.startSeconds * rate);
        for (std::size_t i = first; i < out.size(); ++i) {
            const double t = double(i - first) / rate;
            const double attack = std::min(1.0, t / 0.004); // no click at the strike
            const double decay = std::exp(-5.0 * t / ringSeconds);
            const double tone = std::sin(kTwoPi * n.hz * t) + 0.35 * std::sin(kTwoPi * 2 * n.hz * t) * std::exp(-3 * t)
                                + 0.15 * std::sin(kTwoPi * 3 * n.hz * t) * std::exp(-6 * t);
            out[i] += float(0.3 * attack * decay * tone);
        }
    }
    // One note stays within 0.3 * (1 + 0.35 + 0.15) = 0.45, so two overlapping notes fit, but
    // three can pass 1.
    for (float &v : out)
        v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

std::vector<ChimeNote> twoToneChime()
{
    return {{0.0, 880.0}, {0.45, 698.46}}; // A5, F5
}

std::vector<ChimeNote> threeToneChime()
{
    return {{0.0, 523.25}, {0.22, 659.26}, {0.44, 783.99}}; // C5, E5, G5
}

bool writeChimeWav(const QString &path, const std::vector<float> &samples, int rate, QString *error)
{
    // A plain 16-bit PCM WAV file: the RIFF header, then the samples, little-endian.
    QByteArray bytes;
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&](std::uint16_t v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    bytes.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    put32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(std::uint32_t(rate));
    put32(std::uint32_t(rate) * 2);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(dataBytes);
    for (const float v : samples)
        put16(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));

    QString reason;
    if (files::writeFileAtomically(path, bytes, reason))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, reason);
    return false;
}

} // namespace yoruka::sound
