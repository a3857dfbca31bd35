// yoruka-play names the real cause when a sound library of a plain install is
// missing: the library, by the soname the build opens, not the file.
#include "common/NeededSkip.h"
#include "sound/LazyLibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>

#include <dlfcn.h>
#include <unistd.h>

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
    if (::geteuid() != 0)
        YORUKA_SKIP_OR_FAIL("hiding a library needs a private mount, which needs root");
    Dl_info where{};
    ASSERT_NE(::dladdr(reinterpret_cast<void *>(&sf_open), &where), 0);
    ASSERT_TRUE(where.dli_fname && *where.dli_fname);
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("chime.wav"));
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(silentWav());
    file.close();

    // The library replaced by an empty file in a mount namespace of its own.
    QProcess process;
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind /dev/null \"$0\" && exec \"$1\" \"$2\""),
                   QString::fromLocal8Bit(where.dli_fname), QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-play"), wav});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    if (err.contains(QStringLiteral("mount:")) || err.contains(QStringLiteral("unshare:")))
        YORUKA_SKIP_OR_FAIL("no private mount here: " << err.toStdString());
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
