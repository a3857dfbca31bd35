#include "tools/editor/RecoveryStore.h"

#include "files/FileWrite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

namespace yoruka::editor {

namespace {

const QString kCopySuffix = QStringLiteral(".json");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kBrokenSuffix = QStringLiteral(".broken");

QString lockPathOf(const QString &folder, const QString &id)
{
    return folder + u'/' + id + kLockSuffix;
}

// A lock of a gone editor is taken; the lock of a live one is never stale
// by age alone (an editor stays open for hours).
std::shared_ptr<QLockFile> takeLock(const QString &path)
{
    auto lock = std::make_shared<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Unique among the editors running (pid) and those before (start time), and
// among the stores of one process.
QString newId()
{
    static std::atomic<int> made{0};
    return QStringLiteral("editor-%1-%2-%3")
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(made++);
}

} // namespace

RecoveryStore::RecoveryStore(const QString &folder)
    : m_folder(QDir::cleanPath(folder)), m_id(newId()), m_lock(lockPathOf(m_folder, m_id))
{
    QDir().mkpath(m_folder);
    m_lock.setStaleLockTime(0);
    m_lock.tryLock(0);
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/yoruka/recovery");
}

QString RecoveryStore::copyPath() const
{
    return m_folder + u'/' + m_id + kCopySuffix;
}

bool RecoveryStore::write(const RecoveryCopy &copy, QString &error)
{
    // The folder may have gone since the start (a clean-up of the home).
    if (!QDir().mkpath(m_folder)) {
        error = QStringLiteral("%1: cannot make the folder").arg(m_folder);
        return false;
    }
    if (!m_lock.isLocked())
        m_lock.tryLock(0);
    return files::writeFileAtomically(copyPath(), recoveryBytes(copy), error);
}

void RecoveryStore::remove()
{
    QFile::remove(copyPath());
}

std::vector<LeftCopy> RecoveryStore::takeLeftCopies(QStringList *setAside)
{
    std::vector<LeftCopy> left;
    const QDir dir(m_folder);
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*") + kCopySuffix}, QDir::Files)) {
        const QString id = info.completeBaseName();
        if (id == m_id)
            continue;
        std::shared_ptr<QLockFile> lock = takeLock(lockPathOf(m_folder, id));
        if (!lock)
            continue; // its editor still runs
        QFile file(info.filePath());
        RecoveryCopy copy;
        QString why;
        if (!file.open(QIODevice::ReadOnly) || !recoveryFromBytes(file.readAll(), copy, why)) {
            file.close();
            const QString aside = info.filePath() + kBrokenSuffix;
            QFile::remove(aside);
            QFile::rename(info.filePath(), aside);
            if (setAside)
                setAside->append(aside);
            continue;
        }
        left.push_back({info.filePath(), std::move(copy), std::move(lock)});
    }
    // Locks of editors that crashed before they had anything to keep.
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
        const QString id = info.completeBaseName();
        if (id != m_id && !QFileInfo::exists(m_folder + u'/' + id + kCopySuffix))
            takeLock(info.filePath()); // released (and removed) at once when taken
    }
    std::sort(left.begin(), left.end(),
              [](const LeftCopy &a, const LeftCopy &b) { return a.copy.written > b.copy.written; });
    return left;
}

void RecoveryStore::discard(LeftCopy &left)
{
    QFile::remove(left.path);
    if (left.lock)
        left.lock->unlock();
    left.lock.reset();
}

} // namespace yoruka::editor
