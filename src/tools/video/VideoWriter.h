#pragma once
// Writes one video file with a picture stream and a stereo sound stream
// through FFmpeg's libraries: H.264 with AAC in .mp4 (its index at the front,
// so that players can start before the whole file is there), VP9 with Opus
// in .webm, the colour matrix and range written into the streams.
// The encoders run on one thread with fixed settings and the muxer leaves out
// everything that varies from run to run, so the same frames and samples give
// the same file.

#include "tools/video/FrameConversion.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

namespace yoruka::video {

enum class Container { Mp4, WebM };

struct VideoFormat
{
    Container container = Container::Mp4;
    int width = 0;   // even; the pictures are scaled to fit, centred on black
    int height = 0;  // even
    int fpsNum = 30; // frames per second as the fraction fpsNum / fpsDen
    int fpsDen = 1;
    int sampleRate = 48000; // of the samples given to addAudio
    // H.264 in High profile, capped at a rate fit for the size; false: the
    // fastest Constrained Baseline.
    bool highProfile = true;
    // The matrix of the colour planes, and what the file says they are.
    ColourMatrix colours = ColourMatrix::Bt601;
    // The whole sound brought to this integrated loudness (LUFS) with its
    // true peaks under kPeakCeilingDbtp; the sound is then held until
    // finish(), which encodes it. Nothing: the samples as they come.
    std::optional<double> loudnessLufs;
};

// Where the levelled sound's true peaks stay, in dB of full scale: below the
// -1 dBTP upload sites ask for, with room for what the sound coder adds.
constexpr double kPeakCeilingDbtp = -1.5;

// BT.709 from 720 lines up, as high-definition video is; BT.601 below.
ColourMatrix colourMatrixFor(int width, int height);

class VideoWriter
{
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter &) = delete;
    VideoWriter &operator=(const VideoWriter &) = delete;

    // Creates `path` (any name: the container is the format's) and readies
    // the encoders. False with error() when anything cannot be set up.
    bool open(const QString &path, const VideoFormat &format);

    // The next frame. Pictures of any size are scaled to fit the frame,
    // keeping their shape; at whole multiples without smoothing, so that the
    // dots stay sharp. `changed`: the part of the picture that may differ
    // from the one before (an empty rectangle: the same picture); only that
    // part is converted again when the picture has the frame's own size.
    bool addFrame(const QImage &picture, const QRect &changed);
    // `unchanged`: the same picture as the frame before.
    bool addFrame(const QImage &picture, bool unchanged = false)
    {
        return addFrame(picture, unchanged ? QRect() : picture.rect());
    }
    // The next samples: `frames` frames of interleaved stereo floats. Long
    // silence is not encoded again and again: once the encoder gives the
    // same packet for silence over and over, that packet is repeated until
    // the sound comes back.
    bool addAudio(const float *samples, int frames);

    // Flushes both encoders and completes the file; with a loudness asked
    // for, levels and encodes the held sound first.
    bool finish();

    // Why the last call failed, in plain words.
    QString error() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace yoruka::video
