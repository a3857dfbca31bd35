// yoruka-render draws, it never speaks: with the route's announcement file
// present it still starts no open_jtalk (a stand-in first on PATH counts).
#include "tools/video/fake_open_jtalk.h"

#include "common/fare_file_fixture.h"
#include "text/Cp932.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace yoruka;
using yoruka::testing::FakeOpenJTalk;

namespace {

struct RenderCase
{
    const char *name;
    QStringList arguments; // besides the route; OUT stands for the test's folder
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its output;
// without it the parameter would appear as raw bytes.
void PrintTo(const RenderCase &c, std::ostream *os)
{
    *os << c.name;
}

class RenderSpeech : public ::testing::TestWithParam<RenderCase>
{
};

TEST_P(RenderSpeech, StartsNoSpeechChildWithTheAnnouncementFilePresent)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // The 7 in both file names is the route passed below. The fare file has three stops and the
    // announcement file has lines for the second and third, so there is something that could be
    // spoken.
    FakeOpenJTalk::write(data.filePath(QStringLiteral("7.hy3")),
                         board::testing::fareFileBytes(3, board::testing::stopRecords(3)));
    FakeOpenJTalk::write(data.filePath(QStringLiteral("7tp.csv")),
                         text::toCp932(QStringLiteral("次は、停留所2です。,1,0\r\n次は、停留所3です。,1,0\r\n")));
    // Its run() puts the recording script first on PATH and points the speech settings at its own
    // folder, so a call to open_jtalk by name would land in its log.
    FakeOpenJTalk engine;
    QStringList arguments{QStringLiteral("--data"),    data.path(),
                          QStringLiteral("--route"),   QStringLiteral("7"),
                          QStringLiteral("--section"), QStringLiteral("1")};
    // The parameter is const, so each argument is copied before the replacement. OUT/panel.png
    // becomes panel.png in the data folder, while --out stays as it is because the match is case
    // sensitive.
    for (const QString &a : GetParam().arguments)
        arguments.append(QString(a).replace(QStringLiteral("OUT"), data.path()));
    QString err;
    // Success has to be established first: a program that stopped early would also leave the log
    // empty and the check below would prove nothing.
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-render"), arguments, &err), 0) << err.toStdString();
    EXPECT_EQ(engine.runs(), QStringList());
}

// One case for each way of output: a single panel with its control picture, and a series of 25
// frames a second for 4 seconds.
INSTANTIATE_TEST_SUITE_P(Table, RenderSpeech,
                         ::testing::Values(RenderCase{"OnePicture",
                                                      {QStringLiteral("--forward"), QStringLiteral("1"),
                                                       QStringLiteral("--out"), QStringLiteral("OUT/panel.png"),
                                                       QStringLiteral("--ctl-out"), QStringLiteral("OUT/ctl.png")}},
                                           RenderCase{"Frames",
                                                      {QStringLiteral("--frames"), QStringLiteral("OUT/frames"),
                                                       QStringLiteral("--fps"), QStringLiteral("25"),
                                                       QStringLiteral("--seconds"), QStringLiteral("4")}}));

} // namespace
