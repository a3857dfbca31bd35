#pragma once
// A stand-in for open_jtalk that the tools find first on PATH: a small
// script that records every run (its arguments and the text it was given)
// and answers with the same short WAV. Runs the real programs with it, in a
// home of their own (their own speech cache and speech settings).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace yoruka::testing {

class FakeOpenJTalk
{
public:
    FakeOpenJTalk()
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("dic"));
        write(voice(), QByteArray("not a real voice"));
        write(m_dir.filePath(QStringLiteral("speech.wav")), wav(0.3));
        const QString script = m_dir.filePath(QStringLiteral("bin/open_jtalk"));
        write(script, QStringLiteral("#!/bin/sh\n"
                                     "text=$(cat)\n"
                                     "printf '%s\\t%s\\n' \"$*\" \"$text\" >> '%1'\n"
                                     "exec cat '%2'\n")
                          .arg(log(), m_dir.filePath(QStringLiteral("speech.wav")))
                          .toUtf8());
        EXPECT_TRUE(QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QString voice() const { return m_dir.filePath(QStringLiteral("voice.htsvoice")); }
    QString cacheHome() const { return m_dir.filePath(QStringLiteral("cache")); }
    QString configHome() const { return m_dir.filePath(QStringLiteral("config")); }
    QString speechCache() const { return cacheHome() + QStringLiteral("/yoruka/speech"); }

    // Every run so far: "ARGUMENTS\tTEXT".
    QStringList runs() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QStringList texts() const
    {
        QStringList texts;
        for (const QString &run : runs())
            texts.append(run.section(u'\t', 1));
        return texts;
    }
    void forgetRuns() const { QFile::remove(log()); }

    // From now on every run takes 30 s: it waits for a helper of its own (as
    // a user's wrapper may start one), whose process number it writes to
    // helperPidFile() when it has begun.
    void makeSlow() const
    {
        const QString script = m_dir.filePath(QStringLiteral("bin/open_jtalk"));
        write(script, QStringLiteral("#!/bin/sh\n"
                                     "cat >/dev/null\n"
                                     "sleep 30 &\n"
                                     "echo $! > '%1.part' && mv '%1.part' '%1'\n"
                                     "wait\n")
                          .arg(helperPidFile())
                          .toUtf8());
    }
    QString helperPidFile() const { return m_dir.filePath(QStringLiteral("helper.pid")); }

    // The environment run() gives a program: the fake first on PATH, its own
    // home folders, messages in English.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("bin")) + u':' + env.value("PATH"));
        env.insert(QStringLiteral("YORUKA_OPENJTALK_DIC"), m_dir.filePath(QStringLiteral("dic")));
        env.insert(QStringLiteral("YORUKA_HTS_VOICE"), voice());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // Runs a program of the build with environment(); its exit code (-1: it did not end).
    int run(const QString &program, const QStringList &arguments, QString *err = nullptr, QString *out = nullptr) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/") + program, arguments);
        if (!process.waitForFinished(300'000))
            return -1;
        if (err)
            *err = QString::fromLocal8Bit(process.readAllStandardError());
        if (out)
            *out = QString::fromLocal8Bit(process.readAllStandardOutput());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

private:
    QString log() const { return m_dir.filePath(QStringLiteral("runs.log")); }

    // A 48 kHz mono 16-bit tone, loud from its first sample.
    static QByteArray wav(double seconds)
    {
        const int rate = 48000;
        const int frames = int(seconds * rate);
        const auto le = [](QByteArray &b, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                b.append(char((v >> (8 * i)) & 0xFF));
        };
        QByteArray data;
        for (int i = 0; i < frames; ++i)
            le(data, std::uint16_t(std::int16_t(std::lround(12000 * std::sin(2 * M_PI * 500 * i / rate)))), 2);
        QByteArray out("RIFF");
        le(out, std::uint32_t(36 + data.size()), 4);
        out.append("WAVEfmt ");
        le(out, 16, 4);
        le(out, 1, 2);
        le(out, 1, 2);
        le(out, rate, 4);
        le(out, rate * 2, 4);
        le(out, 2, 2);
        le(out, 16, 2);
        out.append("data");
        le(out, std::uint32_t(data.size()), 4);
        out.append(data);
        return out;
    }

    QTemporaryDir m_dir;
};

} // namespace yoruka::testing
