#include "tools/data/PositionTable.h"

#include <gtest/gtest.h>

#include <vector>

using yoruka::data::PositionTable;

namespace {
// Keys kept outside the table, as the route index keeps its entries.
struct Keys
{
    std::vector<int> key;
    int find(const PositionTable &t, std::size_t hash, int wanted) const
    {
        return t.find(hash, [&](int at) { return key[std::size_t(at)] == wanted; });
    }
};
} // namespace

// Many keys under few hashes: every one is found by its key, also after the
// table has grown many times, and a key not there is not found.
TEST(PositionTable, FindsEachKeyAmongCollidingHashesThroughGrowth)
{
    PositionTable table;
    Keys keys;
    for (int k = 0; k < 5000; ++k) {
        keys.key.push_back(k * 7);
        table.insert(std::size_t(k % 13), k); // thirteen hashes for 5,000 keys
    }
    for (int k = 0; k < 5000; ++k)
        ASSERT_EQ(keys.find(table, std::size_t(k % 13), k * 7), k) << k;
    EXPECT_EQ(keys.find(table, 3, 8), -1);
    EXPECT_EQ(keys.find(PositionTable(), 3, 0), -1);
}

// An erased position is no longer found; others under the same hash are, and
// erasing what is not there changes nothing.
TEST(PositionTable, ErasesOnlyThePositionNamed)
{
    PositionTable table;
    table.reserve(4);
    Keys keys{{10, 20, 30}};
    for (int at = 0; at < 3; ++at)
        table.insert(42, at);
    EXPECT_TRUE(table.erase(42, 1));
    EXPECT_FALSE(table.erase(42, 1));
    EXPECT_FALSE(table.erase(7, 0));
    EXPECT_EQ(keys.find(table, 42, 20), -1);
    EXPECT_EQ(keys.find(table, 42, 10), 0);
    EXPECT_EQ(keys.find(table, 42, 30), 2);

    // Growing drops the erased slot and keeps the rest.
    for (int at = 3; at < 100; ++at) {
        keys.key.push_back(1000 + at);
        table.insert(std::size_t(at), at);
    }
    EXPECT_EQ(keys.find(table, 42, 30), 2);
    EXPECT_EQ(keys.find(table, 42, 20), -1);
    EXPECT_EQ(keys.find(table, 99, 1099), 99);
}
