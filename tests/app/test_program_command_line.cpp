/*
 * Follows the arguments from the command line into a started program. programRequest() tells help,
 * version and a plain run apart, and programOptions() checks the values and returns either the
 * options or an error text, with no Program needed. applyProgramOptions() then hands them to a
 * started Program: the folders change at once, but the route is typed only when the event loop
 * runs, so cases call processEvents() before they read the board. What was saved is checked by
 * starting a second program on the same settings file.
 */
#include "app/ProgramCommandLine.h"

#include "app/Program.h"
#include "board/FareBoard.h"
#include "options/OptionsModel.h"
#include "sound/VoiceTape.h"

#include "common/route_number_cases.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

using yoruka::options::OptionId;

using namespace yoruka::app;

namespace {

TEST(ProgramCommandLine, HelpAndVersionWinOverQtOptions)
{
    // Help and version are found anywhere among Qt's own options and the route options. The names
    // must match whole: "--versions" is not "--version" and counts as a plain run.
    const struct
    {
        QStringList arguments;
        ProgramRequest request;
    } cases[] = {
        {{}, ProgramRequest::Run},
        {{"-platform", "xcb"}, ProgramRequest::Run},
        {{"--help"}, ProgramRequest::Help},
        {{"-h"}, ProgramRequest::Help},
        {{"-style", "fusion", "--version"}, ProgramRequest::Version},
        {{"--versions"}, ProgramRequest::Run},
        {{"--route", "12", "--version"}, ProgramRequest::Version},
    };
    for (const auto &c : cases)
        EXPECT_EQ(programRequest(c.arguments), c.request) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(programVersion(), QStringLiteral("yoruka " YORUKA_VERSION "\n"));
    EXPECT_TRUE(programUsage().startsWith(QStringLiteral("Usage: yoruka ")));
}

TEST(ProgramCommandLine, RouteOptionsAreCheckedBeforeAnyWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // A path inside the fresh temporary folder, so it is certain not to exist.
    const QString missing = folder + QStringLiteral("/missing");
    const struct
    {
        // Values are accepted both as the next argument and after "=". Options meant for Qt are
        // passed over with their values, and of two --route options the later one counts.
        QStringList arguments;
        ProgramRequest request;
        // Route and section stay text, just as typed: "00012" keeps its zeros. The section is "1"
        // when none is given.
        QString dataFolder, route, section;
        // A part of the expected message, used by the Error rows only. Rows asking for help
        // compare the request alone, so their other columns stay empty.
        const char *errorPart;
    } cases[] = {
        {{"--data", folder, "--route", "12"}, ProgramRequest::Run, folder, "12", "1", ""},
        {{"--route=00012", "--section=5", "--data=" + folder}, ProgramRequest::Run, folder, "00012", "5", ""},
        {{"-platform", "xcb", "--route", "7", "-style", "fusion", "--section", "300"},
         ProgramRequest::Run,
         "",
         "7",
         "300",
         ""},
        {{"--data", folder}, ProgramRequest::Run, folder, "", "1", ""},
        {{"--route", "12", "--route", "34"}, ProgramRequest::Run, "", "34", "1", ""},
        // --help wins over a wrong option.
        {{"--route", "x", "--help"}, ProgramRequest::Help, "", "", "", ""},
        {{"--data", missing, "--route", "12"}, ProgramRequest::Error, "", "", "", "no such folder"},
        {{"--data", ""}, ProgramRequest::Error, "", "", "", "no such folder"},
        {{"--data", dir.filePath("12.hy3")}, ProgramRequest::Error, "", "", "", "no such folder"},
        {{"--data"}, ProgramRequest::Error, "", "", "", "--data needs a value"},
        {{"--route", "123456"}, ProgramRequest::Error, "", "", "", "not a route number"},
        {{"--route", "-3"}, ProgramRequest::Error, "", "", "", "not a route number"},
        {{"--route", "１２"}, ProgramRequest::Error, "", "", "", "not a route number"},
        {{"--route="}, ProgramRequest::Error, "", "", "", "not a route number"},
        {{"--route", "12", "--section", "1000"}, ProgramRequest::Error, "", "", "", "not a section number"},
        {{"--route", "12", "--section", "2a"}, ProgramRequest::Error, "", "", "", "not a section number"},
        {{"--section", "2"}, ProgramRequest::Error, "", "", "", "--section needs --route"},
        {{"--tape", "2"}, ProgramRequest::Error, "", "", "", "--tape needs --route"},
        {{"--route", "12", "--tape", "-1"}, ProgramRequest::Error, "", "", "", "not a record number"},
        {{"--route", "12", "--tape", "123456"}, ProgramRequest::Error, "", "", "", "not a record number"},
    };
    // A file at the folder's name is no folder.
    QFile file(dir.filePath("12.hy3"));
    // The file must exist before the loop runs. Otherwise the "12.hy3" row would be refused
    // because nothing is there, and not because a file is no folder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto &c : cases) {
        const ProgramOptions o = programOptions(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(o.request, c.request);
        // An error must begin with the program's name and name the cause; the remaining fields are
        // not looked at then.
        if (c.request == ProgramRequest::Error) {
            EXPECT_TRUE(o.error.startsWith(QStringLiteral("yoruka: "))) << o.error.toStdString();
            EXPECT_TRUE(o.error.contains(QLatin1String(c.errorPart))) << o.error.toStdString();
            continue;
        }
        if (c.request != ProgramRequest::Run)
            continue;
        EXPECT_EQ(o.dataFolder, c.dataFolder);
        EXPECT_EQ(o.route, c.route);
        EXPECT_EQ(o.section, c.section);
    }
}

// The number is read as decimal even with a leading zero, so "017" is 17 and not octal 15. Without
// --tape the value is 0.
TEST(ProgramCommandLine, TapeIsTheRecordToWindTo)
{
    EXPECT_EQ(programOptions({"--route", "12"}).tape, 0);
    EXPECT_EQ(programOptions({"--route", "12", "--section", "5", "--tape", "6"}).tape, 6);
    EXPECT_EQ(programOptions({"--tape=017", "--route=12"}).tape, 17);
}

// --route takes the route numbers every program takes, as typed.
TEST(ProgramCommandLine, RouteTakesTheRouteNumbersEveryProgramTakes)
{
    // A negative value in the shared table marks a text that is no route number. Joining the text
    // to the option with "=" keeps it in one argument even when it is empty.
    for (const auto &c : yoruka::testing::kRouteNumberCases) {
        const QString text = yoruka::testing::routeNumberText(c);
        SCOPED_TRACE(text.toStdString());
        const ProgramOptions o = programOptions({QStringLiteral("--route=") + text});
        EXPECT_EQ(o.request == ProgramRequest::Run, c.value >= 0) << o.error.toStdString();
        if (c.value >= 0) {
            // The text itself is handed on, not the number read from it, so leading zeros survive.
            EXPECT_EQ(o.route, text);
        } else {
            EXPECT_TRUE(o.error.contains(QLatin1String("not a route number"))) << o.error.toStdString();
        }
    }
}

// A run on a folder of its own: the route is set as if typed, and the
// settings written at the end keep the user's folders.
class RunFolder : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() makes the test framework skip the body, so no case runs without
    // its folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice");
    }
    void TearDown() override { qunsetenv("YORUKA_HTS_VOICE"); }

    // A program on the settings file of the test, started as the simulator is.
    std::unique_ptr<Program> started()
    {
        // The settings file and the sink are set before startUp(), so that starting already works
        // with the test's file and its messages are collected. The caller owns the program and
        // must let it go before the fixture does, because the sink writes into the fixture's list.
        auto program = std::make_unique<Program>(false);
        program->setSettingsFile(dir.filePath("yoruka.in4"));
        program->setMessageSink([this](const QString &text) { messages << text; });
        program->startUp();
        return program;
    }

    // Programs started one after another in a case share this folder, which is how the second
    // finds the settings the first one wrote. It is deleted with the fixture.
    QTemporaryDir dir;
    QStringList messages;
    const QString examples = QStringLiteral(YORUKA_BINARY_DIR "/examples");
};

