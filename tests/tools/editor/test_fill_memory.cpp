// The fill tool's last request, remembered for each route.

#include "tools/editor/FillRequest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

FillRequest sections(std::vector<int> scale)
{
    FillRequest request;
    request.kind = FillRequest::Kind::Sections;
    request.flatFare = 210;
    request.sectionFares = std::move(scale);
    request.bands = {{30, 170}, {75, 240}};
    return request;
}

TEST(FillMemory, EachRouteGetsItsOwnLastScaleBack)
{
    QTemporaryDir dir;
    const QString route12 = dir.filePath(QStringLiteral("routes/12.hy3"));
    const QString route13 = dir.filePath(QStringLiteral("routes/13.hy3"));
    {
        FillMemory memory(dir.path());
        EXPECT_FALSE(memory.remembered(route12));
        memory.remember(route12, sections({170, 190, 210}));
        FillRequest flat = sections({150});
        flat.kind = FillRequest::Kind::Flat;
        memory.remember(route13, flat);
    }
    // Another run of the editor reads them back.
    const FillMemory memory(dir.path());
    EXPECT_EQ(memory.remembered(route12), sections({170, 190, 210}));
    EXPECT_EQ(memory.remembered(route13)->kind, FillRequest::Kind::Flat);
    // A route not filled yet, or not saved yet, starts from the last used.
    EXPECT_EQ(memory.remembered(dir.filePath(QStringLiteral("routes/14.hy3")))->sectionFares, std::vector<int>{150});
    EXPECT_EQ(memory.remembered(QString())->kind, FillRequest::Kind::Flat);
    // The boundaries are the route's, in its fare data file, not remembered.
    FillMemory again(dir.path());
    FillRequest divided = sections({170, 190});
    divided.setsBoundaries = true;
    divided.boundaries = {4, 8};
    again.remember(route12, divided);
    EXPECT_EQ(again.remembered(route12), sections({170, 190}));
}

TEST(FillMemory, AStoreThatIsNoSuchFileIsNoMemory)
{
    QTemporaryDir dir;
    QFile garbage(dir.filePath(QStringLiteral("editor-fill.ini")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("[fillTool]\nlast=@ByteArray({\\\"kind\\\":7})\n");
    garbage.close();
    EXPECT_FALSE(FillMemory(dir.path()).remembered(dir.filePath(QStringLiteral("1.hy3"))));
}

} // namespace
} // namespace yoruka::editor
