#pragma once
// Where the settings file lives, and reading and writing it whole.

#include "settings/SettingsError.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace yoruka::settings {

// The file beside the executable, for a build or a portable folder of the
// user's own: its folder, its file name without the extension, ".in4". For an
// installed program (installedFolder) or a folder that cannot be written, the
// same file name in the per-user configuration folder
// (QStandardPaths::AppConfigLocation), for root too. Reading and writing use
// the same place.
QString settingsFileFor(const QString &executablePath);

// The file the simulator, "yoruka" in `binFolder`, reads and writes by the
// rules of settingsFileFor, whichever program asks: its per-user folder is the
// simulator's own (~/.config/yoruka), not the asking program's.
QString simulatorSettingsFile(const QString &binFolder);

// True for a folder under a system prefix (/usr, /opt, /bin, /sbin, after
// links are resolved) or owned by another user than the one running: no
// program files of the user's own live there.
bool installedFolder(const QString &folder);

// The system-wide defaults for a user who has no settings file yet: the
// first "yoruka/<name of userFile>" that is a file in the folders of
// XDG_CONFIG_DIRS, in their order ("/etc/xdg" when it is unset or empty;
// relative entries are ignored). "" when there is none. Such a file is only
// ever read: the settings are written to the user's own file.
QString systemSettingsFile(const QString &userFile);

// True when a file can be made in the folder (tried, not judged by its mode).
bool folderWritable(const QString &folder);

struct SettingsRead
{
    SettingsError error; // 52/53 when there is no file
    QByteArray bytes;
};

// The whole file; refuses anything but a plain file (a folder, a device or a
// pipe would fail or block), and reads no more than a settings file can hold.
SettingsRead readSettingsFile(const QString &path);

// Writes the file atomically: the previous file stays whole until the new
// one is complete. `beforeCommit`, when given, runs after every byte is
// written and before the file replaces the old one.
SettingsError writeSettingsFile(const QString &path, const QByteArray &bytes,
                                const std::function<void()> &beforeCommit = {});

} // namespace yoruka::settings
