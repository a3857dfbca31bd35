// The settings button's modal showing: both windows are disabled meanwhile.
#include "options/OptionsDialog.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using yoruka::options::OptionsDialog;

TEST(ShowOptionsModal, DisablesBothWindowsWhileTheDialogIsShown)
{
    QWidget farePanel, controlPanel;
    // Owned by the fare panel as the program does, so its disabling must not reach the dialog.
    auto *dlg = new OptionsDialog(&farePanel);
    bool seen = false;
    QTimer::singleShot(0, dlg, [&] {
        seen = true;
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(dlg->isModal());
        EXPECT_FALSE(farePanel.isEnabled());
        EXPECT_FALSE(controlPanel.isEnabled());
        EXPECT_TRUE(dlg->isEnabled());
        dlg->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    yoruka::options::showOptionsModal(*dlg, farePanel, controlPanel);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(farePanel.isEnabled());
    EXPECT_TRUE(controlPanel.isEnabled());
}
