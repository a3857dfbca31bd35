/*
 * Decides which path holds the settings and moves the file's bytes whole between disk and memory,
 * leaving their meaning to the parser. The path lies beside the executable when that folder is the
 * user's own and takes a new file, otherwise in a per-user folder; the system-wide defaults are
 * looked up by the same file name. Reading and writing take the chosen path and report failures as
 * SettingsError values.
 */
#include "settings/SettingsStore.h"

#include "files/FileWrite.h"
#include "files/MatchedFile.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace yoruka::settings {

namespace {

// 17 texts of the longest storable length and the fixed fields, with room to spare.
constexpr qint64 kMaxFileBytes = 17 * (2 + qint64(kMaxTextBytes)) + 4096;

// Permission and open failures carry just the path; any other kind takes the caller's fallback
// code and adds the reason text to the path.
SettingsError fileError(QFileDevice::FileError kind, const QString &path, const QString &reason, int fallback)
{
    switch (kind) {
    case QFileDevice::PermissionsError:
        return SettingsError::make(SettingsError::kPermissionDenied, path);
    case QFileDevice::OpenError:
        return SettingsError::make(SettingsError::kPathAccess, path);
    default:
        return SettingsError::make(fallback, path + QStringLiteral(": ") + reason);
    }
}

SettingsError fileError(const QFileDevice &file, const QString &path, int fallback)
{
    return fileError(file.error(), path, file.errorString(), fallback);
}

} // namespace

bool folderWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // QTemporaryFile replaces the X's to get a unique name and deletes the file when probe goes
    // out of scope, so the test leaves nothing behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".yoruka-probe-XXXXXX")));
    return probe.open();
}

bool installedFolder(const QString &folder)
{
    const QFileInfo info(folder);
    QString path = info.canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist, so the prefix test then works
    // on the cleaned absolute path.
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    for (const char *prefix : {"/usr", "/opt", "/bin", "/sbin"}) {
        const QString p = QLatin1String(prefix);
        // The added slash keeps a sibling such as /optical from matching /opt.
        if (path == p || path.startsWith(p + QLatin1Char('/')))
            return true;
    }
    // A folder of another user's (a package's, an administrator's) is theirs,
    // even where this user may write into it.
    struct stat st
    {
    };
    // A failed stat counts as not installed; settingsFileIn still rejects a folder that does not
    // exist, through folderWritable.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid != ::geteuid();
}

namespace {

QString settingsFileIn(const QString &executablePath, const QString &perUserFolder)
{
    const QFileInfo exe(executablePath);
    const QString name = exe.completeBaseName() + QStringLiteral(".in4");
    const QString beside = exe.absolutePath();
    // The prefix and owner test comes first: root can usually write to /usr, so the probe alone
    // would put the file there.
    if (!installedFolder(beside) && folderWritable(beside))
        return QDir(beside).filePath(name);
    return QDir(perUserFolder).filePath(name);
}

} // namespace

QString settingsFileFor(const QString &executablePath)
{
    return settingsFileIn(executablePath, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString simulatorSettingsFile(const QString &binFolder)
{
    // The simulator names no organisation: its AppConfigLocation is the
    // generic one with its own name.
    const QString perUser = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                .filePath(QStringLiteral("yoruka"));
    // The binary's name is fixed here, so the file is yoruka.in4 in either folder, whatever
    // program calls.
    return settingsFileIn(QDir(binFolder).filePath(QStringLiteral("yoruka")), perUser);
}

QString systemSettingsFile(const QString &userFile)
{
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    const QString name = QStringLiteral("yoruka/") + QFileInfo(userFile).fileName();
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir))
            continue;
        const QString candidate = QDir(dir).filePath(name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

SettingsRead readSettingsFile(const QString &path)
{
    if (path.isEmpty())
        return {SettingsError::make(SettingsError::kBadFileName), {}};
    const QFileInfo info(path);
    if (!info.exists())
        return {SettingsError::make(SettingsError::kFileNotFound, path), {}};
    if (!info.isFile())
        return {SettingsError::make(SettingsError::kPathAccess, path), {}};
    // Never waits on a FIFO put at the name since it was looked at.
    QFile file;
    const files::MatchedFile opened = files::openRegularFile(path, file);
    if (opened.state == files::FileState::NoAccess)
        return {SettingsError::make(SettingsError::kPermissionDenied, path), {}};
    if (!opened.ok())
        return {SettingsError::make(SettingsError::kPathAccess, path), {}};
    SettingsRead r;
    // The cap of 561169 bytes bounds the memory used: a longer file is cut there, not refused.
    r.bytes = file.read(kMaxFileBytes);
    if (file.error() != QFileDevice::NoError)
        return {fileError(file, path, SettingsError::kDeviceIo), {}};
    return r;
}

SettingsError writeSettingsFile(const QString &path, const QByteArray &bytes, const std::function<void()> &beforeCommit)
{
    if (path.isEmpty())
        return SettingsError::make(SettingsError::kBadFileName);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return SettingsError::make(SettingsError::kPathAccess, folder);
    QString reason;
    QFileDevice::FileError failure = QFileDevice::NoError;
    // reason and failure are used only when this returns false; failure then selects the code,
    // with kDeviceIo for kinds fileError does not name.
    if (files::writeFileAtomically(path, bytes, reason, {beforeCommit, &failure}))
        return {};
    return fileError(failure, path, reason, SettingsError::kDeviceIo);
}

} // namespace yoruka::settings
