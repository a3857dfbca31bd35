// The settings file through the program: written at the confirmed exit, read
// as the last step of start-up, and what a damaged file does.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelWindow.h"
#include "app/PanelSettings.h"
#include "app/Program.h"
#include "board/FareBoard.h"
#include "common/dialog_watch.h"
#include "options/OptionsDialog.h"
#include "panel/PanelGeometry.h"
#include "settings/SettingsFile.h"
#include "settings_fixture.h"
#include "tools/data/FareDataTool.h"
#include "tools/render/RenderCommand.h"
#include "tools/render/RenderOptions.h"
#include "widgets/ReversedScrollBar.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/StopNameDisplay.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

using yoruka::options::OptionId;

using namespace yoruka;
using namespace settings_fixture;

namespace {

// Runs whole programs on a settings file in a temporary folder and compares what they show, report
// and save with the records the file was made from. A test usually encodes records, writes them
// with put(), calls start() and then looks at the windows, at messages or at saved(), which parses
// what the program would write now. Starting again replaces the program, so only the file carries
// values from one run to the next. contents() returns an empty array when a file cannot be opened,
// which looks the same as an empty file.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held before. A failed ASSERT leaves only this helper, not the test
// that called it.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// Keeps one program at a time and the messages since its start. dir is declared before program, so
// the folder is removed only after the program is gone.
class SettingsProgramTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString file() const { return dir.filePath(QStringLiteral("yoruka.in4")); }

    // A program started on `file()` as the real one starts.
    app::Program &start()
    {
        // Cleared so that messages belongs to the newest start alone.
        messages.clear();
        // The new program is built before the assignment destroys the old one. References to
        // windows of an earlier start() are invalid from then on.
        program = std::make_unique<app::Program>(false);
        program->setMessageSink([this](const QString &text) { messages << text; });
        // The sink and the path have to be set before startUp(), because the file is read at its
        // end and an error in it is reported at that moment.
        program->setSettingsFile(file());
        program->startUp();
        return *program;
    }

    // What the program would write now.
    SettingsRecords saved()
    {
        // Saved under another name and the path put back afterwards, so file() keeps its bytes.
        // Tests rely on this when they check that a load has written nothing, or when they start
        // again on the same file.
        const QString other = dir.filePath(QStringLiteral("saved.in4"));
        program->setSettingsFile(other);
        EXPECT_TRUE(program->SaveSettings().ok());
        program->setSettingsFile(file());
        SettingsRecords r;
        EXPECT_TRUE(parseSettings(contents(other), r).complete);
        return r;
    }

    QTemporaryDir dir;
    std::unique_ptr<app::Program> program;
    QStringList messages;
};

TEST_F(SettingsProgramTest, AFirstRunShowsTheDefaultsAndWrites498Bytes)
{
    app::Program &p = start();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFile::exists(file())) << "nothing is written before the exit";
    ASSERT_TRUE(p.SaveSettings().ok());
    const QByteArray bytes = contents(file());
    EXPECT_EQ(bytes.size(), 498);
    SettingsRecords r;
    ASSERT_TRUE(parseSettings(bytes, r).complete);
    // Where start-up puts the control panel depends on the screen, so the expected position is
    // taken from the window, at 15 units to a pixel.
    const QPoint ctl = p.controlPanel().pos();
    expectSameFields(firstStart(today(), ctl.x() * 15, ctl.y() * 15), r);
}

