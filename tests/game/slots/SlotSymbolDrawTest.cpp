// Drawing the signs and storage items of a pattern: the weights, the inclusive sign bound, and
// the rules for repeating or avoiding the previous symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/slots/SlotFixture.h"
#include "game/slots/SpinItemsToGrid.h"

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
  const std::vector<std::string> others = OtherPictureSigns();
  int currentCount = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    reference.Range(0, 1);                      // the pattern
    const int r = reference.Range(0, 40 + 80 + 1);  // 0 … 120
    const bool other = r < 40;
    const std::string expected = other ? others[static_cast<std::size_t>(reference.Range(0, static_cast<int>(others.size())))]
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
  EXPECT_EQ(seen.size(), PictureCount());
}

// With two reels and SignSame false the second sign, when it repeats the first, becomes the first
// other picture's sign, or the second one when the repeat is the first other sign.
TEST_F(SlotTest, RepeatedSignIsReplacedByTheOtherPicturesInOrder) {
  Start({{"slot_results", OneResult("[0, 0]", false, false)}});
  const std::vector<std::string> others = OtherPictureSigns();
  const std::string current = Picture(0).PictureSign();
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    reference.Range(0, 1);
    bool isCurrent = false;
    const auto draw = [&]() {
      if (reference.Range(0, 121) < 40)
        return others[static_cast<std::size_t>(reference.Range(0, static_cast<int>(others.size())))];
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

// After the last picture no picture is current: picture-chest levels owned earlier have no family
// left, so a spin draws only from the basic families and every reel still shows a symbol.
TEST_F(SlotTest, AfterTheLastPictureEveryReelShowsAnItemTheGridCanTake) {
  engine::ScopedLogCapture log;
  storage.unlockedIds = {"picture_taurus_chest_2", "picture_gemini_chest_3", "picture_cancer_chest_4",
                         "picture_cancer_chest_1", "coin_2", "basic_chest_3"};
  Start({{"slot_results", OneResult("[1, 1, 1]", false, false)}});
  collection.SetCurrent(nullptr);
  std::set<std::string> possible;
  for (const auto& element : slot.GetPossibleElements())
    if (!element->IsSign()) possible.insert(LevelId(element));
  EXPECT_EQ(possible, (std::set<std::string>{"coin_1", "coin_2", "basic_chest_1", "basic_chest_3"}));

  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::Shared().Seed(seed);
    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 3u) << "seed " << seed;
    for (const auto& symbol : result->Result()) {
      ASSERT_FALSE(symbol->IsEmpty()) << "seed " << seed;
      EXPECT_TRUE(possible.contains(LevelId(symbol))) << LevelId(symbol) << ", seed " << seed;
    }
  }
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "Something goes wrong"), 0);
}

struct EmptyReelCase {
  const char* name;
  std::vector<int> content;  // 0 sign, 1 storage item
};

void PrintTo(const EmptyReelCase& c, std::ostream* os) { *os << c.name; }

class EmptyReelTest : public SlotTest, public ::testing::WithParamInterface<EmptyReelCase> {};

// A storage reel whose item cannot be drawn (the only entry is a level never owned) keeps an empty
// entry in its place: the result has a symbol or an empty entry for every reel, shuffled as a full
// row would be, the error is logged per empty reel, and no row with an empty reel is a jackpot.
TEST_P(EmptyReelTest, UndrawableItemKeepsItsReelAsAnEmptyEntry) {
  const EmptyReelCase& c = GetParam();
  std::string content = "[";
  for (std::size_t i = 0; i < c.content.size(); ++i) content += (i ? ", " : "") + std::to_string(c.content[i]);
  content += "]";
  // The current picture's sign every time, drawn once and repeated.
  Start({{"slot_results", OneResult(content, true, true, R"({"Items": {"CoinReward": 9}, "SignsCurrent": {"CoinReward": 9}})")},
         {"slot_items", R"({"PictureSignWeight": 0, "NoPictureSignWeight": 80, "SlotStorageItems": {
             "locked": {"StorageItemId": "coin", "Level": 5, "Weight": 3}}})"}});
  const std::string sign = Picture(0).PictureSign();
  const bool hasSign = std::count(c.content.begin(), c.content.end(), 0) > 0;
  const int itemReels = static_cast<int>(std::count(c.content.begin(), c.content.end(), 1));

  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::ScopedLogCapture log;
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    reference.Range(0, 1);               // the pattern
    if (hasSign) reference.Range(0, 81);  // the one sign
    std::vector<bool> empty;
    for (int type : c.content) empty.push_back(type == 1);
    const int n = static_cast<int>(empty.size());
    for (int i = 0; i + 1 < n; ++i) {
      const int j = reference.Range(i, n);
      const bool kept = empty[static_cast<std::size_t>(i)];
      empty[static_cast<std::size_t>(i)] = empty[static_cast<std::size_t>(j)];
      empty[static_cast<std::size_t>(j)] = kept;
    }

    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), c.content.size()) << "seed " << seed;
    for (std::size_t reel = 0; reel < empty.size(); ++reel) {
      const SlotItemPtr& symbol = result->Result()[reel];
      EXPECT_EQ(symbol->IsEmpty(), empty[reel]) << "reel " << reel << ", seed " << seed;
      EXPECT_EQ(symbol->IsSign(), !empty[reel]) << "reel " << reel << ", seed " << seed;
      EXPECT_EQ(symbol->Sprite(), empty[reel] ? "" : sign) << "reel " << reel << ", seed " << seed;
    }
    EXPECT_EQ(result->GetJackpotType(), JackpotType::None) << "seed " << seed;
    EXPECT_FALSE(slot.TrySetJackpot(result));
    EXPECT_EQ(AddSpinItemsToGrid(*result, storage), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SlotManager] Something goes wrong"), itemReels);
  }
  EXPECT_TRUE(purse.silentAdds.empty());
  EXPECT_TRUE(storage.adds.empty());
}

INSTANTIATE_TEST_SUITE_P(Patterns, EmptyReelTest,
                         ::testing::Values(EmptyReelCase{"ItemFirst", {1, 0, 0}},
                                           EmptyReelCase{"ItemInTheMiddle", {0, 1, 0}},
                                           EmptyReelCase{"ItemLast", {0, 0, 1}},
                                           EmptyReelCase{"TwoItems", {1, 1, 0}},
                                           EmptyReelCase{"ThreeItems", {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::slots_test
