// The import dialog shows every pattern of a feed as the data tool numbers
// it, a pattern that cannot be imported greyed with its reason and never
// chosen, and the feed's warnings under the choice.

#include "tools/editor/GtfsImportDialog.h"

#include "tools/editor/gtfs_feed_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

// Each test starts from a dialog already shown and loaded with the faulty feed, which gives two
// routes: one with two importable patterns, one with a single refused pattern. The tests drive the
// dialog through its own widgets (tree, OK button, warning list, status label) and read the result
// back from them or from the chosen pattern.
class GtfsDialogFixture : public ::testing::Test
{
protected:
    // The dialog is shown first because isVisible() is false for a child of a hidden window, and
    // the clicks aim at rows that have been laid out.
    void SetUp() override
    {
        dialog.show();
        ASSERT_TRUE(dialog.loadFeed(testing::writeFaultyFeed(dir.path())));
    }

    // Both indexes count from 0, and patterns are children of their route's item. An index past
    // the end gives a null item, so the row counts are worth asserting first.
    QTreeWidgetItem *patternRow(int route, int k) const { return dialog.tree()->topLevelItem(route)->child(k); }

    // Declared before the dialog, so the folder is removed only after the dialog reading from it
    // is destroyed.
    QTemporaryDir dir;
    GtfsImportDialog dialog;
};

TEST_F(GtfsDialogFixture, RowsCarryTheListingsFactsAndNumbers)
{
    QTreeWidget *tree = dialog.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    const QTreeWidgetItem *back = patternRow(0, 1);
    EXPECT_EQ(back->text(GtfsImportDialog::NumberColumn), QStringLiteral("運行パターン 2"));
    EXPECT_EQ(back->text(GtfsImportDialog::DirectionColumn), QStringLiteral("復路"));
    EXPECT_EQ(back->text(GtfsImportDialog::EndsColumn), QStringLiteral("温泉 → 駅前"));
    EXPECT_EQ(back->text(GtfsImportDialog::StopsColumn), QStringLiteral("4"));
    EXPECT_EQ(back->text(GtfsImportDialog::FaresMissingColumn), QStringLiteral("5"));
    // Numbers run on across routes: route 0 holds patterns 1 and 2, so the first child of route 1
    // is number 3.
    EXPECT_EQ(patternRow(1, 0)->text(GtfsImportDialog::NumberColumn), QStringLiteral("運行パターン 3"));
    // The first pattern is chosen, and the status names it as gtfs-list does.
    EXPECT_EQ(tree->currentItem(), patternRow(0, 0));
    EXPECT_TRUE(dialog.status()->text().contains(QStringLiteral("pattern 1: direction 0: 4 stops, 駅前 → 温泉")))
        << dialog.status()->text().toStdString();
    // With the open route's number, as the import summary names it.
    dialog.setRouteNumber(12);
    EXPECT_TRUE(dialog.status()->text().contains(
        QStringLiteral("系統 12  pattern 1  1 駅前－温泉  駅前 → 温泉  4 stop(s)  0 fare(s) missing")))
        << dialog.status()->text().toStdString();
}

TEST_F(GtfsDialogFixture, ARefusedPatternShowsWhyAndCannotBeChosen)
{
    QTreeWidget *tree = dialog.tree();
    QTreeWidgetItem *refused = patternRow(1, 0);
    EXPECT_FALSE(refused->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(refused->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(refused->text(GtfsImportDialog::NoteColumn).startsWith(QStringLiteral("取り込めません：")));
    EXPECT_TRUE(refused->text(GtfsImportDialog::NoteColumn).contains(QStringLiteral("stop_times.txt: line 15")));
    EXPECT_TRUE(tree->topLevelItem(1)->text(0).contains(QStringLiteral("取り込めません")));

    // Neither a click nor the keys choose it, and made current it is no choice.
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // An importable row is current first, so that a click or key that moved the choice would show.
    tree->setCurrentItem(patternRow(0, 1));
    ASSERT_TRUE(dialog.chosenPattern().has_value());
    EXPECT_TRUE(ok->isEnabled());
    // visualItemRect() is in viewport coordinates, which is why the mouse events go to the
    // viewport and the key events to the tree itself.
    const QPoint at = tree->visualItemRect(refused).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(tree->viewport(), &click);
    }
    EXPECT_EQ(tree->currentItem(), patternRow(0, 1));
    // The refused pattern is the last row of the tree, so End aims straight at it.
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End}) {
        QKeyEvent press(QEvent::KeyPress, key, {});
        QApplication::sendEvent(tree, &press);
        EXPECT_NE(tree->currentItem(), refused);
    }
    // Setting the current item from code gets past the missing flags, so the choice and the OK
    // button must depend on more than which row is current.
    tree->setCurrentItem(refused);
    EXPECT_FALSE(dialog.chosenPattern().has_value());
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(GtfsDialogFixture, TheWarningsShowUnderTheChoiceAndFold)
{
    QListWidget *warnings = dialog.warningList();
    ASSERT_EQ(warnings->count(), 1);
    EXPECT_TRUE(warnings->item(0)->text().startsWith(QStringLiteral("stops.txt: line 4, column parent_station:")));
    EXPECT_TRUE(warnings->isVisible());
    auto *toggle = dialog.findChild<QToolButton *>(QStringLiteral("gtfsWarningsToggle"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->text().contains(QStringLiteral("警告 1 件")));
    toggle->click();
    EXPECT_FALSE(warnings->isVisible());
    toggle->click();
    EXPECT_TRUE(warnings->isVisible());
}

TEST_F(GtfsDialogFixture, AFailedReadKeepsTheListingAndTheFeedItCameFrom)
{
    // Taken before the failed read, because the rows still listed must go on belonging to this
    // feed when a pattern is imported.
    const QString shown = dialog.feedPath();
    const QString broken = dir.filePath(QStringLiteral("broken.zip"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a zip archive");
    file.close();

    EXPECT_FALSE(dialog.loadFeed(broken));
    EXPECT_TRUE(dialog.status()->text().contains(QStringLiteral("読み込めませんでした")))
        << dialog.status()->text().toStdString();
    ASSERT_EQ(dialog.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.tree()->currentItem(), patternRow(0, 0));
    ASSERT_TRUE(dialog.chosenPattern());
    EXPECT_EQ(dialog.feedPath(), shown);
}

} // namespace
} // namespace yoruka::editor