TEST_F(SettingsProgramTest, EveryFieldComesBackInAFreshProgramByteForByte)
{
    const SettingsRecords stored = everyFieldChanged();
    put(file(), encodeSettings(stored));
    app::Program &p = start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    expectSameFields(stored, saved(), {QStringLiteral("SoundInfo.txtSelectSound(2)")});
    ASSERT_TRUE(p.SaveSettings().ok());
    // Stricter than the comparison by field above: texts, numbers and order must give the same
    // bytes again.
    EXPECT_EQ(contents(file()), encodeSettings(stored));

    // And the windows show it.
    app::FarePanelWindow &form = p.farePanel();
    EXPECT_EQ(form.pos(), QPoint(70, 50));
    EXPECT_EQ(p.controlPanel().pos(), QPoint(40, 30));
    EXPECT_EQ(form.fareCell(1)->Value(), widgets::SegmentValue(QStringLiteral(" ")));
    EXPECT_EQ(form.fareCell(2)->Shift(), 1);
    EXPECT_EQ(form.fareCell(3)->Shift(), 2);
    EXPECT_EQ(form.fareCell(40)->FillZero(), 1);
    EXPECT_EQ(form.fareCell(7)->BackColor(), quint32(rgb(10, 11, 12)));
    EXPECT_EQ(p.optionsDialog().digitSample().DegitForeColor(), quint32(rgb(16, 17, 18)));
    EXPECT_EQ(form.stopNameDisplay()->BackColor(), quint32(rgb(20, 21, 22)));
    EXPECT_EQ(form.stopNameDisplay()->prefixMode(), 2);
    // isVisibleTo() tells whether the label would show if the form did, so the form need not be on
    // the screen.
    EXPECT_FALSE(form.ticketNumberLabel(1)->isVisibleTo(&form)) << "labels switched off";
    app::ControlPanel &ctl = p.controlPanel();
    EXPECT_EQ(ctl.sliderReadout(0)->text(), QStringLiteral("2000"));
    EXPECT_EQ(ctl.previewToggle()->text(), QStringLiteral("<<")) << "the preview opened";
    EXPECT_TRUE(ctl.lateNightBox()->isChecked());
    // The last of the 17 stored colours.
    EXPECT_EQ(p.options().customColours()[16], quint32(rgb(16, 239, 116)));
}

TEST_F(SettingsProgramTest, TheEntryFrameInFrontComesBack)
{
    // Siblings later in children() are drawn over earlier ones, so the frame with the greater
    // index is in front.
    const auto listInFront = [](app::ControlPanel &ctl) {
        const QObjectList order = ctl.children(); // back to front
        return order.indexOf(ctl.listFrame()) > order.indexOf(ctl.keypadFrame());
    };
    ASSERT_FALSE(listInFront(start().controlPanel())) << "the first start shows the keypad";
    ASSERT_TRUE(program->SaveSettings().ok());
    // EntryFrame names the frame that lies behind: 0 stands for the lists, which leaves the keypad
    // in front, and 1 for the keypad.
    EXPECT_EQ(saved().CtrlData.EntryFrame, 0) << "the lists behind";
    EXPECT_FALSE(listInFront(start().controlPanel())) << "untouched, the keypad stays in front";

    program->fareBoard().sendEntryFrameBack(1);
    ASSERT_TRUE(listInFront(program->controlPanel()));
    ASSERT_TRUE(program->SaveSettings().ok());
    EXPECT_EQ(saved().CtrlData.EntryFrame, 1);
    // start() builds a new program here, so the order of the frames can only have come from the
    // file saved above.
    EXPECT_TRUE(listInFront(start().controlPanel())) << "the lists were in front";
    EXPECT_EQ(program->fareBoard().EntryFrame(), 1);

    // Back to the first order, so that 0 is also tested as a value restored after a 1 and not just
    // as the default.
    program->fareBoard().sendEntryFrameBack(0);
    ASSERT_TRUE(program->SaveSettings().ok());
    EXPECT_FALSE(listInFront(start().controlPanel())) << "the keypad was in front again";
    EXPECT_EQ(program->fareBoard().EntryFrame(), 0);
}

