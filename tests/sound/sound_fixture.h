#pragma once
// Small sound files made on the spot for the tests: WAV files written by
// libsndfile and standard MIDI files assembled byte by byte.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace yoruka::sound::testing {

// A sine of `hz` at `amplitude` (0..1) on every channel; `format` is a libsndfile
// format such as SF_FORMAT_WAV | SF_FORMAT_PCM_16. False when libsndfile refused.
bool writeSineWav(const QString &path, int format, int rate, int channels, double seconds, double hz = 440.0,
                  double amplitude = 0.5);

QByteArray varLen(std::uint32_t value);
// A track chunk around the given event bytes (delta times included by the caller).
QByteArray trackChunk(const QByteArray &events);
QByteArray midiHeader(int format, int tracks, int division);
// A format 0 file, 480 ticks per quarter at 120 bpm: one note from 0 s to `seconds`.
QByteArray singleNoteMidi(double seconds, int key = 60);

bool writeFile(const QString &path, const QByteArray &bytes);

// A temporary folder with a helper for paths in it.
class SoundFiles
{
public:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString wav(const QString &name, double seconds, int rate = 8000);
    QString midi(const QString &name, double seconds);

private:
    QTemporaryDir m_dir;
};

} // namespace yoruka::sound::testing
