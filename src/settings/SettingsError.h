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
    bool noFile() const { return code == BadFileName || code == FileNotFound; }

    static constexpr int InvalidArgument = 5;
    static constexpr int BadFileName = 52;
    static constexpr int FileNotFound = 53;
    static constexpr int DeviceIo = 57;
    static constexpr int InputPastEnd = 62;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathAccess = 75;
    static constexpr int InvalidValue = 380;

    static SettingsError make(int code, const QString &detail = {});
};

// The message box text.
QString settingsErrorMessage(const SettingsError &error);

} // namespace yoruka::settings