// An option button is selected by any value but 0, as by the -1 the program
// writes; the next save writes -1.
TEST_F(SettingsProgramTest, AnOptionButtonTakesAnyNonZeroValueAsSelected)
{
    SettingsRecords expected = everyFieldChanged();
    // the other one of the pair than everyFieldChanged's
    setNumbers(expected, {O::StepSoundSynchronous, O::StepSoundAsynchronous}, {0, -1});
    // Copied after the pair above was changed, so stored and expected select the same buttons and
    // differ only in the number that says "selected".
    SettingsRecords stored = expected;
    setNumbers(stored, {O::StepSoundSynchronous, O::StepSoundAsynchronous}, {0, 1});
    // The numbers go to the fields in the order listed: "by column" gets 1 and "by flag" gets -2,
    // while the two "always the same" buttons stay at 0.
    setNumbers(stored,
               {O::StepSoundAlwaysTheSame, O::StepSoundByColumn, O::PreAnnouncementSoundAlwaysTheSame,
                O::PreAnnouncementSoundByFlag},
               {0, 1, 0, -2});
    // The largest number a two-byte field can hold, still just "selected".
    stored.Options.number(O::On2PictureUser) = 32767;
    setNumbers(stored, {O::TicketDateAtPrint, O::TicketDateAtRouteSetting, O::TicketDateFixed}, {0, 0, 7});
    put(file(), encodeSettings(stored));
    start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    expectSameFields(expected, saved(), {QStringLiteral("SoundInfo.txtSelectSound(2)")});
}

TEST_F(SettingsProgramTest, ADamagedFileShowsItsErrorAndKeepsWhatWasApplied)
{
    // No file exists yet, so this start shows the defaults, and the panel's position is the one a
    // failed load has to leave.
    const QPoint corner = start().controlPanel().pos();
    const SettingsRecords defaults = firstStart(today(), corner.x() * 15, corner.y() * 15);
    const SettingsRecords stored = everyFieldChanged();
    const QByteArray good = encodeSettings(stored);
    const auto at = [&](const char *field) { return offsetOf(stored, QLatin1String(field)); };
    // The type of v decides how many bytes are overwritten, so it has to match the field: qint16
    // for a choice or a check box, qint32 for a slider. Writing the wrong width would damage the
    // neighbouring field as well.
    const auto with = [&](const char *field, auto v) {
        QByteArray b = good;
        qToLittleEndian(v, b.data() + at(field));
        return b;
    };
    // What stays applied: nothing after a damaged text; the fields read from a
    // short file; after a value a control refuses, the cells and the colour
    // table (set first) and the options before it; after a control panel
    // value, all options.
    enum class Kept { Nothing, WhatWasRead, OptionsBefore, AllOptions };
    struct Case
    {
        const char *what;
        QByteArray bytes;
        int code; // 0: no message
        Kept kept;
        const char *refused = nullptr; // for OptionsBefore
    };
    // The damage falls into three kinds. A value a control refuses gives 380, a text whose count
    // is negative or runs past the end gives 5 or 62, and a file that just stops gives no message.
    // The date, for instance, needs 2 + 10 bytes and is cut after 2 + 9. The file three bytes
    // short still holds the Shift of cell 40, but only half of its ZeroMode.
    const Case cases[] = {
        {"list choice outside its list", with("PanelInfo.Combo2", qint16(12)), 380, Kept::OptionsBefore,
         "PanelInfo.Combo2"},
        {"no choice below -1", with("DegitInfo.Combo4(0)", qint16(-2)), 380, Kept::OptionsBefore,
         "DegitInfo.Combo4(0)"},
        {"check box neither 0 nor 1", with("ChimeiInfo.Check4", qint16(2)), 380, Kept::OptionsBefore,
         "ChimeiInfo.Check4"},
        {"slider beyond its end", with("CtrlDataInfo.HScroll1(1)", qint32(3001)), 380, Kept::AllOptions},
        {"entry frame that does not exist", with("CtrlDataInfo.EntryFrame", qint16(2)), 380, Kept::AllOptions},
        {"negative text length", with("SoundInfo.txtSelectSound(7)", qint16(-5)), 5, Kept::Nothing},
        {"text one past the end", good.left(at("SeirikenInfo.Label10") + 2 + 9), 62, Kept::Nothing},
        {"ends inside the sounds", good.left(at("SoundInfo.Combo1") + 1), 0, Kept::WhatWasRead},
        {"ends before the control panel", good.left(good.size() - 340), 0, Kept::WhatWasRead},
        {"ends inside the cells", good.left(good.size() - 3), 0, Kept::WhatWasRead},
        {"empty file", QByteArray(), 0, Kept::WhatWasRead},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        put(file(), c.bytes);
        // Each case gets a fresh program, so nothing applied by the case before can show up in
        // this one.
        start();
        if (c.code == 0) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("エラー Code:%1\r\n内容:").arg(c.code)))
                << messages[0].toStdString();
            if (c.refused) {
                EXPECT_TRUE(messages[0].contains(QLatin1String(c.refused))) << messages[0].toStdString();
            }
        }

        SettingsRecords expected = defaults;
        QStringList skip{QStringLiteral("SoundInfo.txtSelectSound(2)")};
        switch (c.kept) {
        case Kept::Nothing:
            break;
        case Kept::WhatWasRead:
            // Parsing over the defaults replaces only the fields the bytes hold; the rest keep
            // their default values, which is what the program should show.
            parseSettings(c.bytes, expected);
            break;
        case Kept::OptionsBefore: {
            // Cutting the good file right before the refused field gives the options that came
            // earlier, with defaults for it and what follows. Only Options is taken from this. The
            // cells and colours lie behind the cut, so they are copied from stored, and the window
            // positions stay at their defaults.
            SettingsRecords prefix = defaults;
            parseSettings(good.left(at(c.refused)), prefix);
            expected.Options = prefix.Options;
            expected.Cells = stored.Cells;
            expected.CustColors = stored.CustColors;
            break;
        }
        case Kept::AllOptions:
            expected.Options = stored.Options;
            expected.Cells = stored.Cells;
            expected.CustColors = stored.CustColors;
            // How far the control panel's own record got is not compared here. The fare panel's
            // position is, and it must still be the default.
            for (const char *f : {"EntryFrame", "HScroll1(0)", "HScroll1(1)", "Check2", "Check4", "Left", "Top"})
                skip << QStringLiteral("CtrlDataInfo.") + QLatin1String(f);
            break;
        }
        expectSameFields(expected, saved(), skip);
        EXPECT_EQ(contents(file()), c.bytes) << "a load never writes";
    }
}

