// The ticket preview of the control panel with a real plugin: drawing at each
// stop, the company choice, the copy menu and the widening of the panel.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/Program.h"
#include "app/TicketPicture.h"
#include "board/FareBoard.h"
#include "options/OptionsModel.h"
#include "tools/render/RenderCommand.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using yoruka::options::OptionId;

using namespace yoruka;

namespace {

const QString kFull = QStringLiteral(YORUKA_SOURCE_DIR "/examples/full-ticket.4SP");

// Compares whole 32-bit pixel values, so a transparent white pixel does not count as white.
// QRect's bottom and right are inclusive, hence the <=. An empty area gives true, so a null image
// would pass as white; a size check beside it tells the two apart.
bool allWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Each test gets a fresh Program whose messages are collected in a list, so that resetOnRoute12
// can insist that none came.
class TicketPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program.startUp();
        program.bridge().setMessageSink([this](const QString &text) { messages << text; });
        program.setFareDataFolder(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
    }

    // As the options page does it: the preview on, the plugin loaded and in the path box.
    void usePlugin(const QString &path)
    {
        options().set(OptionId::TicketPreviewUsed, true);
        ASSERT_TRUE(program.setTicketPlugin(path));
        options().setText(OptionId::TicketPlugin, path);
    }

    // Keys 10, 1, 2, 11, 1 enter route 12 and section 1. An unexpected message fails here with its
    // text, instead of turning up later as a puzzling picture.
    void resetOnRoute12()
    {
        program.fareBoard().sendEntryFrameBack(0);
        for (int key : {10, 1, 2, 11, 1})
            program.fareBoard().pressKey(key);
        program.fareBoard().resetFromKeypad();
        ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    options::OptionsModel &options() { return program.options(); }
    app::ControlPanel &ctl() { return program.controlPanel(); }
    const QImage &picture() { return ctl().ticketPicture()->surface(); }

    app::Program program{false};
    QStringList messages;
};

} // namespace

TEST_F(TicketPreviewTest, EachStopDisplayDrawsTheTicketAtThePluginsSize)
{
    usePlugin(kFull);
    // Loading the plugin is enough to resize the picture: no stop has been drawn yet. Before a
    // plugin is loaded, the copy test below finds 220 x 93.
    EXPECT_EQ(ctl().ticketPicture()->size(), QSize(230, 112));
    resetOnRoute12();
    EXPECT_EQ(picture().size(), QSize(230, 112));
    EXPECT_FALSE(allWhite(picture(), picture().rect()));
    // picture() hands out a reference to the surface the next step draws on, so the first ticket
    // has to be kept as a copy.
    const QImage first = picture().copy();
    program.fareBoard().stepForward();
    EXPECT_NE(picture(), first); // the next stop's ticket (another number, name, barcodes)
}

TEST_F(TicketPreviewTest, WithThePreviewOffOrNoPluginThePictureStaysWhite)
{
    usePlugin(kFull);
    // The plugin stays loaded here, so a white picture can come from the option alone.
    options().set(OptionId::TicketPreviewUsed, false);
    resetOnRoute12();
    EXPECT_TRUE(allWhite(picture(), picture().rect()));

    options().set(OptionId::TicketPreviewUsed, true);
    options().setText(OptionId::TicketPlugin, QString()); // cleared with the cross
    // The step asks for a new drawing under the changed options. setTicketPlugin is not called
    // again: the empty path text must be enough to keep the picture white.
    program.fareBoard().stepForward();
    EXPECT_TRUE(allWhite(picture(), picture().rect()));
}

TEST_F(TicketPreviewTest, TheCompanyNameIsPrintedOnlyOnceOneIsChosen)
{
    usePlugin(kFull);
    ASSERT_EQ(ctl().companyList()->count(), 3);
    ASSERT_EQ(ctl().companyList()->currentIndex(), -1);
    resetOnRoute12();
    // Covers x 72 to 223 and y 4 to 17, inside the 230 x 112 ticket. It is first shown to be white
    // with no company chosen, so ink found there later must come from the choice.
    const QRect companyArea(72, 4, 152, 14); // where the sample plugin prints it
    EXPECT_TRUE(allWhite(picture(), companyArea));
    // The choice takes effect at the next stop display, not at once.
    ctl().companyList()->setCurrentIndex(1);
    EXPECT_TRUE(allWhite(picture(), companyArea));
    program.fareBoard().stepForward();
    EXPECT_FALSE(allWhite(picture(), companyArea));
}

TEST_F(TicketPreviewTest, OpeningAndHidingTheAreaNeitherRedrawsNorLosesTheTicket)
{
    usePlugin(kFull);
    resetOnRoute12(); // drawn while the area is hidden
    ASSERT_FALSE(ctl().previewToggle()->isChecked());
    const QImage drawn = picture().copy();
    EXPECT_FALSE(allWhite(drawn, drawn.rect()));
    options().set(OptionId::TicketPreviewUsed, false); // would give a white picture if redrawn
    // The first click opens the area and the second hides it again; comparing with the copy taken
    // before covers both.
    ctl().previewToggle()->click();
    ctl().previewToggle()->click();
    EXPECT_EQ(picture(), drawn);
}

