/*
 * Builds the version box text from the fixed version numbers and the caller's model name and year.
 */
#include "panel/VersionText.h"

namespace yoruka::panel {

namespace {
constexpr int kMajor = 4;
constexpr int kMinor = 0;
constexpr int kRevision = 0;
} // namespace

QString versionText(const QString &modelName, int currentYear)
{
    const QString crlf = QStringLiteral("\r\n");
    // The model name is joined with +, outside arg(), so a percent sign in it stays literal.
    return QStringLiteral("機種：") + modelName + crlf
           + QStringLiteral("バージョン：%1.%2.%3  ServiceRelease 1").arg(kMajor).arg(kMinor).arg(kRevision) + crlf
           + crlf + QStringLiteral("配布：yoruka プロジェクト") + crlf
           + QStringLiteral("開発：yoruka の開発者たち (C) %1").arg(currentYear) + crlf;
}

} // namespace yoruka::panel
