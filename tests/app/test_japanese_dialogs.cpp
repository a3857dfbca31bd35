// The exit question reads Japanese whatever the locale (CTest runs this once
// more under LANG=C).
#include "app/Program.h"
#include "board/FareBoard.h"
#include "companion/JapaneseUi.h"
#include "companion/modal_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace yoruka;

// The exit question is a modal box, so the answer has to be arranged before requestShutdown() is
// called. The lambda only copies the texts out while the box exists, and the checks run after it
// has closed.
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
        // Without a default button the string stays empty, and the comparison below fails instead
        // of a null pointer being followed.
        if (box.defaultButton())
            defaultButton = box.defaultButton()->text();
        // The click closes the box and lets requestShutdown() return.
        box.button(QMessageBox::No)->click();
        answered = true;
    });
    program.requestShutdown();
    ASSERT_TRUE(answered) << "no question was asked";
    EXPECT_EQ(title, QStringLiteral("ヨルカの終了確認"));
    EXPECT_EQ(text, QStringLiteral("ヨルカを終了しますか？"));
    // The comparison covers the order as well: Yes before No, each with its mnemonic.
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
    EXPECT_EQ(defaultButton, QStringLiteral("はい(&Y)"));
}

// The messages of the reset and the settings file carry the application's
// title, the program's name as its menu entry shows it.
TEST(JapaneseDialogs, AMessageIsTitledWithTheProgramsName)
{
    ASSERT_TRUE(companion::installJapaneseUi(*qApp));
    qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice");
    app::Program program{false};
    program.startUp();
    program.setFareDataFolder(QStringLiteral("/nonexistent/fare-data"));

    QString title, text;
    companion::test::answerNextModal<QMessageBox>([&](QMessageBox &box) {
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    // No message sink is set in this case, so the refusal comes up as a message box, which the
    // lambda above reads and closes.
    program.fareBoard().resetFromKeypad();
    EXPECT_EQ(title, QStringLiteral("ヨルカ"));
    EXPECT_FALSE(text.isEmpty()) << "the refused route's message";
}
