// The editor's panel preview against the simulator itself: the same stop of
// the same route must give the same picture, whatever was edited on the way.
#include "tools/editor/PanelPreview.h"

#include "app/ControlPanel.h"
#include "app/FarePanelWindow.h"
#include "app/Program.h"
#include "board/FareBoard.h"
#include "board/FareData.h"
#include "files/FileWrite.h"
#include "widgets/StopNameDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace yoruka;
using editor::PanelPreview;

namespace {

// The sample routes in the build folder; preview and simulator both read route 12 from here, so
// any difference between their pictures comes from the drawing.
const QString kExamples = QStringLiteral(YORUKA_BINARY_DIR "/examples");

// Reads the file anew on each call, so a test may edit its rows freely. The check is an EXPECT
// because gtest's ASSERT macros can't be used in a function that returns a value.
std::vector<board::FareRow> sampleRoute()
{
    std::vector<board::FareRow> rows;
    QString error;
    EXPECT_TRUE(board::readFareFile(kExamples + QStringLiteral("/12.hy3"), rows, error)) << error.toStdString();
    return rows;
}

// The simulator's panel: route 12 of `folder` set at section 1, stepped forward to `stop`.
QImage simulatorPanel(const QString &folder, int stop, bool lateNight)
{
    app::Program program(false);
    program.startUp();
    QStringList messages;
    program.setMessageSink([&messages](const QString &text) { messages << text; });
    // Folder and late-night box are set before the route is keyed in, so that the entry finds both
    // in place.
    program.setFareDataFolder(folder);
    program.controlPanel().lateNightBox()->setChecked(lateNight);
    program.setRouteOnKeypad(QStringLiteral("12"), QStringLiteral("1"));
    // No rows means the route did not load; the messages gathered above then tell why.
    EXPECT_GT(program.fareBoard().state().RowCount, 0) << messages.join('\n').toStdString();
    // Section 1 starts at stop 1, so stop n takes n - 1 steps: stop 6 is five steps on.
    for (int i = 1; i < stop; ++i)
        program.fareBoard().stepForward();
    widgets::StopNameDisplay &name = *program.farePanel().stopNameDisplay();
    // A name too long for the display scrolls. Putting it back to position 0 makes the picture
    // independent of how much time has passed.
    if (name.isScrolling())
        name.advanceScrollTo(0);
    // Images of different formats never compare equal, so the grab is brought to the RGB32 of the
    // preview's picture.
    return program.farePanel().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves the rows as a real fare file and lets the simulator open it, so an edited route is
// compared as it would look after saving. The file must be called 12.hy3 because the other
// overload keys in route 12. The temporary folder lives until the picture has been taken.
QImage simulatorPanel(const std::vector<board::FareRow> &rows, int stop, bool lateNight)
{
    QTemporaryDir dir;
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(board::encodeFareFile(rows, bytes, error)) << error.toStdString();
    EXPECT_TRUE(files::writeFileAtomically(dir.filePath(QStringLiteral("12.hy3")), bytes, error));
    return simulatorPanel(dir.path(), stop, lateNight);
}

// Where the preview was asked to paint, once it has painted.
class PaintRegions : public QObject
{
public:
    // Holds the widget without owning it; the filter sees the widget's events before the widget
    // does.
    explicit PaintRegions(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    // Adds up the regions of the paint events and counts them. Returning false lets each event go
    // on to the widget, which would otherwise not be drawn.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_widget && event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }

private:
    QWidget *m_widget;
};

// Compares PanelPreview pictures with a simulator started afresh for each comparison. While a test
// runs, the voice variable names a path that does not exist, so the simulator does not depend on a
// voice installed on the machine.
class PanelPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice"); }
    void TearDown() override { qunsetenv("YORUKA_HTS_VOICE"); }
};

TEST_F(PanelPreviewTest, ShowsEachStopAsTheSimulatorDoes)
{
    const std::vector<board::FareRow> rows = sampleRoute();
    // The cases below count on this length: stop 20 has to be the last one.
    ASSERT_EQ(rows.size(), 20u);
    const struct
    {
        int stop;
        bool lateNight;
    } cases[] = {
        {1, false},  // the first stop: no 次は
        {2, false},  // 次は, the first fares
        {6, false},  // a name too long for the display
        {20, false}, // the last stop, every cell
        {9, true},   // late-night fares, doubled
    };
    // One preview goes through all the cases, back from stop 20 to 9 as well, so anything left
    // over from the stop shown before would spoil the comparison.
    PanelPreview preview;
    preview.setRows(rows);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << c.stop << (c.lateNight ? " late night" : ""));
        preview.setLateNight(c.lateNight);
        preview.setStop(c.stop);
        EXPECT_TRUE(preview.panelImage() == simulatorPanel(kExamples, c.stop, c.lateNight));
        EXPECT_EQ(preview.lastMessage(), QString());
    }
}