TEST_F(TicketPreviewTest, CheckFourWidensWithItsCaptionsAndKeepsThePanelOnTheScreen)
{
    app::ControlPanel &panel = ctl();
    const QRect screen = panel.screen()->geometry();
    // QRect::right() is left + width - 1, hence the + 1. On a screen 1920 wide with a frame of
    // 353, x is 1920 - 353 = 1567 and the right edge falls on 1919. Widened to 600, the panel has
    // to move 247 left, to 1320, to end on 1919 again.
    panel.move(screen.right() + 1 - panel.frameGeometry().width(),
               screen.bottom() + 1 - panel.frameGeometry().height());
    const QPoint corner = panel.pos();

    panel.previewToggle()->click();
    EXPECT_EQ(panel.width(), 600);
    EXPECT_EQ(panel.previewToggle()->text(), QStringLiteral("<<"));
    EXPECT_EQ(panel.previewToggle()->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    EXPECT_EQ(panel.frameGeometry().right(), screen.right()); // moved left just enough
    EXPECT_EQ(panel.pos().y(), corner.y());

    panel.previewToggle()->click();
    EXPECT_EQ(panel.width(), 353);
    EXPECT_EQ(panel.previewToggle()->text(), QStringLiteral(">>"));
    EXPECT_EQ(panel.previewToggle()->toolTip(), QStringLiteral("整理券プレビューを開きます"));
    EXPECT_EQ(panel.pos(), corner); // and back

    // With room to the right it widens in place.
    panel.move(screen.topLeft());
    panel.previewToggle()->click();
    EXPECT_EQ(panel.pos(), screen.topLeft());
    // Nothing was moved on opening, so hiding must not shift the panel to the right: it goes back
    // only by what it had moved.
    panel.previewToggle()->click();
    EXPECT_EQ(panel.pos(), screen.topLeft());
}

TEST_F(TicketPreviewTest, CopyPutsThePictureOnTheClipboard)
{
    app::TicketPicture &pic = *ctl().ticketPicture();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Text put there beforehand, so that finding none afterwards proves the copy replaced the old
    // contents.
    clipboard->setText(QStringLiteral("something else"));
    pic.MnuHideCopy()->trigger();
    // Before anything was drawn: white, the picture box's size.
    QImage copied = clipboard->image();
    ASSERT_EQ(copied.size(), QSize(220, 93));
    EXPECT_TRUE(allWhite(copied.convertToFormat(QImage::Format_RGB32), copied.rect()));
    EXPECT_TRUE(clipboard->text().isEmpty()); // the clipboard was emptied first

    usePlugin(kFull);
    resetOnRoute12();
    pic.MnuHideCopy()->trigger();
    // The clipboard may hand the image back in another pixel format, and QImage's == is false for
    // differing formats even when the colours agree.
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), picture());
}

TEST_F(TicketPreviewTest, ARightClickOpensTheCopyMenuAndOtherButtonsDoNot)
{
    app::TicketPicture &pic = *ctl().ticketPicture();
    ASSERT_EQ(pic.MnuHide()->actions().size(), 1);
    EXPECT_EQ(pic.MnuHideCopy()->text(), QStringLiteral("コピー(&C)"));
    const auto press = [&pic](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), pic.mapToGlobal(QPointF(5, 5)), button, button,
                          Qt::NoModifier);
        // sendEvent returns only when the handler has finished, so the menu has to be opened
        // without waiting for a choice; otherwise the checks after the right click would not be
        // reached.
        QApplication::sendEvent(&pic, &event);
    };
    press(Qt::LeftButton);
    EXPECT_FALSE(pic.MnuHide()->isVisible());
    press(Qt::RightButton);
    EXPECT_TRUE(pic.MnuHide()->isVisible());
    pic.MnuHide()->hide();
}

TEST(TicketRender, AFileThatIsNoPluginEndsTheCommandWithOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile broken(dir.filePath("broken.4SP"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Well-formed JSON, so the refusal has to come from what it says and not from its syntax.
    broken.write("{\"format\": \"yoruka-ticket-plugin\", \"version\": 7}");
    broken.close();
    render::RenderOptions o;
    o.dataFolder = QStringLiteral(YORUKA_BINARY_DIR "/examples");
    o.route = QStringLiteral("12");
    o.section = QStringLiteral("1");
    o.out = dir.filePath("panel.png");
    o.ticketPlugin = broken.fileName();
    o.ticketOut = dir.filePath("ticket.png");
    EXPECT_EQ(render::runRender(o), 1);
    // The route and section are the same as in the successful run below, so a missing panel
    // picture means the bad plugin stopped the command before any output.
    EXPECT_FALSE(QFile::exists(o.out));

    o.ticketPlugin = kFull;
    o.company = 3; // the sample has three: 0..2
    EXPECT_EQ(render::runRender(o), 2);
    o.company = 2;
    EXPECT_EQ(render::runRender(o), 0);
    // An image that cannot be loaded is null with size 0 x 0, so this also proves the ticket file
    // was written and is readable.
    EXPECT_EQ(QImage(o.ticketOut).size(), QSize(230, 112));
}
