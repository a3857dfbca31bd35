// yoruka-render --frames draws the panel whole once and then only the moving
// stop name: every frame must still be the picture --out gives for the same
// moment of the scroll.
#include "common/fare_file_fixture.h"
#include "tools/render/RenderCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(RenderFrames, EveryFrameIsThePictureOfItsMomentAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The first stop's name is too long for the display and scrolls.
    const std::vector<board::testing::RawRecord> stops = {
        board::testing::stopRecord(1, QStringLiteral("市立総合医療センター前・中央図書館")),
        board::testing::stopRecord(2)};
    QFile data(folder.filePath(QStringLiteral("7.hy3")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(board::testing::fareFileBytes(2, stops));
    data.close();

    render::RenderOptions o;
    o.dataFolder = folder.path();
    o.route = QStringLiteral("7");
    o.section = QStringLiteral("1");
    o.scrollMs = 300;
    o.framesDir = folder.filePath(QStringLiteral("frames"));
    o.fps = 25;
    o.seconds = 0.4;
    ASSERT_EQ(render::runRender(o), 0);
    const QDir frames(o.framesDir);
    ASSERT_EQ(frames.entryList(QDir::Files).size(), 10);

    for (const int f : {0, 1, 4, 9}) {
        render::RenderOptions single = o;
        single.framesDir.clear();
        single.scrollMs = o.scrollMs + f * 40;
        single.out = folder.filePath(QStringLiteral("single-%1.png").arg(f));
        ASSERT_EQ(render::runRender(single), 0);
        const QByteArray frame = readAll(
            frames.filePath(QStringLiteral("frame-%1.png").arg(f, 5, 10, QLatin1Char('0'))));
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_TRUE(frame == readAll(single.out)) << "frame " << f;
    }
    // The name moved: the frames are not all one picture.
    EXPECT_FALSE(readAll(frames.filePath(QStringLiteral("frame-00000.png")))
                 == readAll(frames.filePath(QStringLiteral("frame-00009.png"))));
}
