/*
 * Checks that folderUrl gives a local file URL for an existing folder and nothing for an empty,
 * blank or missing path, and that openFolder returns false for an empty one.
 */
#include "companion/OpenFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::companion;

TEST(OpenFolder, OnlyAnExistingFolderIsHandedOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto url = folderUrl(dir.path());
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isLocalFile());
    EXPECT_EQ(url->toLocalFile(), dir.path());

    EXPECT_FALSE(folderUrl(QString()));
    EXPECT_FALSE(folderUrl(QStringLiteral("   ")));
    EXPECT_FALSE(folderUrl(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(openFolder(QString()));
}

TEST(OpenFolder, ShellCharactersStayPartOfThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name mixes characters special to a shell with Japanese text, and must come back from the
    // URL unchanged.
    const QString odd = dir.filePath(QStringLiteral("a b;$(x)&運賃"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const auto url = folderUrl(odd);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toLocalFile(), odd);
}
