#pragma once
// Reads a video file back with libavformat and libavcodec, as a player would,
// and makes the small inputs of a trip: a route, a chime, announcements.

#include <QByteArray>
#include <QString>

#include <cstdint>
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
};

StreamsRead readStreams(const QString &path, int windowMs = 10);

// A mono 16-bit WAV of a sine tone.
QByteArray toneWav(double hz, double seconds, int sampleRate = 48000, double amplitude = 0.5);

// Windows (by index) whose loudness is above `threshold`.
std::vector<int> loudWindows(const StreamsRead &read, double threshold);

} // namespace yoruka::video::testing
