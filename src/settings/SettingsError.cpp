#include "settings/SettingsError.h"

namespace yoruka::settings {

namespace {
QString standardDescription(int code)
{
    switch (code) {
    case SettingsError::InvalidArgument: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case SettingsError::BadFileName: return QStringLiteral("ファイル名または番号が不正です。");
    case SettingsError::FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case SettingsError::DeviceIo: return QStringLiteral("デバイス I/O エラーです。");
    case SettingsError::InputPastEnd: return QStringLiteral("ファイルにこれ以上データがありません。");
    case SettingsError::PermissionDenied: return QStringLiteral("書き込みできません。");
    case SettingsError::PathAccess: return QStringLiteral("パス名が無効です。");
    case SettingsError::InvalidValue: return QStringLiteral("プロパティの値が不正です。");
    default: return QStringLiteral("エラーが発生しました。");
    }
}
} // namespace

SettingsError SettingsError::make(int code, const QString &detail)
{
    QString text = standardDescription(code);
    if (!detail.isEmpty())
        text += QStringLiteral("（%1）").arg(detail);
    return SettingsError{code, text};
}

QString settingsErrorMessage(const SettingsError &error)
{
    return QStringLiteral("エラー Code:%1\r\n内容:%2").arg(error.code).arg(error.description);
}

} // namespace yoruka::settings
