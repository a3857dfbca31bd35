// A large feed read from the GTFS dialog: the event loop keeps running while
// it reads, the progress dialog comes up, and 取消 ends the read without a feed.
#include "tools/editor/GtfsImportDialog.h"

#include "tools/editor/generated_feed.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

QProgressDialog *shownProgress()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

TEST(FeedTaskProgress, TheWindowKeepsRunningAndCancelEndsTheRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Large enough to be still reading when the dialog comes up.
    ASSERT_TRUE(testing::writeGeneratedFeed(dir.path(), 200000, 12));

    GtfsImportDialog dialog;
    dialog.show();
    int ticks = 0;
    QString label;
    QString button;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        QProgressDialog *progress = shownProgress();
        if (!progress || !label.isEmpty())
            return;
        label = progress->labelText();
        if (auto *cancel = progress->findChild<QPushButton *>()) {
            button = cancel->text();
            cancel->click();
        }
    });
    timer.start(20);
    EXPECT_FALSE(dialog.loadFeed(dir.path()));
    timer.stop();

    EXPECT_GT(ticks, 0);
    EXPECT_EQ(label, QStringLiteral("GTFS を読み込んでいます…"));
    EXPECT_EQ(button, QStringLiteral("取消"));
    EXPECT_EQ(dialog.tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.feed().feed().routes.empty());
    EXPECT_TRUE(
        dialog.findChild<QLabel *>(QStringLiteral("gtfsStatus"))->text().contains(QStringLiteral("取り消しました")));
    EXPECT_EQ(shownProgress(), nullptr);
}

TEST(FeedTaskProgress, AFeedReadBehindTheDialogIsListed)
{
    GtfsImportDialog dialog;
    ASSERT_TRUE(dialog.loadFeed(QStringLiteral(YORUKA_SOURCE_DIR "/examples/gtfs-demo")));
    EXPECT_EQ(dialog.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(shownProgress(), nullptr);
}

} // namespace
} // namespace yoruka::editor