// The pictures as recorded: a change of the drawing shows as another checksum
// (of the pixels, independent of any file format).
TEST_F(PanelPreviewTest, DrawsTheSampleRouteAsRecorded)
{
    const struct
    {
        int stop;
        bool lateNight;
        const char *sha256;
    } cases[] = {
        {1, false, "57069b02a26ed5ed72f3f438e6b41255bc981780998a29fcd7707fa50564d1ea"},
        {6, false, "5712a45fcf830d7a27f7b38805345445698875243c1e5b77298c1d8cd2dde9d2"},
        {9, true, "df55f536cb021377823d8df3ab490ced266e8b4eaafb6bada7c28dbc31c3467e"},
        {20, false, "d1bb90e1af3841e9baa608bfb90496eeb28d473b104a9be98bfe32a20b89c1e4"},
    };
    PanelPreview preview;
    preview.setRows(sampleRoute());
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << c.stop << (c.lateNight ? " late night" : ""));
        preview.setLateNight(c.lateNight);
        preview.setStop(c.stop);
        const QImage &picture = preview.panelImage();
        // The hash below reads four bytes for each pixel, which holds for this format.
        ASSERT_EQ(picture.format(), QImage::Format_RGB32);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Hashed row by row over width × 4 bytes, so the checksum covers the pixels and no padding
        // at a row's end.
        for (int y = 0; y < picture.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(picture.constScanLine(y)),
                                        qsizetype(picture.width()) * 4));
        EXPECT_EQ(hash.result().toHex().toStdString(), c.sha256);
    }
}

