// The routes opened last: newest first, each once however its path is
// spelled, at most kMaxEntries, kept in a file of the user's configuration.
#include "tools/editor/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

TEST(RecentFiles, NewestFirstEachOnceAndNoMoreThanTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto route = [&](int n) {
        const QString path = dir.filePath(QStringLiteral("%1.hy3").arg(n));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QDir(dir.path()).canonicalPath() + QStringLiteral("/%1.hy3").arg(n);
    };
    RecentFiles recent(dir.path());
    EXPECT_TRUE(recent.files().isEmpty());
    recent.add(route(1));
    recent.add(route(2));
    // The same file by another spelling moves to the front, once.
    recent.add(dir.path() + QStringLiteral("/./1.hy3"));
    EXPECT_EQ(recent.files(), (QStringList{route(1), route(2)}));

    for (int n = 3; n <= RecentFiles::kMaxEntries + 2; ++n)
        recent.add(route(n));
    const QStringList files = RecentFiles(dir.path()).files();
    ASSERT_EQ(files.size(), RecentFiles::kMaxEntries);
    EXPECT_EQ(files.first(), route(RecentFiles::kMaxEntries + 2));
    EXPECT_FALSE(files.contains(route(2)));

    recent.remove(route(RecentFiles::kMaxEntries + 2));
    EXPECT_EQ(recent.files().first(), route(RecentFiles::kMaxEntries + 1));
    recent.clear();
    EXPECT_TRUE(RecentFiles(dir.path()).files().isEmpty());
    EXPECT_TRUE(QFile::exists(recent.storePath()));
}

} // namespace
