// What the preview hands to the plugin at a stop display: the date in each
// date mode, the company index, and TicketDate across a change of day.
#include "plugin_fixture.h"

#include "board/FareBoard.h"
#include "ticket/TicketPreviewDraw.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka;
using board::TicketDateMode;

// Each source of the date holds a different day, so picking the wrong one shows in the result.
TEST(PreviewDate, EachModeGivesItsForm)
{
    const QDate today(2009, 3, 5);
    // The system day is written month first with both parts padded to two digits: 5 March 2009
    // becomes "03-05-2009".
    EXPECT_EQ(ticket::previewDateText(TicketDateMode::SystemAtPrint, today, "01-02-2008", "2007/12/31"), "03-05-2009");
    EXPECT_EQ(ticket::previewDateText(TicketDateMode::SystemAtRouteSetting, today, "01-02-2008", "2007/12/31"),
              "01-02-2008");
    // A fixed date is passed on as typed, slashes included; it is not brought into the dashed
    // month-first form.
    EXPECT_EQ(ticket::previewDateText(TicketDateMode::Fixed, today, "01-02-2008", "2007/12/31"), "2007/12/31");
    // Printing mode needs neither of the stored texts, so both may be empty.
    EXPECT_EQ(ticket::previewDateText(TicketDateMode::SystemAtPrint, QDate(2026, 11, 23), "", ""), "11-23-2026");
}

TEST(PreviewDrawCall, CarriesTheNineArguments)
{
    board::FixedOptions o;
    o.pluginPath = QStringLiteral("/tickets/full.4SP");
    o.dateMode = TicketDateMode::Fixed;
    o.fixedDate = QStringLiteral("2009/03/05");
    const QDateTime now(QDate(2026, 3, 7), QTime(8, 5, 9));
    // The date comes from the options because the mode is Fixed, not from the "03-07-2026" handed
    // in. "00012" is read as decimal 12, and the time keeps its leading zeros.
    ticket::TicketDrawCall expected{"/tickets/full.4SP", "本町三丁目", "2009/03/05", "08:05:09", 12, 4, 3, -1};
    EXPECT_EQ(ticket::ticketDrawCall(o, "本町三丁目", 4, "00012", "03-07-2026", now, 3, -1), expected);
    // The route is the value of the digits; no company chosen is -1 whatever
    // the list reports.
    expected.route = 0;
    // With no digits entered the route is 0, the same as for "00000" and "0".
    EXPECT_EQ(ticket::ticketDrawCall(o, "本町三丁目", 4, "", "03-07-2026", now, 3, -1), expected);
    // Any negative company index from the list has to arrive as -1: here -7 goes in and -1 is
    // expected.
    EXPECT_EQ(ticket::ticketDrawCall(o, "本町三丁目", 4, "00000", "03-07-2026", now, 3, -7), expected);
    expected.companyIndex = 2;
    EXPECT_EQ(ticket::ticketDrawCall(o, "本町三丁目", 4, "0", "03-07-2026", now, 3, 2), expected);
    expected.route = 99999;
    EXPECT_EQ(ticket::ticketDrawCall(o, "本町三丁目", 4, "99999", "03-07-2026", now, 3, 2).route, 99999);
}

TEST(PreviewPicture, IsWhiteWhenThePreviewIsOffOrThePathNamesNoPlugin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("t.4SP"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ticket::test::bytesOf(ticket::test::fullPlugin()));
    // Closed before drawing, so that the plugin's bytes are on disk when the path is opened again.
    file.close();

    QImage picture(200, 100, QImage::Format_RGB32);
    const ticket::TicketDrawCall call{file.fileName(), "本町三丁目", "03-07-2026", "08:05:09", 12, 4, 3, 0};
    // Captures the picture by reference, so one check serves after each redraw.
    auto isWhite = [&picture] {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    };
    // Starting from red proves that the white is painted by the call and not left over from a
    // blank image.
    picture.fill(Qt::red);
    ticket::redrawTicketPicture(picture, false, call);
    EXPECT_TRUE(isWhite());
    ticket::redrawTicketPicture(picture, true, call);
    EXPECT_FALSE(isWhite());
    ticket::TicketDrawCall cleared = call;
    cleared.pluginPath.clear();
    // The picture still holds the ticket drawn before; an empty path must wipe it even with the
    // preview on.
    ticket::redrawTicketPicture(picture, true, cleared);
    EXPECT_TRUE(isWhite());
}