// The entry frame's index is needed only by the double click that ends the
// control panel's record: "深夜料金" and ">>" before it are applied first.
TEST_F(SettingsProgramTest, AnEntryFrameOfNoFrameStillLeavesLateNightAndThePreviewApplied)
{
    SettingsRecords stored = everyFieldChanged();
    // Only 0 and 1 name a frame.
    stored.CtrlData.EntryFrame = 2;
    put(file(), encodeSettings(stored));
    app::Program &p = start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("CtrlDataInfo.EntryFrame = 2"))) << messages[0].toStdString();
    EXPECT_TRUE(p.controlPanel().lateNightBox()->isChecked()) << "深夜料金";
    EXPECT_TRUE(p.controlPanel().previewToggle()->isChecked()) << "the preview";
    EXPECT_EQ(p.controlPanel().previewToggle()->text(), QStringLiteral("<<"));
}

// A panel saved with the preview open was stored where the widened panel
// stood; after a restart "<<" still takes it back to its corner.
TEST_F(SettingsProgramTest, APanelSavedWithThePreviewOpenClosesBackToItsCorner)
{
    app::ControlPanel &first = start().controlPanel();
    // Copied as a value, because first is gone after the next start().
    const QPoint corner = first.pos();
    first.previewToggle()->click();
    ASSERT_LT(first.pos().x(), corner.x()) << "widening moved the panel left";
    const QPoint widened = first.pos();
    ASSERT_TRUE(program->SaveSettings().ok());

    app::ControlPanel &panel = start().controlPanel();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(panel.previewToggle()->text(), QStringLiteral("<<"));
    // The stored position is that of the widened panel and must not be moved left a second time
    // when the preview is opened during the load.
    EXPECT_EQ(panel.pos(), widened);
    panel.previewToggle()->click();
    EXPECT_EQ(panel.previewToggle()->text(), QStringLiteral(">>"));
    // The control panel's record has a single Left and Top, those of the widened panel, so the
    // corner is reached without having been stored.
    EXPECT_EQ(panel.pos(), corner);
}

