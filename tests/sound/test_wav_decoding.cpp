// WAV files of every common encoding come out at the output rate with their
// length and level kept.
#include "sound/PcmClip.h"
#include "sound/Resampler.h"
#include "sound/WavFile.h"
#include "sound/sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yoruka::sound {
namespace {

// One row of the encoding table. The format joins a libsndfile container and sample type, and the
// name serves both as file name and as failure message.
struct Encoding
{
    const char *name;
    int format;
    int rate;
    int channels;
    float tolerance; // of the peak level, lossy encodings less exact
};

// Takes the largest absolute value over the interleaved samples of all channels, so a negative
// peak counts too and an empty clip gives 0.
float peak(const std::vector<float> &samples)
{
    float p = 0;
    for (float s : samples)
        p = std::max(p, std::abs(s));
    return p;
}

TEST(WavDecoding, EveryEncodingIsReadAndBroughtToTheOutputRate)
{
    const Encoding encodings[] = {
        {"8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1, 0.02f},
        {"16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 0.01f},
        {"24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 44100, 1, 0.01f},
        {"32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 48000, 2, 0.01f},
        {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 96000, 1, 0.01f},
        {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1, 0.05f},
        {"MS ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 8000, 2, 0.05f},
        {"u-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1, 0.03f},
        {"A-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 8000, 1, 0.03f},
        {"six channels", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 32000, 6, 0.01f},
    };
    testing::SoundFiles files;
    for (const Encoding &e : encodings) {
        const QString path = files.path(QString::fromUtf8(e.name) + ".wav");
        // The sine lasts half a second at amplitude 0.5. The length and level checks below rest on
        // these two numbers.
        ASSERT_TRUE(testing::writeSineWav(path, e.format, e.rate, e.channels, 0.5, 440, 0.5)) << e.name;
        const auto audio = readWavFile(path);
        ASSERT_TRUE(audio) << e.name;
        EXPECT_EQ(audio->sampleRate, e.rate) << e.name;
        // The reader must report the file's own channel count, six included. Folding down to
        // stereo is left to toOutputClip.
        EXPECT_EQ(audio->channels, e.channels) << e.name;
        const PcmClip clip = toOutputClip(*audio, 48000);
        // Mono stays mono and anything wider becomes stereo, so the six-channel file ends with 2.
        EXPECT_EQ(clip.channels, e.channels == 1 ? 1 : 2) << e.name;
        // Half a second at 48000 Hz is 24000 frames whatever the input rate. Frames are counted
        // per channel, so a stereo clip gives the same number; the margin of 600 frames is 12.5
        // ms.
        EXPECT_NEAR(double(clip.frames()), 24000.0, 600.0) << e.name; // ADPCM pads its last block
        // Folding six channels into two must neither add the levels up nor thin them out, because
        // the same 0.5 is expected as for mono.
        EXPECT_NEAR(peak(clip.samples), 0.5f, e.tolerance) << e.name;
    }
}

TEST(WavDecoding, NonFiniteFloatSamplesBecomeSilence)
{
    testing::SoundFiles files;
    const QString path = files.path("nan.wav");
    // libsndfile needs rate, channels and format filled in before a file is opened for writing;
    // the other fields start at zero.
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_TRUE(file);
    const float samples[] = {0.25f, NAN, INFINITY, -INFINITY, -0.25f};
    // The count is in frames. With one channel a frame is one sample, so 5 writes the whole array.
    sf_writef_float(file, samples, 5);
    // Closing completes the header and flushes the data, so it has to come before the file is read
    // back.
    sf_close(file);
    const auto audio = readWavFile(path);
    ASSERT_TRUE(audio);
    // The indexes below are valid only if the reader kept all five samples: bad ones are replaced
    // in place, not dropped.
    ASSERT_EQ(audio->samples.size(), 5u);
    EXPECT_EQ(audio->samples[1], 0.0f);
    EXPECT_EQ(audio->samples[2], 0.0f);
    EXPECT_EQ(audio->samples[3], 0.0f);
}

TEST(WavDecoding, BrokenAndForeignFilesAreRefused)
{
    testing::SoundFiles files;
    const QString good = files.wav("good.wav", 0.2);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    // The uncut file must be readable, or the refusal of its shortened copy would prove nothing.
    ASSERT_TRUE(readWavFile(good));

    const QString cutHeader = files.path("cut.wav");
    // The RIFF form header takes 12 bytes and a format chunk at least 24 more, so 30 bytes cannot
    // hold a complete format.
    testing::writeFile(cutHeader, whole.left(30));
    EXPECT_FALSE(readWavFile(cutHeader));
    const QString garbage = files.path("garbage.wav");
    // Long enough for any header, so it is refused for its content and not for its length.
    testing::writeFile(garbage, QByteArray(4000, '\x5A'));
    EXPECT_FALSE(readWavFile(garbage));
    const QString empty = files.path("empty.wav");
    testing::writeFile(empty, {});
    EXPECT_FALSE(readWavFile(empty));
    const QString aiff = files.path("aiff.wav"); // named WAV, but not a WAV file
    ASSERT_TRUE(testing::writeSineWav(aiff, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 8000, 1, 0.1));
    EXPECT_FALSE(readWavFile(aiff));
    EXPECT_FALSE(readWavFile(files.path("missing.wav")));
    EXPECT_FALSE(readWavFile(files.path("")));
}

TEST(Resampler, KeepsTheToneAndTheLength)
{
    // A 1 kHz sine at 22050 Hz, converted up and down, compared with the ideal sine.
    const int rates[][2] = {{22050, 48000}, {22050, 44100}, {48000, 22050}, {8000, 48000}};
    for (const auto &r : rates) {
        const int in = r[0], out = r[1];
        // One second of mono input, so the output must hold exactly as many samples as the output
        // rate.
        std::vector<float> input(static_cast<std::size_t>(in));
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = float(std::sin(2 * std::numbers::pi * 1000.0 * double(i) / in));
        const std::vector<float> output = resampleCubic(input, 1, in, out);
        ASSERT_EQ(output.size(), std::size_t(out)) << in << "->" << out;
        double worst = 0;
        // The first and last ten samples are left out because cubic interpolation lacks neighbours
        // at the ends. Adding 10 to i, rather than subtracting it from the unsigned size, avoids
        // wrapping on a short output.
        for (std::size_t i = 10; i + 10 < output.size(); ++i) {
            // The comparison is sample by sample, so it catches a delay as well as a wrong level:
            // at 48000 Hz a shift of one sample already gives an error of about 0.13, far over the
            // limit of 0.03.
            const double ideal = std::sin(2 * std::numbers::pi * 1000.0 * double(i) / out);
            worst = std::max(worst, std::abs(ideal - double(output[i])));
        }
        EXPECT_LT(worst, 0.03) << in << "->" << out;
    }
}

} // namespace
} // namespace yoruka::sound
