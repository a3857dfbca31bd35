// "音声の調節": its values go to the engine and the per-user store on OK, a
// voice file that does not exist is refused with a message, and Cancel gives
// the engine back what it had.
#include "app/VoiceSettingsDialog.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/speech_fixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// The fixture builds a new engine for each test, and what a test reads back through
// loadSpeechSettings() is kept apart from the user's own data by the QStandardPaths test mode.
class VoiceSettingsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    // Nothing is synthesized here: the places need not exist.
    sound::OpenJTalkSetup setup{QStringLiteral("/nonexistent/open_jtalk"), QStringLiteral("/nonexistent/dic"),
                                QStringLiteral("/nonexistent/voice.htsvoice")};
    sound::testing::RecordingOutput output;
    // Must stay below setup and output: members are built in the order declared, and the engine is
    // built from both.
    sound::OpenJTalkEngine engine{setup, output};
};

TEST_F(VoiceSettingsDialogTest, OkAppliesAndKeepsTheValues)
{
    app::VoiceSettingsDialog dialog(engine, QStringLiteral("音声の調節"), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
    sound::SpeechSettings wanted;
    wanted.speed = 1.3;
    wanted.halfTones = 2.5;
    wanted.volumeDb = -6;
    dialog.setValues(wanted);
    EXPECT_EQ(dialog.values(), wanted);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The engine and the store are checked apart, because OK has to reach both.
    EXPECT_EQ(engine.settings(), wanted);
    EXPECT_EQ(sound::loadSpeechSettings(), wanted);
}

TEST_F(VoiceSettingsDialogTest, AMissingVoiceFileIsRefusedAndNothingIsLost)
{
    app::VoiceSettingsDialog dialog(engine, QStringLiteral("音声の調節"), nullptr);
    // Shown first, or the later check that the dialog is still open would mean nothing.
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("voiceFile"))->setText(QStringLiteral("/nonexistent/私の声.htsvoice"));
    QString message;
    // Queued before accept(), which blocks inside the message box: the box's own event loop runs
    // this, notes the text and closes it. If no box came up, message stays empty and the
    // comparison fails.
    QTimer::singleShot(0, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->close();
        }
    });
    dialog.accept();
    EXPECT_EQ(message, QStringLiteral("声のファイルが見つかりません。"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(engine.settings(), sound::SpeechSettings{});
    EXPECT_EQ(dialog.values().voiceFile, QStringLiteral("/nonexistent/私の声.htsvoice"));
}

TEST_F(VoiceSettingsDialogTest, CancelAfterListeningRestoresTheEngine)
{
    sound::SpeechSettings before;
    before.speed = 0.8;
    // Set before the dialog is built, so that there is a state to go back to: 0.8 here, 1.9 after
    // listening, 0.8 again after Cancel.
    engine.setSettings(before);
    app::VoiceSettingsDialog dialog(engine, QStringLiteral("音声の調節"), nullptr);
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("speed"))->setValue(1.9);
    dialog.listen();
    EXPECT_EQ(engine.settings().speed, 1.9);
    dialog.reject();
    EXPECT_EQ(engine.settings(), before);
}

} // namespace
