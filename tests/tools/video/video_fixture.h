#pragma once
// Reads a video file back with libavformat and libavcodec, as a player would,
// and makes the small inputs of a trip: a route, a chime, announcements.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace yoruka::video::testing {

struct StreamsRead
{
    bool opened = false;
    QString videoCodec, audioCodec;
    QString videoProfile; // as FFmpeg names it: "High", "Constrained Baseline", ...
    int width = 0, height = 0;
    int fpsNum = 0, fpsDen = 0;   // the stream's average frame rate
    std::int64_t videoFrames = 0; // decoded pictures
    double videoSeconds = 0;      // frames / frame rate
    int sampleRate = 0, channels = 0;
    // Loudness of the decoded sound: RMS of both sides over windows of
    // `windowMs`, from the sound stream's time 0.
    int windowMs = 10;
    std::vector<double> rms;
    double audioSeconds = 0;
    // Hash of every packet's bytes and times, per stream: equal hashes, equal streams.
    QByteArray videoHash, audioHash;
    // What the picture stream says its colours are (FFmpeg's names:
    // "bt709", "smpte170m", "tv" for limited range ...).
    QString colourPrimaries, colourTransfer, colourMatrix, colourRange;
    // The first picture's planes at its centre.
    int centreY = -1, centreU = -1, centreV = -1;
    // The decoded sound's integrated loudness (LUFS) and true peak (dBTP);
    // nothing for silence.
    std::optional<double> loudnessLufs, truePeakDbtp;
};

StreamsRead readStreams(const QString &path, int windowMs = 10);

// The names of the top-level boxes of an MP4 file, in their order.
QStringList mp4Boxes(const QString &path);

// A mono 16-bit WAV of a sine tone.
QByteArray toneWav(double hz, double seconds, int sampleRate = 48000, double amplitude = 0.5);

// Windows (by index) whose loudness is above `threshold`.
std::vector<int> loudWindows(const StreamsRead &read, double threshold);

} // namespace yoruka::video::testing