TEST_F(PanelPreviewTest, FollowsEveryEditAsTheSavedRouteWouldShow)
{
    using Edit = std::function<void(std::vector<board::FareRow> &)>;
    // Stops count from 1 and rows from 0, so stop 5 is r[4]. changesPanel keeps a case from
    // passing because its edit had no effect: r[10] is stop 11 while stop 5 is shown, and column
    // 41 lies past the forty cells, so these two must leave the picture as it was.
    const struct
    {
        const char *what;
        int stop; // shown while editing
        Edit edit;
        bool changesPanel;
    } cases[] = {
        {"a fare of the shown stop", 5, [](auto &r) { r[4].Data(3) = 990; }, true},
        {"a fare blanked", 5, [](auto &r) { r[4].Data(1) = -1; }, true},
        {"the shown stop renamed", 5, [](auto &r) { r[4].StopName = QStringLiteral("桜川駅東口"); }, true},
        {"a long name", 3, [](auto &r) { r[2].StopName = QStringLiteral("桜川市立総合医療センター北口"); }, true},
        {"another stop", 5, [](auto &r) { r[10].Data(7) = 1234; }, false},
        {"the first stop", 1, [](auto &r) { r[0].StopName = QStringLiteral("始発"); }, true},
        {"a fare column past the cells", 7, [](auto &r) { r[6].Data(41) = 3; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<board::FareRow> rows = sampleRoute();
        PanelPreview preview;
        preview.setRows(rows);
        preview.setStop(c.stop);
        // A copy, not a reference: it has to keep the old picture while the preview draws the new
        // one.
        const QImage before = preview.panelImage();
        c.edit(rows);
        // Each row is sent, though one alone was edited, so rows that did not change must not
        // disturb the picture either.
        for (std::size_t i = 0; i < rows.size(); ++i)
            preview.setRow(int(i) + 1, rows[i]);
        EXPECT_TRUE(preview.panelImage() == simulatorPanel(rows, c.stop, false));
        // And it must still be the same route when reopened at that stop.
        PanelPreview fresh;
        // A preview that never saw the old rows gives the same picture only if the edited one kept
        // nothing stale.
        fresh.setRows(rows);
        fresh.setStop(c.stop);
        EXPECT_TRUE(fresh.panelImage() == preview.panelImage());
        EXPECT_EQ(preview.panelImage() != before, c.changesPanel);
    }
}

// The editor redraws the preview from inside its own handlers (a cell's
// commit while the focus moves): an event run in the middle of one, a click
// that deletes the cell's editor say, would pull the widget out from under it.
TEST_F(PanelPreviewTest, DrawsAnEditWithoutRunningPendingEvents)
{
    std::vector<board::FareRow> rows = sampleRoute();
    PanelPreview preview;
    preview.setRows(rows);
    preview.setStop(6);
    bool ran = false;
    // A queued call waits until events are processed, so the flag turns true as soon as any of the
    // redraws below runs the event queue.
    QMetaObject::invokeMethod(
        &preview, [&ran] { ran = true; }, Qt::QueuedConnection);
    rows[5].StopName = QStringLiteral("中央図書館前");
    rows[5].Data(1) = 990;
    preview.setRow(6, rows[5]);
    preview.setStop(7);
    preview.setRows(rows);
    EXPECT_FALSE(ran);
    // Shows that the call really was pending; without this, the false above would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(PanelPreviewTest, ShorterRouteHoldsTheStopWithinIt)
{
    std::vector<board::FareRow> rows = sampleRoute();
    PanelPreview preview;
    preview.setRows(rows);
    // Stop 18 no longer exists once the route is cut to 12 stops, so the preview has to fall back
    // to stop 12, the new last one.
    preview.setStop(18);
    rows.resize(12);
    preview.setRows(rows);
    EXPECT_TRUE(preview.panelImage() == simulatorPanel(rows, 12, false));
    // A change beyond the route's stops is not one of them.
    board::FareRow extra = rows[0];
    extra.StopName = QStringLiteral("圏外");
    // Stop 15 of a route with 12 stops: the row must neither be shown nor lengthen the route.
    preview.setRow(15, extra);
    EXPECT_TRUE(preview.panelImage() == simulatorPanel(rows, 12, false));
}

TEST_F(PanelPreviewTest, LateNightOverflowIsToldNotThrown)
{
    std::vector<board::FareRow> rows = sampleRoute();
    // 20000 fits in 16 signed bits, but 40000 is above their limit of 32767. So the route is fine
    // by day and overflows only when the late-night fare is worked out.
    rows[3].Data(2) = 20000; // doubled it leaves 16 bits
    PanelPreview preview;
    preview.setRows(rows);
    preview.setStop(4);
    EXPECT_EQ(preview.lastMessage(), QString());
    preview.setLateNight(true);
    EXPECT_FALSE(preview.lastMessage().isEmpty());
    // Leaving late night has to clear the message and bring back the normal picture, so the failed
    // drawing must leave nothing behind.
    preview.setLateNight(false);
    EXPECT_EQ(preview.lastMessage(), QString());
    EXPECT_TRUE(preview.panelImage() == simulatorPanel(rows, 4, false));
}

TEST_F(PanelPreviewTest, PaintsOnlyWhatAnEditChanged)
{
    std::vector<board::FareRow> rows = sampleRoute();
    PanelPreview preview;
    preview.setRows(rows);
    preview.setStop(8);
    // At the panel's own size nothing is scaled, so a painted region can be measured against the
    // panel directly.
    preview.resize(preview.panelImage().size());
    preview.show();
    PaintRegions regions(&preview);
    // Lets the first full painting happen now, so it isn't counted as the result of an edit.
    QApplication::processEvents();
    // If no paint event were seen here, the empty regions expected below would mean nothing.
    ASSERT_GT(regions.paints, 0);
    // At its own size the widget is the panel.
    EXPECT_TRUE(preview.grab().toImage().convertToFormat(QImage::Format_RGB32) == preview.panelImage());

    // Gives the region one edit repaints. The counters are reset first, which also drops the paint
    // caused by the grab above; events are then processed because a widget's update is only
    // scheduled until then.
    const auto afterEdit = [&](int stop, const board::FareRow &row) {
        regions.painted = {};
        regions.paints = 0;
        preview.setRow(stop, row);
        QApplication::processEvents();
        return regions.painted;
    };
    board::FareRow other = rows[2];
    other.Data(5) = 777;
    EXPECT_TRUE(afterEdit(3, other).isEmpty()) << "a stop not shown";
    board::FareRow same = rows[7];
    EXPECT_TRUE(afterEdit(8, same).isEmpty()) << "nothing changed";
    board::FareRow shown = rows[7];
    shown.Data(4) = 555;
    // One of forty cells is about 1/40 of the panel. The limit of 1/20 leaves room for borders but
    // fails if a whole row or the panel is repainted.
    const QRegion painted = afterEdit(8, shown);
    ASSERT_FALSE(painted.isEmpty());
    // One cell of the forty, not the panel.
    EXPECT_LT(painted.boundingRect().width() * painted.boundingRect().height(),
              preview.width() * preview.height() / 20);
}

TEST_F(PanelPreviewTest, ScaledToFitWithItsAspect)
{
    PanelPreview preview;
    preview.setRows(sampleRoute());
    const QSize panel = preview.panelImage().size();
    EXPECT_EQ(preview.heightForWidth(panel.width() / 2), panel.height() / 2);
    // Half the width at full height: the width decides the scale, and the spare height becomes
    // margins above and below.
    preview.resize(panel.width() / 2, panel.height());
    const QImage shown = preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = preview.panelImage().scaled(panel / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The picture is centred: with a panel 400 high it is 200 high and starts at 100.
    const int top = (panel.height() - expected.height()) / 2;
    const QRgb margin = preview.palette().window().color().rgb();
    EXPECT_EQ(shown.pixel(0, 0), margin);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), margin);
    // The panel's grey frame and a fare cell's dark face at their scaled places.
    int close = 0;
    // Every seventh pixel in both directions is compared, with some tolerance in red and green,
    // since the widget's smooth scaling need not match QImage's to the last bit.
    for (int y = 0; y < expected.height(); y += 7) {
        for (int x = 0; x < expected.width(); x += 7) {
            const QRgb a = shown.pixel(x, top + y), b = expected.pixel(x, y);
            close += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) < 48;
        }
    }
    // Rounded up, because the loops start at 0: a height of 15 gives rows 0, 7 and 14, and (15 +
    // 6) / 7 is 3.
    const int samples = ((expected.height() + 6) / 7) * ((expected.width() + 6) / 7);
    EXPECT_GT(close, samples * 9 / 10);
}

} // namespace
