#pragma once
// Syntheses kept on disk between runs, so that a text spoken before with the
// same voice is not synthesized again: one file per synthesis, named by a
// hash of everything its samples depend on (the text, the program's version,
// open_jtalk, its dictionary and voice, the speech settings, the sample
// rate). An entry read back is checked whole (header, length, the key it was
// made for, a checksum of its samples) and ignored and removed when anything
// is off, so a cut or damaged file is remade, never played. Entries are
// written through the checked writer; beyond the size limit the ones used
// longest ago are removed. Safe to use from several threads and processes.
#include "sound/OpenJTalk.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <optional>

namespace yoruka::sound {

// What a synthesis depends on besides its text: open_jtalk, its dictionary,
// the voice that will be used and the settings, as open_jtalk is given them.
QByteArray speechVoiceKey(const OpenJTalkSetup &setup, const SpeechSettings &settings);

class SpeechFileCache
{
public:
    static constexpr qint64 kDefaultLimitBytes = 64ll * 1024 * 1024;

    // The user's cache folder for speech: <cache>/yoruka/speech
    // (~/.cache/yoruka/speech); empty when the user has no cache folder.
    static QString defaultFolder();

    // An empty `folder` keeps nothing.
    explicit SpeechFileCache(QString folder = defaultFolder(), qint64 limitBytes = kDefaultLimitBytes);

    // The synthesis of `text` with `voiceKey` at `sampleRate`, if an undamaged entry holds it.
    std::optional<SpeechPcm> find(const QString &text, const QByteArray &voiceKey, int sampleRate) const;
    // Keeps the synthesis. False when it is not kept: with the system's
    // reason in `error` when it could not be written, with none when it is
    // larger than the whole limit (or longer than a synthesis can be) or
    // the cache has no folder.
    bool store(const QString &text, const QByteArray &voiceKey, const SpeechPcm &pcm, QString *error = nullptr);

    // The file that holds (or would hold) the entry.
    QString entryPath(const QString &text, const QByteArray &voiceKey, int sampleRate) const;
    const QString &folder() const { return m_folder; }
    qint64 limitBytes() const { return m_limit; }

private:
    // Removes the entries used longest ago, all but `kept`, until the rest fit the limit.
    void evict(const QString &kept);

    QString m_folder;
    qint64 m_limit;
    QMutex m_storing;
};

} // namespace yoruka::sound
