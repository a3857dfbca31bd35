/*
 * Gives each known error number its fixed description and formats number and description for the
 * user. SettingsError::make builds the description once, and settingsErrorMessage later only wraps
 * it.
 */
#include "settings/SettingsError.h"

namespace yoruka::settings {

namespace {
QString standardDescription(int code)
{
    switch (code) {
    case SettingsError::kInvalidArgument:
        return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case SettingsError::kBadFileName:
        return QStringLiteral("ファイル名または番号が不正です。");
    case SettingsError::kFileNotFound:
        return QStringLiteral("ファイルが見つかりません。");
    case SettingsError::kDeviceIo:
        return QStringLiteral("デバイス I/O エラーです。");
    case SettingsError::kInputPastEnd:
        return QStringLiteral("ファイルにこれ以上データがありません。");
    case SettingsError::kPermissionDenied:
        return QStringLiteral("書き込みできません。");
    case SettingsError::kPathAccess:
        return QStringLiteral("パス名が無効です。");
    case SettingsError::kInvalidValue:
        return QStringLiteral("プロパティの値が不正です。");
    // Codes without a text of their own still get a general one, so the description is not empty.
    default:
        return QStringLiteral("エラーが発生しました。");
    }
}
} // namespace

SettingsError SettingsError::make(int code, const QString &detail)
{
    QString text = standardDescription(code);
    // The detail, such as a field's name, follows in full-width brackets; without one no empty
    // brackets appear.
    if (!detail.isEmpty())
        text += QStringLiteral("（%1）").arg(detail);
    return SettingsError{code, text};
}

QString settingsErrorMessage(const SettingsError &error)
{
    // The description goes in last, so a "%1" inside it is not taken for a marker.
    return QStringLiteral("エラー Code:%1\r\n内容:%2").arg(error.code).arg(error.description);
}

} // namespace yoruka::settings
