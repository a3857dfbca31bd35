/*
 * Builds the path of a small INI file and rewrites such a file by letting the caller edit a draft
 * copy, whose bytes then replace the target.
 */
#include "tools/editor/IniDraft.h"

#include "files/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace yoruka::editor {

QString editorIniPath(const QString &folder, const QString &fileName)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                                + QStringLiteral("/yoruka")
                                          : folder;
    return base + u'/' + fileName;
}

bool writeIniThroughDraft(const QString &path, IniDraftStart start, const std::function<void(QSettings &)> &edit)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.path()))
        return false;
    // Beside the target, so "recent.ini" gets a folder like ".recent-" plus six random characters.
    // It is removed on every return.
    const QTemporaryDir scratch(target.path() + QStringLiteral("/.") + target.completeBaseName()
                                + QStringLiteral("-XXXXXX"));
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(target.fileName());
    // A missing file just starts empty, but a failed copy must stop here, or the file's other keys
    // would be lost.
    if (start == IniDraftStart::FromFile && QFileInfo::exists(path) && !QFile::copy(path, draft))
        return false;
    {
        QSettings store(draft, QSettings::IniFormat);
        edit(store);
        // Flushes the edit now, so that status() covers the write and the draft is complete when
        // read back below.
        store.sync();
        if (store.status() != QSettings::NoError)
            return false;
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    QString error;
    return files::writeFileAtomically(path, written.readAll(), error);
}

} // namespace yoruka::editor
