/*
 * Drives Nr3FolderDlg through a modal QFileDialog, once accepting a temporary folder and once
 * rejecting. The answer is queued first because the call returns only when the dialog has closed.
 */
#include "companion/FolderDialog.h"
#include "modal_fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::companion;

TEST(FolderDialog, ReturnsTheChosenFolderUnderThePrompt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString title;
    bool foldersOnly = false;
    test::answerNextModal<QFileDialog>([&](QFileDialog &dlg) {
        title = dlg.windowTitle();
        foldersOnly = dlg.fileMode() == QFileDialog::Directory;
        dlg.setDirectory(dir.path());
        static_cast<QDialog &>(dlg).accept(); // as the dialog's own button does
    });
    const QString chosen = Nr3FolderDlg(nullptr, QStringLiteral("フォルダーを選択してください"));
    // Canonical paths are compared so that a symbolic link in the temporary path cannot fail a
    // correct choice.
    EXPECT_EQ(QDir(chosen).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(title, QStringLiteral("フォルダーを選択してください"));
    EXPECT_TRUE(foldersOnly);
}

TEST(FolderDialog, CancelReturnsEmpty)
{
    test::answerNextModal<QFileDialog>([](QFileDialog &dlg) { dlg.reject(); });
    EXPECT_EQ(Nr3FolderDlg(nullptr, QStringLiteral("p")), QString());
}
