/*
 * Splits the version text at CR LF and checks that the caller's model name and year land in it,
 * the year at the end of the fifth line.
 */
#include "panel/VersionText.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(VersionText, FiveLinesWithModelVersionAndYear)
{
    const QString text = yoruka::panel::versionText(QStringLiteral("yoruka"), 2026);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6); // five lines, each ending in CR LF
    EXPECT_EQ(lines[0], QStringLiteral("機種：yoruka"));
    EXPECT_EQ(lines[1], QStringLiteral("バージョン：4.0.0  ServiceRelease 1"));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("2026")));
    EXPECT_TRUE(lines[5].isEmpty());
}
