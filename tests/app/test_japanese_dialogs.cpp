// The exit question reads Japanese whatever the locale (CTest runs this once
// more under LANG=C).
#include "app/Program.h"
#include "companion/JapaneseUi.h"
#include "companion/modal_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace yoruka;

TEST(JapaneseDialogs, ExitQuestionAsksInJapanese)
{
    ASSERT_TRUE(companion::installJapaneseUi(*qApp));
    app::Program program{false};
    program.startUp();

    QString title, text, defaultButton;
    QStringList buttons;
    bool answered = false;
    companion::test::answerNextModal<QMessageBox>([&](QMessageBox &box) {
        title = box.windowTitle();
        text = box.text();
        for (QAbstractButton *b : box.buttons())
            buttons << b->text();
        if (box.defaultButton())
            defaultButton = box.defaultButton()->text();
        box.button(QMessageBox::No)->click();
        answered = true;
    });
    program.requestShutdown();
    ASSERT_TRUE(answered) << "no question was asked";
    EXPECT_EQ(title, QStringLiteral("ヨルカの終了確認"));
    EXPECT_EQ(text, QStringLiteral("ヨルカを終了しますか？"));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
    EXPECT_EQ(defaultButton, QStringLiteral("はい(&Y)"));
}
