// yoruka-play names the real cause when a sound library of a plain install is
// missing: the library, by the soname the build opens, not the file.
#include "sound/LazyLibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A short mono 16-bit WAV of silence.
QByteArray silentWav()
{
    QByteArray bytes(
        "RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00"
        "data\x08\x00\x00\x00",
        44);
    bytes += QByteArray(8, '\0');
    return bytes;
}

TEST(PlayCommand, AMissingLibsndfileIsNamedAsTheCause)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("chime.wav"));
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(silentWav());
    file.close();

    // A library of the same name without its functions, found first.
    const QString libraries = dir.filePath(QStringLiteral("lib"));
    ASSERT_TRUE(QDir().mkpath(libraries));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YORUKA_STUB_LIBRARY),
                            QDir(libraries).filePath(QLatin1String(yoruka::sound::sndFileSoname()))));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-play"), {wav});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    const QString expected = QStringLiteral("%1: the sound library %2 is not installed")
                                 .arg(wav, QLatin1String(yoruka::sound::sndFileSoname()));
    EXPECT_TRUE(err.contains(expected)) << err.toStdString();

    // With the library there, the same file plays.
    QProcess plain;
    plain.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-play"), {wav});
    ASSERT_TRUE(plain.waitForFinished(30000));
    EXPECT_EQ(plain.exitCode(), 0) << plain.readAllStandardError().toStdString();
}

} // namespace
