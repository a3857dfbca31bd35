#pragma once
// Writes one video file with a picture stream and a stereo sound stream
// through FFmpeg's libraries: H.264 with AAC in .mp4, VP9 with Opus in .webm.
// The encoders run on one thread with fixed settings and the muxer leaves out
// everything that varies from run to run, so the same frames and samples give
// the same file.

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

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
};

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

    // Flushes both encoders and completes the file.
    bool finish();

    // Why the last call failed, in plain words.
    QString error() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace yoruka::video