TEST_F(SettingsProgramTest, APositionNoScreenShowsLeavesTheWindowWhereStartUpPutIt)
{
    const QPoint corner = start().controlPanel().pos();
    SettingsRecords stored = everyFieldChanged();
    // 100000 pixels at 15 units each: far off any screen, but still within the four bytes of the
    // field.
    stored.Form = {15 * 100000, 15 * 100000};
    // Only Left is out of reach here. Top keeps a usable value, yet the panel must stay at its
    // start-up corner in both directions.
    stored.CtrlData.Left = -15 * 5000;
    stored.CtrlData.TicketPreviewOpen = 0; // a widened panel moves left to stay on the screen
    put(file(), encodeSettings(stored));
    app::Program &p = start();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(p.farePanel().pos(), QPoint(0, 0));
    EXPECT_EQ(p.controlPanel().pos(), corner);
    EXPECT_TRUE(p.controlPanel().lateNightBox()->isChecked()) << "the rest is applied";
}

TEST_F(SettingsProgramTest, AFileThatCannotBeReadIsReportedAMissingOneIsNot)
{
    start();
    EXPECT_TRUE(messages.isEmpty());
    // A folder at the file's path exists but cannot be opened as a file, which tells "cannot be
    // read" from "not there".
    QDir().mkpath(file());
    start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("エラー Code:75\r\n内容:"))) << messages[0].toStdString();

    // The save cannot replace a folder: the same kind of message, nothing lost.
    messages.clear();
    // The program goes on running after the failed load, so the same instance can be asked to
    // save.
    EXPECT_FALSE(program->SaveSettings().ok());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("エラー Code:"))) << messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(SettingsProgramTest, RenderReadsTheOptionsFromASettingsFile)
{
    SettingsRecords stored = firstStart(today(), 0, 0);
    // A background colour other than the one in the first-start records, so that the picture can
    // show whether the file was used.
    stored.Options.number(O::StopNameBackColour) = rgb(0, 0, 255);
    put(file(), encodeSettings(stored));
    render::RenderOptions o;
    o.dataFolder = QStringLiteral(YORUKA_BINARY_DIR "/examples");
    o.route = QStringLiteral("12");
    o.section = QStringLiteral("1");
    o.settingsFile = file();
    o.out = dir.filePath(QStringLiteral("panel.png"));
    // Held by pointer so that watching can end before the two failing runs below, for which
    // dialogs are not checked.
    auto watch = std::make_unique<test_common::DialogWatch>();
    ASSERT_EQ(render::runRender(o), 0);
    EXPECT_TRUE(watch->seen.isEmpty()) << "the file goes into the options, no dialog: "
                                       << watch->seen.join(u' ').toStdString();
    watch.reset();
    const QImage panel(o.out);
    // One pixel inside the stop name's rectangle, where its background shows.
    const QPoint corner = panel::kStopNameRect.topLeft() + QPoint(1, 1);
    EXPECT_EQ(panel.pixelColor(corner), QColor(0, 0, 255));
    EXPECT_EQ(contents(file()), encodeSettings(stored)) << "the render never writes it";

    // A file the program refuses, and one that is not there.
    stored.Options.number(O::TicketLabelStyle) = 99;
    put(file(), encodeSettings(stored));
    // The same stored file with a single refused value makes the command fail, instead of drawing
    // with part of the options.
    EXPECT_EQ(render::runRender(o), 1);
    o.settingsFile = dir.filePath(QStringLiteral("none.in4"));
    // A missing file is a failure here because it was asked for by name; for the program's own
    // start it is simply a first run.
    EXPECT_EQ(render::runRender(o), 1);
}

