#include "sound/WavFile.h"

#include "board/MatchedFile.h"

#include <QFile>

#include "sound/LazyLibrary.h"

#include <cmath>
#include <memory>

namespace yoruka::sound {
namespace {

struct SndFileCloser {
    void operator()(SNDFILE *file) const { sndFile()->sf_close(file); }
};

bool isWaveContainer(int format)
{
    const int type = format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX || type == SF_FORMAT_RF64;
}

}  // namespace

std::optional<DecodedAudio> readWavFile(const QString &path)
{
    QFile file;
    if (!board::openRegularFile(path, file).ok())
        return std::nullopt;
    return readWavFile(file);
}

std::optional<DecodedAudio> readWavFile(QFile &source)
{
    // libsndfile is opened here, when the first WAV file plays.
    const SndFileApi *sf = sndFile();
    if (!sf)
        return std::nullopt;
    SF_INFO info{};
    // The descriptor stays the QFile's to close.
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf->sf_open_fd(source.handle(), SFM_READ, &info, SF_FALSE));
    if (!file || !isWaveContainer(info.format) || info.channels <= 0 || info.channels > 64
        || info.samplerate <= 0 || info.samplerate > 1'000'000)
        return std::nullopt;

    DecodedAudio audio;
    audio.sampleRate = info.samplerate;
    audio.channels = info.channels;
    const sf_count_t maxFrames = sf_count_t(kMaxWavSeconds) * info.samplerate;
    if (info.frames > maxFrames)
        return std::nullopt;
    constexpr sf_count_t kChunkFrames = 4096;
    std::vector<float> chunk(std::size_t(kChunkFrames * info.channels));
    sf_count_t total = 0;
    for (;;) {
        const sf_count_t got = sf->sf_readf_float(file.get(), chunk.data(), kChunkFrames);
        if (got <= 0)
            break;
        total += got;
        if (total > maxFrames)
            return std::nullopt;
        audio.samples.insert(audio.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    if (sf->sf_error(file.get()) != SF_ERR_NO_ERROR)
        return std::nullopt;
    // Float files may carry anything; keep the mixer's arithmetic finite.
    for (float &s : audio.samples) {
        if (!std::isfinite(s))
            s = 0.0f;
    }
    return audio;
}

}  // namespace yoruka::sound
