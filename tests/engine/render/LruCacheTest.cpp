// The caches' map: bounded by count and, with a budget, by the bytes of its entries, dropping the
// least recently used first but never the entry just inserted.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LruCache.h"

namespace engine {
namespace {

TEST(LruCacheTest, DropsTheLeastRecentlyUsedBeyondItsCountOrItsBytes) {
  struct Case {
    const char* name;
    std::size_t capacity;
    std::size_t budget;
  };
  // Inserting a, b, c and d of 40 bytes each, a used again before d: either bound leaves three.
  const Case cases[] = {
      {"count only", 3, 0},
      {"bytes bound first", 10, 120},
      {"count bound first", 3, 1000},
  };
  for (const Case& c : cases) {
    LruCache<std::string, int> cache(c.capacity, c.budget);
    cache.Insert("a", 1, 40);
    cache.Insert("b", 2, 40);
    cache.Insert("c", 3, 40);
    ASSERT_NE(cache.Find("a"), nullptr) << c.name;
    cache.Insert("d", 4, 40);
    EXPECT_EQ(cache.Size(), 3u) << c.name;
    EXPECT_EQ(cache.Bytes(), 120u) << c.name;
    EXPECT_NE(cache.Find("d"), nullptr) << c.name << ": the newest stays";
    EXPECT_NE(cache.Find("a"), nullptr) << c.name << ": the one used again stays";
    EXPECT_EQ(cache.Find("b"), nullptr) << c.name << ": the least recently used goes first";
  }
}

TEST(LruCacheTest, AnEntryLargerThanTheBudgetStaysAloneAndAReplacedOneIsNotCountedTwice) {
  LruCache<int, int> cache(10, 100);
  cache.Insert(1, 1, 30);
  cache.Insert(1, 2, 50);
  EXPECT_EQ(cache.Bytes(), 50u);
  cache.Insert(2, 3, 500);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Bytes(), 500u);
  ASSERT_NE(cache.Find(2), nullptr);
  cache.SetByteBudget(0);
  cache.Insert(3, 4, 500);
  EXPECT_EQ(cache.Size(), 2u) << "no budget: only the count bounds it";
}

}  // namespace
}  // namespace engine