TEST_F(RunFolder, RouteIsSetAndTheUsersFoldersAreSaved)
{
    {
        // The inner block ends the first program before the second one starts, so the folders can
        // reach it only through the file.
        std::unique_ptr<Program> first = started();
        first->options().setText(OptionId::FareDataFolder, QStringLiteral("/home/user/運賃"));
        first->options().setText(OptionId::AnnouncementFolder, QStringLiteral("/home/user/tape"));
        ASSERT_TRUE(first->SaveSettings().ok());
    }
    std::unique_ptr<Program> program = started();
    applyProgramOptions(*program,
                        programOptions({"--data", examples, "--route", "012", "--section", "2", "-style", "fusion"}));
    // --data stands for both folders, the fares and the announcements, and takes effect at once.
    // The route waits for the event loop, so the board still has no rows.
    EXPECT_EQ(program->options().text(OptionId::FareDataFolder), examples);
    EXPECT_EQ(program->options().text(OptionId::AnnouncementFolder), examples);
    // Typed once the event loop runs.
    EXPECT_EQ(program->fareBoard().state().RowCount, 0);
    QCoreApplication::processEvents();
    const yoruka::board::FareBoardState &state = program->fareBoard().state();
    EXPECT_GT(state.RowCount, 2);
    // The digits are those typed on the command line, three of them, and are not filled up to five
    // as the lists do it. Section 2 is CurrentRow 1, counted from 0.
    EXPECT_EQ(state.RouteDigits, QStringLiteral("012"));
    EXPECT_EQ(state.SectionNumber, 2);
    EXPECT_EQ(state.CurrentRow, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // Saved while the options still name the examples folder. The next program must nevertheless
    // read back the user's two folders, since --data holds for this run only.
    ASSERT_TRUE(program->SaveSettings().ok());
    program.reset();

    std::unique_ptr<Program> next = started();
    EXPECT_EQ(next->options().text(OptionId::FareDataFolder), QStringLiteral("/home/user/運賃"));
    EXPECT_EQ(next->options().text(OptionId::AnnouncementFolder), QStringLiteral("/home/user/tape"));
}

// The tape wound on to the record of the section the run starts at, after
// the reset that rewinds it.
TEST_F(RunFolder, TapeIsWoundToTheGivenRecord)
{
    // Resetting the route rewinds the tape, so winding has to come after it. Done the other way
    // round, the position would be lost again.
    std::unique_ptr<Program> program = started();
    applyProgramOptions(*program,
                        programOptions({"--data", examples, "--route", "12", "--section", "16", "--tape", "17"}));
    QCoreApplication::processEvents();
    ASSERT_EQ(program->fareBoard().state().SectionNumber, 16);
    // The tape must hold more than 17 records; otherwise stopping at the last one could pass for
    // having reached the record asked for.
    ASSERT_GT(program->voiceTape().TapeCount(), 17);
    EXPECT_EQ(program->voiceTape().TapePosition(), 17);

    // Past the last record it stops at the last.
    applyProgramOptions(*program, programOptions({"--route", "12", "--tape", "999"}));
    // 999 is a valid record number on the command line but lies past the end of this tape, so the
    // position becomes TapeCount().
    QCoreApplication::processEvents();
    EXPECT_EQ(program->voiceTape().TapePosition(), program->voiceTape().TapeCount());
}

// Only the folder given for the run is kept out of the file. The fare folder is saved as it was
// before, here empty, while the announcement folder, changed by the user during the run, replaces
// the old one.
TEST_F(RunFolder, FolderChosenDuringTheRunIsSaved)
{
    std::unique_ptr<Program> program = started();
    program->useDataFolderForThisRun(examples);
    program->options().setText(OptionId::AnnouncementFolder, QStringLiteral("/srv/tape"));
    ASSERT_TRUE(program->SaveSettings().ok());
    program.reset();
    std::unique_ptr<Program> next = started();
    EXPECT_EQ(next->options().text(OptionId::FareDataFolder), QString());
    EXPECT_EQ(next->options().text(OptionId::AnnouncementFolder), QStringLiteral("/srv/tape"));
}

// The folder exists, so the command line is accepted, but it holds no file for route 99. The
// refusal therefore comes from the reset, once the event loop runs, and must be the only message.
TEST_F(RunFolder, MissingRouteFileIsTheResetsOwnMessage)
{
    std::unique_ptr<Program> program = started();
    applyProgramOptions(*program, programOptions({"--data", dir.path(), "--route", "99"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(program->fareBoard().state().RowCount, 0);
    EXPECT_EQ(messages.size(), 1);
}

// Restores QT_QPA_PLATFORM, which the test process itself runs with.
class PlatformChoice : public ::testing::Test
{
protected:
    void TearDown() override { qputenv("QT_QPA_PLATFORM", m_saved); }
    // Read when the fixture is constructed, before the case changes the variable, so TearDown()
    // can put the same value back.
    QByteArray m_saved = qgetenv("QT_QPA_PLATFORM");
};

// A variable that is unset and one that is set but empty both count as no choice and become "xcb".
// A value that names a platform, such as "wayland", is left as it is.
TEST_F(PlatformChoice, X11UnlessTheUserChose)
{
    qunsetenv("QT_QPA_PLATFORM");
    preferX11Platform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));

    qputenv("QT_QPA_PLATFORM", "");
    preferX11Platform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));

    qputenv("QT_QPA_PLATFORM", "wayland");
    preferX11Platform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
}

} // namespace
