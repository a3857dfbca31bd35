#pragma once
// An error of the settings file: a number and a description, shown to the
// user as "エラー Code:" number, a line break, "内容:" description.

#include <QString>

namespace yoruka::settings {

struct SettingsError
{
    int code = 0; // 0: no error
    QString description;

    bool ok() const { return code == 0; }
    // 52 and 53: there is no settings file (yet); the load ends silently.
    bool noFile() const { return code == kBadFileName || code == kFileNotFound; }

    static constexpr int kInvalidArgument = 5;
    static constexpr int kBadFileName = 52;
    static constexpr int kFileNotFound = 53;
    static constexpr int kDeviceIo = 57;
    static constexpr int kInputPastEnd = 62;
    static constexpr int kPermissionDenied = 70;
    static constexpr int kPathAccess = 75;
    static constexpr int kInvalidValue = 380;

    static SettingsError make(int code, const QString &detail = {});
};

// The message box text.
QString settingsErrorMessage(const SettingsError &error);

} // namespace yoruka::settings
