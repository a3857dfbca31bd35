/*
 * Builds test sound files: sine waves go through libsndfile, while MIDI files are put together
 * from bytes. singleNoteMidi collects events, each led by a varLen delta time, then wraps them in
 * trackChunk, which needs the finished bytes for its length field, and puts midiHeader in front.
 * SoundFiles places the results in its temporary folder and returns their paths.
 */
#include "sound/sound_fixture.h"

#include <QFile>

#include <sndfile.h>

#include <cmath>
#include <numbers>

namespace yoruka::sound::testing {

bool writeSineWav(const QString &path, int format, int rate, int channels, double seconds, double hz, double amplitude)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples(frames * std::size_t(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const float v = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(f) / rate));
        for (int c = 0; c < channels; ++c)
            samples[f * std::size_t(channels) + std::size_t(c)] = v;
    }
    const bool ok = sf_writef_float(file, samples.data(), sf_count_t(frames)) == sf_count_t(frames);
    sf_close(file);
    return ok;
}

QByteArray varLen(std::uint32_t value)
{
    // The last byte holds the low seven bits with the top bit clear; higher groups go in front
    // with it set. 480 gives 0x60, then 480 >> 7 = 3 gives 0x83, so the bytes are 83 60.
    QByteArray out(1, char(value & 0x7F));
    while (value >>= 7)
        out.prepend(char((value & 0x7F) | 0x80));
    return out;
}

static QByteArray bigEndian(std::uint32_t value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

QByteArray trackChunk(const QByteArray &events)
{
    return "MTrk" + bigEndian(std::uint32_t(events.size()), 4) + events;
}

QByteArray midiHeader(int format, int tracks, int division)
{
    // The 6 is the length of the three two-byte fields that follow.
    return "MThd" + bigEndian(6, 4) + bigEndian(std::uint32_t(format), 2) + bigEndian(std::uint32_t(tracks), 2)
           + bigEndian(std::uint32_t(division), 2);
}

QByteArray singleNoteMidi(double seconds, int key)
{
    const auto ticks = static_cast<std::uint32_t>(seconds * 960); // 480 per quarter, 2 quarters a second
    QByteArray events;
    events += varLen(0) + QByteArray("\xFF\x51\x03\x07\xA1\x20", 6); // 500000 us per quarter
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    events += varLen(0) + QByteArray("\xC0\x00", 2);
    events += varLen(0) + QByteArray(1, char(0x90)) + char(key) + char(100);
    // The delta time counts from the note's start: 0.5 s gives 480 ticks.
    events += varLen(ticks) + QByteArray(1, char(0x80)) + char(key) + char(0);
    events += varLen(0) + QByteArray("\xFF\x2F\x00", 3);
    return midiHeader(0, 1, 480) + trackChunk(events);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString SoundFiles::wav(const QString &name, double seconds, int rate)
{
    const QString p = path(name);
    writeSineWav(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 1, seconds);
    return p;
}

QString SoundFiles::midi(const QString &name, double seconds)
{
    const QString p = path(name);
    writeFile(p, singleNoteMidi(seconds));
    return p;
}

} // namespace yoruka::sound::testing
