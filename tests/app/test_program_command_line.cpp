#include "app/ProgramCommandLine.h"

#include <gtest/gtest.h>

#include <QtGlobal>

using namespace yoruka::app;

namespace {

TEST(ProgramCommandLine, HelpAndVersionWinOverQtOptions)
{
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
    };
    for (const auto &c : cases)
        EXPECT_EQ(programRequest(c.arguments), c.request) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(programVersion(), QStringLiteral("yoruka " YORUKA_VERSION "\n"));
    EXPECT_TRUE(programUsage().startsWith(QStringLiteral("Usage: yoruka ")));
}

// Restores QT_QPA_PLATFORM, which the test process itself runs with.
class PlatformChoice : public ::testing::Test
{
protected:
    void TearDown() override { qputenv("QT_QPA_PLATFORM", m_saved); }
    QByteArray m_saved = qgetenv("QT_QPA_PLATFORM");
};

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
