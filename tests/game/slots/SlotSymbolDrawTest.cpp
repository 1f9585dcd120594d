// Drawing the signs and storage items of a pattern: the weights, the inclusive sign bound, and
// the rules for repeating or avoiding the previous symbol.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/slots/SlotFixture.h"

namespace game::slots_test {
namespace {

const ISlotStorageItem& AsStorage(const SlotItemPtr& symbol) {
  return dynamic_cast<const ISlotStorageItem&>(*symbol);
}

std::string LevelId(const SlotItemPtr& symbol) {
  const ISlotStorageItem& item = AsStorage(symbol);
  return item.StorageItemData()->Id() + "_" + std::to_string(item.Level());
}

TEST_F(SlotTest, OneSignFollowsTheSignWeightsWithInclusiveBound) {
  Start({{"slot_results", OneResult("[0]", false, false)}});
  const std::vector<std::string> others = {Picture(1).PictureSign(), Picture(2).PictureSign()};
  int currentCount = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    reference.Range(0, 1);                      // the pattern
    const int r = reference.Range(0, 40 + 80 + 1);  // 0 … 120
    const bool other = r < 40;
    const std::string expected = other ? others[static_cast<std::size_t>(reference.Range(0, 2))]
                                       : Picture(0).PictureSign();
    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 1u);
    EXPECT_TRUE(result->Result()[0]->IsSign());
    EXPECT_EQ(result->Result()[0]->Sprite(), expected) << "seed " << seed;
    EXPECT_EQ(result->IsCurrentPictureSign(), !other) << "seed " << seed;
    if (!other) ++currentCount;
  }
  EXPECT_GT(currentCount, 150);
  EXPECT_LT(currentCount, 260);
}

TEST_F(SlotTest, SuccessiveSignsWithoutSignSameDiffer) {
  Start({{"slot_results", OneResult("[0, 0, 0]", false, false)}});
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Shared().Seed(seed);
    const SlotResultPtr result = Spin();
    const auto& symbols = result->Result();
    ASSERT_EQ(symbols.size(), 3u);
    const std::set<std::string> images = {symbols[0]->Sprite(), symbols[1]->Sprite(), symbols[2]->Sprite()};
    EXPECT_GE(images.size(), 2u) << "seed " << seed;
    seen.insert(images.begin(), images.end());
  }
  EXPECT_EQ(seen.size(), 3u);
}

// With two reels and SignSame false the second sign, when it repeats the first, becomes the first
// other picture's sign, or the second one when the repeat is the first other sign.
TEST_F(SlotTest, RepeatedSignIsReplacedByTheOtherPicturesInOrder) {
  Start({{"slot_results", OneResult("[0, 0]", false, false)}});
  const std::vector<std::string> others = {Picture(1).PictureSign(), Picture(2).PictureSign()};
  const std::string current = Picture(0).PictureSign();
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    reference.Range(0, 1);
    bool isCurrent = false;
    const auto draw = [&]() {
      if (reference.Range(0, 121) < 40) return others[static_cast<std::size_t>(reference.Range(0, 2))];
      isCurrent = true;
      return current;
    };
    std::vector<std::string> expected = {draw(), draw()};
    if (expected[1] == expected[0]) expected[1] = expected[1] == others[0] ? others[1] : others[0];
    if (reference.Range(0, 2) == 1) std::swap(expected[0], expected[1]);

    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 2u);
    EXPECT_EQ(result->Result()[0]->Sprite(), expected[0]) << "seed " << seed;
    EXPECT_EQ(result->Result()[1]->Sprite(), expected[1]) << "seed " << seed;
    EXPECT_EQ(result->IsCurrentPictureSign(), isCurrent) << "seed " << seed;
  }
}

struct SameCase {
  const char* name;
  const char* content;
  bool itemSame;
  bool signSame;
};

void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class SameSymbolTest : public SlotTest, public ::testing::WithParamInterface<SameCase> {};

