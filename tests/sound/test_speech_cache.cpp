// The byte budget of kept syntheses and the order in which the wish list is worked through.
#include "sound/SpeechCache.h"

#include <gtest/gtest.h>

namespace yoruka::sound {
namespace {

// 100 samples = 200 bytes.
std::shared_ptr<const SpeechPcm> pcmOf(std::size_t samples)
{
    auto pcm = std::make_shared<SpeechPcm>();
    pcm->samples.assign(samples, 1000);
    return pcm;
}

TEST(SpeechCache, WishesAreMadeInOrderUntilTheBudgetIsSpent)
{
    SpeechCache cache(600);
    cache.setWishList({"a", "b", "c", "d"});
    QStringList made;
    while (const std::optional<QString> next = cache.nextToPrepare()) {
        made.append(*next);
        cache.insert(*next, pcmOf(100));
    }
    EXPECT_EQ(made, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(cache.bytes(), 600u);
    EXPECT_FALSE(cache.find("d"));
}

TEST(SpeechCache, ANewWishListMakesRoomForTheNearerTexts)
{
    SpeechCache cache(600);
    cache.setWishList({"a", "b", "c", "d", "e"});
    for (const char *t : {"a", "b", "c"})
        cache.insert(t, pcmOf(100));
    // The tape moved on: d is now the best wish, a the worst.
    cache.setWishList({"d", "c", "e", "b", "a"});
    ASSERT_EQ(cache.nextToPrepare(), QString("d"));
    EXPECT_TRUE(cache.insert("d", pcmOf(100)));
    EXPECT_FALSE(cache.find("a"));
    EXPECT_TRUE(cache.find("b"));
    ASSERT_EQ(cache.nextToPrepare(), QString("e"));
    EXPECT_TRUE(cache.insert("e", pcmOf(100)));
    EXPECT_FALSE(cache.find("b"));
    EXPECT_LE(cache.bytes(), cache.budget());
    // Everything better than what is kept is done: nothing more to make.
    EXPECT_FALSE(cache.nextToPrepare());
}

TEST(SpeechCache, ASynthesisNeverPushesOutABetterRankedOne)
{
    SpeechCache cache(400);
    cache.setWishList({"a", "b", "c"});
    cache.insert("a", pcmOf(100));
    cache.insert("b", pcmOf(100));
    EXPECT_FALSE(cache.insert("c", pcmOf(100)));
    EXPECT_TRUE(cache.find("a") && cache.find("b"));
    // Refused once, it is not offered again: no endless remaking.
    EXPECT_FALSE(cache.nextToPrepare());
}

TEST(SpeechCache, TooLargeForTheBudgetIsNotKeptAndNotRetried)
{
    SpeechCache cache(100);
    cache.setWishList({"long"});
    EXPECT_FALSE(cache.insert("long", pcmOf(1000)));
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_FALSE(cache.nextToPrepare());
}

TEST(SpeechCache, FailedTextsWaitForTheNextWishList)
{
    SpeechCache cache(1000);
    cache.setWishList({"x", "y"});
    cache.markFailed("x");
    EXPECT_EQ(cache.nextToPrepare(), QString("y"));
    cache.setWishList({"x", "y"});
    EXPECT_EQ(cache.nextToPrepare(), QString("x"));
}

TEST(SpeechCache, RepeatedTextsAreOneEntry)
{
    SpeechCache cache(1000);
    cache.setWishList({"同じ", "同じ", "別"});
    cache.insert("同じ", pcmOf(100));
    cache.insert("同じ", pcmOf(100));
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(cache.bytes(), 200u);
    EXPECT_EQ(cache.nextToPrepare(), QString("別"));
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(cache.nextToPrepare(), QString("同じ"));
}

} // namespace
} // namespace yoruka::sound
