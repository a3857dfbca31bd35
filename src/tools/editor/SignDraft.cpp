/*
 * Holds one route's signs and decides whether they need a file. Two flags carry that decision:
 * m_modified for signs not yet written as they are, m_fromFile for signs that have a file. load
 * resets both, setContents and moveTo can raise the first, and save settles them.
 */
#include "tools/editor/SignDraft.h"

#include "files/FolderPath.h"
#include "signs/SignFile.h"

namespace yoruka::editor {

SignDraft::SignDraft(QObject *parent) : QObject(parent)
{
    m_contents = signs::defaultSignContents({}, {});
}

void SignDraft::load(const QString &folder, const QString &routeNumber, const QString &lastStop)
{
    m_contents = signs::defaultSignContents(routeNumber, lastStop);
    m_folder = folder;
    m_route = routeNumber;
    m_loadError.clear();
    m_modified = false;
    m_fromFile = false;
    if (!routeNumber.isEmpty()) {
        // Read into a separate object, so that a failed read leaves the default signs whole.
        signs::SignContents read;
        const QString path = signs::signFilePath(files::withSeparator(folder), routeNumber);
        if (signs::readSignFile(path, read, m_loadError) == signs::SignFileRead::Loaded) {
            m_contents = read;
            m_fromFile = true;
        }
    }
    emit changed();
}

void SignDraft::moveTo(const QString &folder, const QString &routeNumber, const QString &lastStop)
{
    if (folder == m_folder && routeNumber == m_route)
        return;
    if (!m_modified && !m_fromFile) {
        load(folder, routeNumber, lastStop);
        return;
    }
    m_folder = folder;
    m_route = routeNumber;
    // The signs come along but are not on disk at the new place.
    m_modified = true;
}

bool SignDraft::setContents(const signs::SignContents &contents, QString &why)
{
    // A trial encoding whose bytes are dropped; it comes first so that refused contents change
    // nothing.
    QByteArray bytes;
    if (!signs::encodeSignFile(contents, bytes, why))
        return false;
    if (contents == m_contents)
        return true;
    m_contents = contents;
    m_modified = true;
    emit changed();
    return true;
}

bool SignDraft::save(const QString &folder, const QString &routeNumber, QString &error)
{
    // Default signs nobody edited get no file; signs from a file are written each time.
    if (!m_modified && !m_fromFile)
        return true;
    if (!signs::writeSignFile(signs::signFilePath(files::withSeparator(folder), routeNumber), m_contents, error))
        return false;
    m_modified = false;
    m_fromFile = true;
    return true;
}

} // namespace yoruka::editor
