/*
 * Reads an INI file of speech settings into a result that carries either clamped values or the
 * reason for a refusal. readSpeechSettingsFile() starts from the defaults, overwrites them key by
 * key and returns at the first problem. The outcome has to be checked before the settings are
 * used: after a refusal they may hold some of the file's values, not yet clamped.
 */
#include "sound/SpeechSettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace yoruka::sound {

QString userSpeechSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/yoruka/speech.ini");
}

SpeechSettingsFile readSpeechSettingsFile(const QString &path)
{
    SpeechSettingsFile read;
    const QFileInfo info(path);
    // QSettings reports no error for a file that does not exist, so this is tested beforehand.
    if (!info.isFile() || !info.isReadable()) {
        read.outcome = SpeechSettingsFile::Outcome::Unreadable;
        return read;
    }
    const QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError) {
        read.outcome = SpeechSettingsFile::Outcome::Unreadable;
        return read;
    }
    SpeechSettings &s = read.settings;
    const struct
    {
        const char *key;
        double *value;
    } numbers[] = {{"speed", &s.speed}, {"halfTones", &s.halfTones}, {"volumeDb", &s.volumeDb}};
    for (const auto &[key, value] : numbers) {
        const QString name = QStringLiteral("speech/") + QLatin1String(key);
        if (!store.contains(name))
            continue;
        const QString text = store.value(name).toString();
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            read.outcome = SpeechSettingsFile::Outcome::BadValue;
            read.what = QLatin1String(key) + QStringLiteral(" = ") + text;
            return read;
        }
        *value = v;
    }
    const QString voice = store.value(QStringLiteral("speech/voiceFile")).toString();
    if (!voice.isEmpty()) {
        // With the settings in /a/b, "v.htsvoice" becomes /a/b/v.htsvoice; an absolute name stays
        // as it is.
        s.voiceFile = QDir(info.absolutePath()).absoluteFilePath(voice);
        if (!QFileInfo(s.voiceFile).isFile()) {
            read.outcome = SpeechSettingsFile::Outcome::NoVoiceFile;
            read.what = s.voiceFile;
            return read;
        }
    }
    s = s.clamped();
    return read;
}

} // namespace yoruka::sound
