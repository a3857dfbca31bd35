#include "tools/data/RouteIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using yoruka::data::IndexEntry;
using yoruka::data::RouteNumbering;

namespace {

IndexEntry entry(int number, const QString &route, int direction, const QString &pattern)
{
    IndexEntry e;
    e.number = number;
    e.routeId = route;
    e.direction = direction;
    e.pattern = pattern;
    return e;
}

IndexEntry pattern(const QString &route, int direction, const QString &pattern)
{
    return entry(0, route, direction, pattern);
}

class Numbering : public ::testing::Test
{
protected:
    QTemporaryDir m_folder;
};

} // namespace

// Each entry of the index is found by its route, direction and pattern and
// by nothing less; of two alike the first; new patterns take the numbers
// after the highest, passing over numbers whose files are in the folder.
TEST_F(Numbering, FindsEachEntryByItsWholeKeyAndNumbersNewOnesAfterThem)
{
    ASSERT_TRUE(QFile(QDir(m_folder.path()).filePath("13.hy3")).open(QIODevice::WriteOnly));
    // Keys whose texts run together alike ("R1" "0ab", "R10" "ab"), Latin-1
    // beyond ASCII, beyond Latin-1, both in one key, and empty.
    const std::vector<IndexEntry> index{
        entry(10, "R1", 0, "0ab"), entry(11, "R10", 0, "ab"),   entry(12, "系統１", 1, "停留所"),
        entry(3, "R1", -1, "0ab"), entry(7, "", 0, ""),         entry(9, "R10", 0, "ab"),
        entry(8, "Café", 0, "é1"), entry(6, "系統１", 0, "ab"),
    };
    RouteNumbering numbering(index, 1, m_folder.path());
    const struct
    {
        IndexEntry pattern;
        int number;
    } cases[] = {
        {pattern("R1", 0, "0ab"), 10},
        {pattern("R10", 0, "ab"), 11},
        {pattern("系統１", 1, "停留所"), 12},
        {pattern("R1", -1, "0ab"), 3},
        {pattern("", 0, ""), 7},
        {pattern("R1", 1, "0ab"), 14},
        {pattern("R10", 0, "0ab"), 15},
        {pattern("系統１", 1, "停留"), 16},
        {pattern("Café", 0, "é1"), 8},
        {pattern("系統１", 0, "ab"), 6},
        {pattern("Cafe", 0, "é1"), 17},
        {pattern(QStringLiteral("\u00fbq\u0011"), 1, "停留所"), 18}, // the low bytes of 系統１
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbering.numberFor(c.pattern, false), c.number) << c.pattern.routeId.toStdString();
    // The route's only entry in that direction: its number, when the stops changed.
    EXPECT_EQ(numbering.numberFor(pattern("系統１", 1, "停留"), true), 12);
    // Two entries of R10 direction 0: no main pattern to follow.
    EXPECT_EQ(numbering.numberFor(pattern("R10", 0, "cd"), true), 19);
}

// Recording gives the number the new pattern in place of the old one, and a
// number that moves to another route leaves its route's other entry as the
// one a changed pattern follows.
TEST_F(Numbering, ARecordedEntryTakesThePlaceOfTheOneItsNumberHad)
{
    RouteNumbering numbering(
        {entry(1, "A", 0, "p"), entry(2, "B", 0, "q"), entry(3, "B", 0, "r"), entry(5, "系統", 1, "停")}, 1,
        m_folder.path());
    numbering.record(entry(1, "A", 0, "p2"));
    EXPECT_EQ(numbering.numberFor(pattern("A", 0, "p2"), false), 1);
    EXPECT_EQ(numbering.numberFor(pattern("A", 0, "p"), false), 6);
    EXPECT_EQ(numbering.numberFor(pattern("A", 0, "p3"), true), 1);

    EXPECT_EQ(numbering.numberFor(pattern("B", 0, "s"), true), 7); // two entries: none to follow
    numbering.record(entry(3, "C", 0, "r"));
    EXPECT_EQ(numbering.numberFor(pattern("B", 0, "s"), true), 2);
    EXPECT_EQ(numbering.numberFor(pattern("C", 0, "r"), false), 3);
    EXPECT_EQ(numbering.newNumbers(), 0);

    numbering.record(entry(4, "D", 1, "t"));
    EXPECT_EQ(numbering.numberFor(pattern("D", 1, "t"), false), 4);
    EXPECT_EQ(numbering.numberFor(pattern("E", 0, "u"), false), 8);
    EXPECT_EQ(numbering.newNumbers(), 1);

    numbering.record(entry(5, "系統", 1, "停留"));
    EXPECT_EQ(numbering.numberFor(pattern("系統", 1, "停留"), false), 5);
    EXPECT_EQ(numbering.numberFor(pattern("系統", 1, "停"), false), 9);
}

// An import's entries come after those of the index it read: of two with one
// number, the later is written, and the rows are in the order of the numbers.
TEST(RouteIndexBytes, TheLaterOfTwoEntriesWithOneNumberIsWritten)
{
    const QByteArray bytes = yoruka::data::routeIndexBytes(
        {entry(5, "old", 0, "p"), entry(2, "two", 1, "q"), entry(5, "new", -1, "p2")});
    EXPECT_EQ(bytes.split('\n').mid(1), (QByteArrayList{"2,two,1,q,,,,0,0,,", "5,new,,p2,,,,0,0,,", ""}));
}
