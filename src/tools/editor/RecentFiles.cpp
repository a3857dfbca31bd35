/*
 * Keeps a short list of file paths in an ini file, newest first. The list is not held in memory:
 * add and remove read it through files(), change it and hand the whole of it to write(), so each
 * call starts from what the store holds then. Paths are compared through samePath, which makes
 * different spellings of one file equal.
 */
#include "tools/editor/RecentFiles.h"

#include "files/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace yoruka::editor {

namespace {

const QString kKey = QStringLiteral("recent/files");

QString samePath(const QString &file)
{
    // The canonical path resolves links and "..", but is empty for a file that does not exist. The
    // cleaned absolute path then stands in, so a deleted file can still be found and removed from
    // the list.
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

RecentFiles::RecentFiles(const QString &folder)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                                + QStringLiteral("/yoruka")
                                          : folder;
    m_path = base + QStringLiteral("/editor.ini");
}

QStringList RecentFiles::files() const
{
    const QSettings store(m_path, QSettings::IniFormat);
    QStringList files = store.value(kKey).toStringList();
    // Empty entries go before the cut, so they take none of the kMaxEntries places.
    files.removeAll(QString());
    return files.mid(0, kMaxEntries);
}

void RecentFiles::add(const QString &file)
{
    const QString path = samePath(file);
    QStringList list = files();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const QString &f) { return samePath(f) == path; }),
               list.end());
    // With 8 entries held, a new file makes 9 and the oldest is cut; a file already listed moves
    // to the front and the count stays 8.
    list.prepend(path);
    write(list.mid(0, kMaxEntries));
}

void RecentFiles::remove(const QString &file)
{
    const QString path = samePath(file);
    QStringList list = files();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const QString &f) { return samePath(f) == path; }),
               list.end());
    write(list);
}

void RecentFiles::clear()
{
    write({});
}

void RecentFiles::write(const QStringList &list)
{
    // QSettings gives the file its form; the checked writer puts it in place.
    // The list is a convenience: a failure to keep it is not worth a message.
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        return;
    // The scratch folder and the draft in it are deleted when this object goes out of scope, on
    // the early returns too.
    const QTemporaryDir scratch(QFileInfo(m_path).path() + QStringLiteral("/.editor-XXXXXX"));
    if (!scratch.isValid())
        return;
    const QString draft = scratch.filePath(QStringLiteral("editor.ini"));
    {
        // The inner scope ends the QSettings object before its file is read back; sync() writes
        // the draft out first, so status() covers the write.
        QSettings store(draft, QSettings::IniFormat);
        store.setValue(kKey, list);
        store.sync();
        if (store.status() != QSettings::NoError)
            return;
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return;
    QString error;
    files::writeFileAtomically(m_path, written.readAll(), error);
}

} // namespace yoruka::editor
