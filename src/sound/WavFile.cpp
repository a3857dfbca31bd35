/*
 * Decodes WAV data from disk or memory into interleaved float samples through libsndfile. The
 * readers all end in decodeOpened(), which takes over the handle, checks the header, reads in
 * chunks and closes the handle on each way out. sndFile() can give null, so it is tested before
 * decodeOpened() and SndFileCloser use it unchecked. For bytes in memory, MemoryFile supplies the
 * callbacks that libsndfile reads through.
 */
#include "sound/WavFile.h"

#include "files/MatchedFile.h"

#include <QFile>

#include "sound/LazyLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace yoruka::sound {
namespace {

struct SndFileCloser
{
    void operator()(SNDFILE *file) const { sndFile()->sf_close(file); }
};

// The sample encoding is masked out, so integer and float files are both taken, while other
// containers libsndfile can open are refused.
bool isWaveContainer(int format)
{
    const int type = format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX || type == SF_FORMAT_RF64;
}

// Reads the whole of an open file; the checks are the same wherever the bytes come from.
std::optional<DecodedAudio> decodeOpened(SNDFILE *opened, const SF_INFO &info)
{
    const SndFileApi *sf = sndFile();
    std::unique_ptr<SNDFILE, SndFileCloser> file(opened);
    // A failed open arrives here as null; it is refused first, and unique_ptr does not call the
    // closer for it.
    if (!file || !isWaveContainer(info.format) || info.channels <= 0 || info.channels > 64 || info.samplerate <= 0
        || info.samplerate > 1'000'000)
        return std::nullopt;

    DecodedAudio audio;
    audio.sampleRate = info.samplerate;
    audio.channels = info.channels;
    const sf_count_t maxFrames = sf_count_t(kMaxWavSeconds) * info.samplerate;
    // The header's frame count allows an early refusal; the loop counts again, because the frames
    // really read are what fill the memory.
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
        // got counts frames, not floats: 100 stereo frames append 200 values.
        audio.samples.insert(audio.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    // A read of 0 frames can mean the end or an error, and sf_error() tells them apart.
    if (sf->sf_error(file.get()) != SF_ERR_NO_ERROR)
        return std::nullopt;
    // Float files may carry anything; keep the mixer's arithmetic finite.
    for (float &s : audio.samples) {
        if (!std::isfinite(s))
            s = 0.0f;
    }
    return audio;
}

// libsndfile reading from a byte array in memory.
struct MemoryFile
{
    // A reference, so the array must outlive the handle that reads from it.
    const QByteArray &bytes;
    sf_count_t position = 0;

    static sf_count_t length(void *self) { return static_cast<MemoryFile *>(self)->bytes.size(); }
    static sf_count_t seek(sf_count_t offset, int whence, void *self)
    {
        auto &f = *static_cast<MemoryFile *>(self);
        const sf_count_t base = whence == SEEK_CUR ? f.position : whence == SEEK_END ? f.bytes.size() : 0;
        // Kept within the array: with 100 bytes, seeking 50 past the end gives 100, where read()
        // returns 0.
        f.position = std::clamp<sf_count_t>(base + offset, 0, f.bytes.size());
        return f.position;
    }
    static sf_count_t read(void *out, sf_count_t count, void *self)
    {
        auto &f = *static_cast<MemoryFile *>(self);
        const sf_count_t n = std::clamp<sf_count_t>(f.bytes.size() - f.position, 0, count);
        std::memcpy(out, f.bytes.constData() + f.position, std::size_t(n));
        f.position += n;
        return n;
    }
    static sf_count_t write(const void *, sf_count_t, void *) { return 0; }
    static sf_count_t tell(void *self) { return static_cast<MemoryFile *>(self)->position; }
};

} // namespace

std::optional<DecodedAudio> readWavFile(const QString &path)
{
    QFile file;
    if (!files::openRegularFile(path, file).ok())
        return std::nullopt;
    return readWavFile(file);
}

// The file must already be open, since libsndfile reads through its descriptor.
std::optional<DecodedAudio> readWavFile(QFile &source)
{
    // libsndfile is opened here, when the first WAV file plays.
    const SndFileApi *sf = sndFile();
    if (!sf)
        return std::nullopt;
    SF_INFO info{};
    // The descriptor stays the QFile's to close.
    SNDFILE *file = sf->sf_open_fd(source.handle(), SFM_READ, &info, SF_FALSE);
    return decodeOpened(file, info);
}

std::optional<DecodedAudio> readWavBytes(const QByteArray &bytes)
{
    const SndFileApi *sf = sndFile();
    if (!sf)
        return std::nullopt;
    SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write, &MemoryFile::tell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    // libsndfile keeps the pointer to memory, which therefore has to live until decodeOpened() has
    // closed the handle.
    SNDFILE *file = sf->sf_open_virtual(&io, SFM_READ, &info, &memory);
    return decodeOpened(file, info);
}

} // namespace yoruka::sound