TEST_F(SettingsProgramTest, ACommandThatOnlyDrawsReadsTheFileIntoTheOptionsWithoutADialog)
{
    const SettingsRecords stored = everyFieldChanged();
    put(file(), encodeSettings(stored));
    // Created before the program, so that a dialog made during its construction or start-up is
    // seen too.
    test_common::DialogWatch watch;
    // Not made with start(), which would hand over the path and have startUp() read the file. Here
    // it is read only by the call below.
    app::Program p(false);
    p.setMessageSink([this](const QString &text) { messages << text; });
    p.startUp();
    ASSERT_TRUE(p.settings().loadReadOnly(file()).ok()) << messages.join(u'|').toStdString();
    EXPECT_FALSE(p.hasOptionsDialog());
    EXPECT_TRUE(watch.seen.isEmpty()) << watch.seen.join(u' ').toStdString();
    EXPECT_EQ(p.options().text(OptionId::FareDataFolder), QStringLiteral("/data/運賃"));
    EXPECT_EQ(p.options().choice(OptionId::DataValueColumn), 149);
    EXPECT_EQ(p.options().customColours()[16], quint32(rgb(16, 239, 116)));
    const QString other = dir.filePath(QStringLiteral("saved.in4"));
    // The save needs a path of its own: file() was passed only to the reading call and has to stay
    // as it is.
    p.setSettingsFile(other);
    ASSERT_TRUE(p.SaveSettings().ok());
    SettingsRecords r;
    ASSERT_TRUE(parseSettings(contents(other), r).complete);
    // The save works from the options alone, as no dialog has been made so far.
    expectSameFields(stored, r, {QStringLiteral("SoundInfo.txtSelectSound(2)")});

    // Asked for, the dialog is made then and shows what the file gave.
    const options::OptionsDialog &dialog = p.optionsDialog();
    // seen is not emptied in between, so a single entry also shows that neither the load nor the
    // save made a dialog.
    EXPECT_EQ(watch.seen, QStringList{QStringLiteral("yoruka::options::OptionsDialog")});
    EXPECT_EQ(dialog.model().text(OptionId::AnnouncementFolder), QStringLiteral("/data/tape"));
}

TEST_F(SettingsProgramTest, TheDataToolListsEveryField)
{
    const SettingsRecords stored = everyFieldChanged();
    const QByteArray good = encodeSettings(stored);
    put(file(), good);
    data::ToolResult r = data::runFareDataCommand({QStringLiteral("settings-dump"), file()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), settingsFieldCount());
    // Texts appear in quotes and positions as they are stored: Left is 600 for pixel 40, not
    // converted back.
    for (const char *line :
         {"DataPathInfo.Text2(0) \"/data/運賃\"", "PanelInfo.Command5(1) 0x00060504", "PanelInfo.Option3(1) -1",
          "ChimeiInfo.Combo3 4", "CtrlDataInfo.Left 600", "CellCount 40", "DegitCellInfo(40).FillZero 1"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(lines.last(), QStringLiteral("DegitCellInfo(40).FillZero 1"));

    // A short file: what it holds, and where it ends.
    put(file(), good.left(good.size() - 340));
    r = data::runFareDataCommand({QStringLiteral("settings-dump"), file()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts).last(),
              QStringLiteral("SeirikenInfo.Label10 \"2001/02/03\""));
    EXPECT_TRUE(r.err.contains("ends")) << r.err.toStdString();

    // FF FF is a count of -1 for the first text, so the read fails at the very start with the code
    // for a negative length.
    put(file(), QByteArray("\xFF\xFF", 2));
    r = data::runFareDataCommand({QStringLiteral("settings-dump"), file()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("エラー Code:5")) << r.err.toStdString();
    EXPECT_EQ(
        data::runFareDataCommand({QStringLiteral("settings-dump"), dir.filePath(QStringLiteral("none"))}).exitCode, 1);
}

} // namespace