namespace {

// Just enough of the windows for a reset: every stop display builds the
// preview's drawing call as the control panel does.
class PreviewRecordingView : public board::FarePanelView
{
public:
    void setCellValue(int, std::int16_t) override {}
    void setCellText(int, const QString &) override {}
    void resetSegments(int, bool) override {}
    int prefixMode() const override { return 0; }
    void setPrefixMode(int) override {}
    void setStopName(const QString &) override {}
    bool clockDigitVisible() const override { return false; }
    void setClockTimerOn(bool) override {}
    void setClockDigitText(int, const QString &) override {}
    void setKeypadLabel(int, const QString &) override {}
    void sendEntryFrameToBack(int) override {}
    void setControlEnabled(board::PanelControl, bool) override {}
    bool lateNightFare() const override { return false; }
    void showMessage(const QString &text) override { messages << text; }
    void playSound(const QString &, const QString &, bool, int) override {}
    void processEvents() override {}
    void lampTestPause(int) override {}
    void loadAnnouncements(const QString &, const QString &) override {}
    bool VoiceAvailable() const override { return false; }
    // Dereferences all three pointers below, so they must be set before the board shows its first
    // stop. The call is built from the board's state at that moment, which lets the test compare
    // successive stops.
    void RedrawTicketPreview(int row) override
    {
        const board::FareRow &stop = board->state().table.row(row);
        calls.push_back(ticket::ticketDrawCall(*options, stop.StopName, stop.TicketNumber, board->state().RouteDigits,
                                               board->TicketDate(), *now, row, -1));
    }

    // Not owned. The board takes the view in its constructor, so the view can get the board's
    // address only afterwards.
    const board::FareBoard *board = nullptr;
    const board::OptionSource *options = nullptr;
    const QDateTime *now = nullptr;
    std::vector<ticket::TicketDrawCall> calls;
    QStringList messages;
};

} // namespace

TEST(PreviewDrawCall, KeepsTheRouteSettingDayAcrossMidnightInTheKeepingMode)
{
    QDateTime now(QDate(2026, 3, 7), QTime(23, 59, 0));
    board::FixedOptions o;
    o.fareFolder = QStringLiteral(YORUKA_BINARY_DIR "/examples");
    o.previewUsed = true;
    o.dateMode = TicketDateMode::SystemAtRouteSetting;
    PreviewRecordingView view;
    // The clock is captured by reference: assigning to now moves the board's day and the view's
    // time together.
    board::FareBoard board(view, o, [&now] { return now.date(); });
    view.board = &board;
    view.options = &o;
    view.now = &now;

    // These keys leave route 12 entered, as the recorded call shows below.
    for (int key : {10, 1, 2, 11, 1})
        board.pressKey(key);
    board.resetFromKeypad();
    ASSERT_TRUE(view.messages.isEmpty()) << view.messages.join('\n').toStdString();
    // One reset gives exactly one preview call.
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls.back().date, "03-07-2026");
    EXPECT_EQ(view.calls.back().route, 12);
    EXPECT_EQ(view.calls.back().stopIndex, 1);

    now = QDateTime(QDate(2026, 3, 8), QTime(0, 1, 0));
    // Two minutes later it is another day: the time moves to 00:01:00 while the date stays on the
    // day of the reset.
    board.stepForward();
    EXPECT_EQ(view.calls.back().date, "03-07-2026");
    EXPECT_EQ(view.calls.back().time, "00:01:00");
    EXPECT_EQ(view.calls.back().stopIndex, 2);

    // The date of the moment in the printing mode; the next reset takes the new day.
    o.dateMode = TicketDateMode::SystemAtPrint;
    // The mode was changed in the options object the board already uses, and it takes effect at
    // the next stop display without a reset.
    board.stepForward();
    EXPECT_EQ(view.calls.back().date, "03-08-2026");
    o.dateMode = TicketDateMode::SystemAtRouteSetting;
    // No key is pressed again: the digits of the first entry still serve. Stepping alone would
    // keep 7 March in this mode; the reset is what stores 8 March.
    board.resetFromKeypad();
    EXPECT_EQ(view.calls.back().date, "03-08-2026");
}
