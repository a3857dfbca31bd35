// While "表示消去" is pressed in, the locked controls of the control panel look
// locked: each is drawn dimmer than while it can be used.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/Program.h"
#include "widgets/ReversedScrollBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// The brightest pixel (HSV value) where the widget shows on its frame: the
// text, the handle, the arrows.
int brightest(QWidget *widget)
{
    const QImage image = widget->parentWidget()->grab(widget->geometry()).toImage();
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, image.pixelColor(x, y).value());
    return most;
}

TEST(LockedControls, SlidersAndTheirCaptionsDimWhileTheDisplayIsCleared)
{
    app::Program program{false};
    program.startUp();
    QStringList messages;
    program.bridge().setMessageSink([&](const QString &text) { messages << text; });
    program.setFareDataFolder(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
    app::ControlPanel &ctl = program.controlPanel();
    ctl.show();
    // Route 12 from section 1 on the keypad, so that the toggle and the steps work.
    app::KeypadEntryFrame *keypad = ctl.keypadFrame();
    for (int key : {10, 1, 2, 11, 1})
        keypad->CommandButton1(key)->click();
    keypad->resetButton()->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    const std::pair<const char *, QWidget *> controls[] = {
        {"Label3(0) ｽｸﾛｰﾙ速度", ctl.findChild<QLabel *>(QStringLiteral("Label3_0"))},
        {"Label3(1) ｽｸﾛｰﾙ間隔", ctl.findChild<QLabel *>(QStringLiteral("Label3_1"))},
        {"Label1(0)", ctl.sliderReadout(0)},
        {"Label1(1)", ctl.sliderReadout(1)},
        {"HScroll1(0)", ctl.scrollSlider(0)},
        {"HScroll1(1)", ctl.scrollSlider(1)},
        {"Check2 深夜料金", ctl.lateNightBox()},
        // Already dimmed before: the step buttons, the yardstick.
        {"Command2(1) データ送り", ctl.stepButton(1)},
    };
    std::vector<int> usable;
    for (const auto &[name, widget] : controls) {
        ASSERT_NE(widget, nullptr) << name;
        usable.push_back(brightest(widget));
    }

    ctl.displayClearButton()->click();
    ASSERT_FALSE(ctl.sliderGroup()->isEnabled());
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const auto &[name, widget] = controls[i];
        EXPECT_FALSE(widget->isEnabled()) << name;
        EXPECT_LT(brightest(widget), usable[i] * 17 / 20) << name << " looks as usable as before";
    }
}

} // namespace
