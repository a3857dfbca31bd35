#include "settings/SettingsStore.h"

#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace yoruka::settings {

namespace {

// 17 texts of the longest storable length and the fixed fields, with room to spare.
constexpr qint64 MaxFileBytes = 17 * (2 + qint64(MaxTextBytes)) + 4096;

SettingsError fileError(const QFileDevice &file, const QString &path, int fallback)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError: return SettingsError::make(SettingsError::PermissionDenied, path);
    case QFileDevice::OpenError: return SettingsError::make(SettingsError::PathAccess, path);
    default: return SettingsError::make(fallback, path + QStringLiteral(": ") + file.errorString());
    }
}

} // namespace

bool folderWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".yoruka-probe-XXXXXX")));
    return probe.open();
}

QString settingsFileFor(const QString &executablePath)
{
    const QFileInfo exe(executablePath);
    const QString name = exe.completeBaseName() + QStringLiteral(".in4");
    const QString beside = exe.absolutePath();
    if (folderWritable(beside))
        return QDir(beside).filePath(name);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(name);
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
        return {SettingsError::make(SettingsError::BadFileName), {}};
    const QFileInfo info(path);
    if (!info.exists())
        return {SettingsError::make(SettingsError::FileNotFound, path), {}};
    if (!info.isFile())
        return {SettingsError::make(SettingsError::PathAccess, path), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {fileError(file, path, SettingsError::PathAccess), {}};
    SettingsRead r;
    r.bytes = file.read(MaxFileBytes);
    if (file.error() != QFileDevice::NoError)
        return {fileError(file, path, SettingsError::DeviceIo), {}};
    return r;
}

SettingsError writeSettingsFile(const QString &path, const QByteArray &bytes, const std::function<void()> &beforeCommit)
{
    if (path.isEmpty())
        return SettingsError::make(SettingsError::BadFileName);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return SettingsError::make(SettingsError::PathAccess, folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileError(file, path, SettingsError::PathAccess);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const SettingsError error = fileError(file, path, SettingsError::DeviceIo);
        file.cancelWriting();
        return error;
    }
    if (beforeCommit)
        beforeCommit();
    if (!file.commit())
        return fileError(file, path, SettingsError::DeviceIo);
    return {};
}

} // namespace yoruka::settings
