// 区間制 by fare sections: each stop's section number, the boundaries that
// give them, the fill by the number of sections a ride touches, and the
// section numbers kept with their stops and in the fare data file.

#include "tools/editor/FareSections.h"

#include "tools/editor/DataColumns.h"
#include "tools/editor/FareFill.h"
#include "tools/editor/FareTriangle.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/editor_fixture.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

using testing::numberedStops;

std::vector<Stop> dividedStops(int n, const std::vector<int> &boundaries)
{
    std::vector<Stop> stops = numberedStops(n);
    const auto sections = sectionsFromBoundaries(n, boundaries);
    EXPECT_TRUE(sections.has_value());
    for (int k = 0; k < n && sections; ++k)
        stops[std::size_t(k)].row.Data(kFareSectionColumn) = (*sections)[std::size_t(k)];
    return stops;
}

std::vector<int> sectionsOf(const std::vector<Stop> &stops)
{
    std::vector<int> sections;
    for (const Stop &stop : stops)
        sections.push_back(fareSection(stop));
    return sections;
}

TEST(FareSections, BoundariesCutTheRouteIntoNumberedSections)
{
    struct Case
    {
        int stops;
        std::vector<int> boundaries;
        std::vector<std::int16_t> sections;
    };
    const Case cases[] = {
        {5, {}, {1, 1, 1, 1, 1}},     {6, {3, 5}, {1, 1, 2, 2, 3, 3}}, {6, {5, 3}, {1, 1, 2, 2, 3, 3}}, // in any order
        {4, {2, 3, 4}, {1, 2, 3, 4}}, // every stop a section
        {3, {3}, {1, 1, 2}},          // before the last stop
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sectionsFromBoundaries(c.stops, c.boundaries), c.sections) << c.stops;
        std::vector<Stop> stops = numberedStops(c.stops);
        for (int k = 0; k < c.stops; ++k)
            stops[std::size_t(k)].row.Data(kFareSectionColumn) = c.sections[std::size_t(k)];
        std::vector<int> sorted = c.boundaries;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(boundariesOf(stops), sorted);
    }
    // A boundary before the first stop, past the last or given twice cuts nothing.
    for (const std::vector<int> &bad : {std::vector<int>{1}, {7}, {0}, {3, 3}}) {
        QString error;
        EXPECT_FALSE(sectionsFromBoundaries(6, bad, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(FareSections, BoundaryListsAreReadAsTyped)
{
    EXPECT_EQ(parseBoundaries(QStringLiteral("4, 8, 11")), (std::vector<int>{4, 8, 11}));
    EXPECT_EQ(parseBoundaries(QStringLiteral("４、８　11")), (std::vector<int>{4, 8, 11}));
    EXPECT_EQ(parseBoundaries(QStringLiteral("  ")), std::vector<int>{});
    QString error;
    EXPECT_FALSE(parseBoundaries(QStringLiteral("4, 8a"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("8a")));
    EXPECT_EQ(boundariesText({4, 8, 11}), QStringLiteral("4, 8, 11"));
}

// The fare of a ride is the scale's for the number of sections it touches.
TEST(FareSections, FillPaysBySectionsTouched)
{
    struct Ride
    {
        int from;
        int to;
        int fare;
    };
    struct Case
    {
        const char *what;
        int stops;
        std::vector<int> boundaries;
        std::vector<int> scale;
        std::vector<Ride> rides;
    };
    const Case cases[] = {
        {"three sections",
         6,
         {3, 5},
         {170, 190, 210},
         {{0, 1, 170}, {0, 2, 190}, {0, 3, 190}, {0, 4, 210}, {1, 5, 210}, {2, 3, 170}, {3, 4, 190}}},
        {"longer than the scale", 8, {3, 5, 7}, {150, 200}, {{0, 7, 200}, {0, 4, 200}, {4, 5, 150}}},
        {"one section", 5, {}, {220, 300}, {{0, 4, 220}, {2, 3, 220}}},
        {"every stop a section", 4, {2, 3, 4}, {170, 190, 210}, {{0, 1, 190}, {0, 3, 210}, {1, 2, 190}}},
        // Stops from 40 on share ticket 40: a fare only where it is the same from each.
        {"past forty stops", 45, {41}, {170, 190}, {{0, 44, 190}, {38, 39, 170}, {38, 40, 190}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Stop> stops = dividedStops(c.stops, c.boundaries);
        QString error;
        const auto fares = fillByFareSections(stops, c.scale, &error);
        ASSERT_TRUE(fares) << error.toStdString();
        for (const Ride &ride : c.rides) {
            const int row = std::min(ride.from, kTriangleRows - 1);
            EXPECT_EQ((*fares)[std::size_t(ride.to)][std::size_t(row)], ride.fare) << ride.from << "→" << ride.to;
        }
    }
    // Ticket 40 (stops 40 to 45) rides into the last section from two: 1区 or 2区, so blank.
    const auto shared = fillByFareSections(dividedStops(45, {42}), {170, 190});
    ASSERT_TRUE(shared);
    EXPECT_EQ((*shared)[44][39], 0);
}

TEST(FareSections, FillRefusesWhatItCannotPrice)
{
    QString error;
    EXPECT_FALSE(fillByFareSections(dividedStops(4, {3}), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    std::vector<Stop> stops = dividedStops(4, {3});
    stops[2].row.Data(kFareSectionColumn) = 0;
    EXPECT_FALSE(fillByFareSections(stops, {170}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("停留所3"))) << error.toStdString();
}

class SectionDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouteContent route = testing::numberedRoute(12);
        document.replaceContent(route, QStringLiteral("test"));
        document.undoStack()->clear();
    }
    std::vector<int> sections() const { return sectionsOf(document.content().stops); }

    RouteDocument document;
};

TEST_F(SectionDocument, BoundariesAndFillAreOneStep)
{
    QString error;
    ASSERT_TRUE(document.fillBySectionBoundaries({4, 8, 11}, {170, 190, 210, 230}, &error)) << error.toStdString();
    EXPECT_EQ(sections(), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4}));
    EXPECT_EQ(document.fare(0, 11), 230);
    EXPECT_EQ(document.fare(3, 7), 190);
    EXPECT_EQ(document.fare(0, 2), 170);
    EXPECT_EQ(document.undoStack()->count(), 1);
    // Filling again follows the route's sections without being given them.
    ASSERT_TRUE(document.fillBySections({100, 200}));
    EXPECT_EQ(document.fare(0, 11), 200);
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(sections(), std::vector<int>(12, 0));
    EXPECT_EQ(document.fare(0, 11), 0);
    // A refusal changes nothing: no sections set without their fares.
    EXPECT_FALSE(document.fillBySectionBoundaries({4, 40}, {170}, &error));
    EXPECT_FALSE(document.fillBySectionBoundaries({4}, {}, &error));
    EXPECT_EQ(sections(), std::vector<int>(12, 0));
    EXPECT_EQ(document.undoStack()->index(), 0);
    // Stretch by stretch again: the sections go, in the same step as the fares.
    ASSERT_TRUE(document.fillBySectionBoundaries({4}, {170, 190}));
    ASSERT_TRUE(document.fillByStopStretches({170, 190}));
    EXPECT_EQ(sections(), std::vector<int>(12, 0));
    EXPECT_EQ(document.fare(0, 1), 170);
    EXPECT_EQ(document.fare(0, 2), 190);
    document.undoStack()->undo();
    EXPECT_EQ(sections(), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

// A stop keeps its section wherever it goes; a new stop has none until given one.
TEST_F(SectionDocument, StopsKeepTheirSectionsThroughEdits)
{
    ASSERT_TRUE(document.setFareSectionBoundaries({4, 8, 11}));
    const std::vector<int> before = sections();
    ASSERT_TRUE(document.removeStops(5, 5));
    std::vector<int> expected = before;
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(sections(), expected);
    ASSERT_TRUE(document.insertStops(2));
    expected.insert(expected.begin() + 2, 0);
    EXPECT_EQ(sections(), expected);
    ASSERT_TRUE(document.moveStop(9, +1));
    std::swap(expected[9], expected[10]);
    EXPECT_EQ(sections(), expected);
    for (int i = 0; i < 3; ++i)
        document.undoStack()->undo();
    EXPECT_EQ(sections(), before);
}

TEST_F(SectionDocument, SectionsSurviveSaveAndOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(document.fillBySectionBoundaries({4, 8, 11}, {170, 190, 210, 230}));
    const std::vector<int> saved = sections();
    QString error;
    ASSERT_TRUE(document.saveAs(dir.path(), QStringLiteral("7"), &error)) << error.toStdString();
    RouteDocument reopened;
    ASSERT_TRUE(reopened.open(dir.filePath(QStringLiteral("7.hy3")), &error)) << error.toStdString();
    EXPECT_EQ(sectionsOf(reopened.content().stops), saved);
    EXPECT_EQ(boundariesOf(reopened.content().stops), (std::vector<int>{4, 8, 11}));
    EXPECT_EQ(reopened.stopField(0, dataField(kFareSectionColumn)), 1);
}

} // namespace
} // namespace yoruka::editor
