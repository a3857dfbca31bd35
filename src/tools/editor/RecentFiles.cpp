/*
 * Keeps a short list of file paths in an INI file and holds only the path of that file in memory.
 * The list is read from the store again at each call, and add and remove both read it, take out
 * matching entries and write the whole list back. Entries are matched by resolved path, not by
 * spelling.
 */
#include "tools/editor/RecentFiles.h"

#include "tools/editor/IniDraft.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace yoruka::editor {

namespace {

const QString kKey = QStringLiteral("recent/files");

QString samePath(const QString &file)
{
    // The canonical path is empty for a file that doesn't exist, so a vanished file falls back to
    // its cleaned absolute path and can still be compared.
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

RecentFiles::RecentFiles(const QString &folder)
{
    m_path = editorIniPath(folder, QStringLiteral("editor.ini"));
}

QStringList RecentFiles::files() const
{
    const QSettings store(m_path, QSettings::IniFormat);
    QStringList files = store.value(kKey).toStringList();
    // Blank entries go before the cut, so they take up none of the places.
    files.removeAll(QString());
    return files.mid(0, kMaxEntries);
}

void RecentFiles::add(const QString &file)
{
    const QString path = samePath(file);
    QStringList list = files();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const QString &f) { return samePath(f) == path; }),
               list.end());
    // With eight other files listed, the new one makes nine and the cut drops the last, the
    // oldest.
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
    // The list is a convenience: a failure to keep it is not worth a message.
    writeIniThroughDraft(m_path, IniDraftStart::Empty, [&](QSettings &store) { store.setValue(kKey, list); });
}

} // namespace yoruka::editor