// A result with SignSame (ItemSame) shows one and the same symbol object on all its sign (item)
// reels, so equal items reach the grid.
TEST_P(SameSymbolTest, SameFlagRepeatsTheVerySymbol) {
  const SameCase& c = GetParam();
  Start({{"slot_results", OneResult(c.content, c.itemSame, c.signSame)}});
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    engine::Random::Shared().Seed(seed);
    std::vector<SlotItemPtr> signs, items;
    const SlotResultPtr result = Spin();
    for (const auto& symbol : result->Result()) (symbol->IsSign() ? signs : items).push_back(symbol);
    if (c.signSame) {
      for (const auto& sign : signs) EXPECT_EQ(sign, signs.front());
    }
    if (c.itemSame) {
      for (const auto& item : items) EXPECT_EQ(item, items.front());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, SameSymbolTest,
                         ::testing::Values(SameCase{"SignItemSign", "[0, 1, 0]", true, true},
                                           SameCase{"ItemSignItem", "[1, 0, 1]", true, false},
                                           SameCase{"ThreeItems", "[1, 1, 1]", true, false},
                                           SameCase{"ThreeSigns", "[0, 0, 0]", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without ItemSame the second item's draw loses the first document entry of the first item's
// family, whatever its level: after "coin" level 1 or 2 only the level-2 entry is left.
TEST_F(SlotTest, ItemWithoutItemSameLosesOnlyTheFamilysFirstEntry) {
  storage.unlockedIds = {"coin_2"};
  Start({{"slot_results", OneResult("[1, 1]", false, false, R"({"Items": {"CoinReward": 30}})")},
         {"slot_items", R"({"PictureSignWeight": 40, "NoPictureSignWeight": 80, "SlotStorageItems": {
             "a": {"StorageItemId": "coin", "Level": 1, "Weight": 1},
             "b": {"StorageItemId": "coin", "Level": 2, "Weight": 1}}})"}});
  std::set<std::multiset<std::string>> outcomes;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    engine::Random::Shared().Seed(seed);
    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 2u);
    const std::multiset<std::string> ids = {LevelId(result->Result()[0]), LevelId(result->Result()[1])};
    outcomes.insert(ids);
    EXPECT_EQ(result->GetJackpotType(), ids.count("coin_2") == 2 ? JackpotType::Items : JackpotType::None);
  }
  EXPECT_EQ(outcomes, (std::set<std::multiset<std::string>>{{"coin_1", "coin_2"}, {"coin_2", "coin_2"}}));
}

// On a fresh game the possible items are the level-1 entries of the current picture's chests,
// "coin" and "basic_chest" (weights 30, 70, 50 in document order).
TEST_F(SlotTest, StorageItemFollowsTheWeightsOfThePossibleEntries) {
  Start({{"slot_results", OneResult("[1]", false, false)}});
  const std::vector<std::pair<int, std::string>> possible = {
      {30, "picture_taurus_chest_1"}, {70, "coin_1"}, {50, "basic_chest_1"}};
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    reference.Range(0, 1);
    const int r = reference.Range(0, 150);
    int running = 0;
    std::string expected;
    for (const auto& [weight, id] : possible) {
      running += weight;
      if (running > r) {
        expected = id;
        break;
      }
    }
    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 1u);
    EXPECT_EQ(LevelId(result->Result()[0]), expected) << "seed " << seed;
  }
}

TEST_F(SlotTest, ChestEntryOfAnotherPictureBringsTheCurrentPicturesChest) {
  storage.unlockedIds = {"picture_gemini_chest_3"};
  Start({{"slot_results", OneResult("[1]", false, false)},
         {"slot_items", R"({"PictureSignWeight": 1, "NoPictureSignWeight": 1, "SlotStorageItems": {
             "g": {"StorageItemId": "picture_gemini_chest", "Level": 3, "Weight": 4}}})"}});
  const SlotResultPtr result = Spin();
  ASSERT_EQ(result->Result().size(), 1u);
  const ISlotStorageItem& item = AsStorage(result->Result()[0]);
  EXPECT_EQ(item.StorageItemData(), &Picture(0).Chests());
  EXPECT_EQ(item.Level(), 3);
  EXPECT_EQ(result->Result()[0]->Sprite(), Picture(0).Chests().Levels().at(2)->Sprite());
}

TEST_F(SlotTest, EmptyPossibleItemListLeavesNoStorageSymbol) {
  engine::ScopedLogCapture log;
  Start({{"slot_results", OneResult("[1, 0, 0]", false, true)},
         {"slot_items", R"({"PictureSignWeight": 40, "NoPictureSignWeight": 80, "SlotStorageItems": {
             "locked": {"StorageItemId": "coin", "Level": 5, "Weight": 3}}})"}});
  SlotResultPtr result;
  ASSERT_TRUE(slot.TrySpin(result));
  EXPECT_EQ(purse.balance, 90);
  ASSERT_EQ(result->Result().size(), 2u);
  for (const auto& symbol : result->Result()) EXPECT_TRUE(symbol->IsSign());
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SlotManager] Something goes wrong"), 1);
}

TEST_F(SlotTest, ItemsOnlyResultWithNoPossibleItemIsEmptyAndNoJackpot) {
  engine::ScopedLogCapture log;
  Start({{"slot_results", OneResult("[1, 1, 1]", true, false, R"({"Items": {"CoinReward": 99}})")},
         {"slot_items", R"({"PictureSignWeight": 40, "NoPictureSignWeight": 80, "SlotStorageItems": {
             "unknown": {"StorageItemId": "ghost", "Level": 1, "Weight": 3}}})"}});
  const SlotResultPtr result = Spin();
  EXPECT_TRUE(result->Result().empty());
  EXPECT_EQ(result->GetJackpotType(), JackpotType::None);
  EXPECT_FALSE(slot.TrySetJackpot(result));
  EXPECT_TRUE(purse.silentAdds.empty());
  EXPECT_GE(log->Count(engine::LogLevel::Error, "Something goes wrong"), 1);
}

}  // namespace
}  // namespace game::slots_test
