// Documents the slot machine cannot draw from fall back to the built-in values with an error line;
// too few pictures for the sign rules still give signs.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/slots/SlotFixture.h"

namespace game::slots_test {
namespace {

// Both pairs sum to something no draw can use: 0 + 0 = 0 and -5 + 3 = -2. The second pair has a
// usable weight of 3 in it, so the check is on the sum and not on each entry.
TEST_F(SlotTest, ResultWeightsSummingToZeroOrLessUseTheBuiltInResults) {
  for (const char* weights : {"0, 0", "-5, 3"}) {
    SCOPED_TRACE(weights);
    engine::ScopedLogCapture log;
    // The text is cut at the comma: "-5, 3" gives "-5" and " 3". The blank left in front of the
    // second number is harmless in JSON.
    const std::string first = std::string(weights).substr(0, std::string(weights).find(','));
    const std::string second = std::string(weights).substr(std::string(weights).find(',') + 1);
    Start({{"slot_results", R"({"Results": {
        "a": {"Content": [1, 1, 1], "Weight": )" + first + R"(, "ItemSame": true, "SignSame": false},
        "b": {"Content": [0], "Weight": )" + second + R"(, "ItemSame": false, "SignSame": false}},
        "JackpotReward": {"Items": {"CoinReward": 12}}})"}});

    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SlotManager] the weights of 'slot_results'"), 1);
    const auto& results = slot.SlotResults().Results();
    // The document has two results, so seven entries show that the whole table was replaced and
    // the document's own entries were not mixed in.
    ASSERT_EQ(results.size(), 7u);
    EXPECT_EQ(results[0].first, "result_1");
    EXPECT_EQ(results[4].second.Weight(), 200);
    // The document's jackpot rewards still apply.
    ASSERT_NE(slot.SlotResults().JackpotReward().Find(JackpotType::Items), nullptr);
    EXPECT_EQ(slot.SlotResults().JackpotReward().Find(JackpotType::Items)->CoinReward(), 12);
  }
}

// The sign weights and the storage item list fall back independently of each other. A bad value in
// one leaves the document's values in the other, and each failing part logs its own line.
TEST_F(SlotTest, SlotItemWeightsAreCheckedPartByPart) {
  struct Case {
    const char* name;
    const char* document;
    int pictureSignWeight, noPictureSignWeight;
    // The size tells whose list is in use: 1 is the document's single coin entry, 74 the built-in
    // list.
    std::size_t storageItems;
    const char* error;
  };
  // In the first case only the signs return to 40 and 80 while the one item stays. In the second
  // and third the signs keep 3 and 4 and only the items are replaced. The last case shows that a
  // single zero sign weight is fine as long as the sum, here 0 + 1, is positive.
  const Case cases[] = {
      {"SignWeightsZero",
       R"({"PictureSignWeight": 0, "NoPictureSignWeight": 0, "SlotStorageItems": {
           "x": {"StorageItemId": "coin", "Level": 1, "Weight": 2}}})",
       40, 80, 1, "the sign weights of 'slot_items' sum to 0"},
      {"ItemWeightsNegative",
       R"({"PictureSignWeight": 3, "NoPictureSignWeight": 4, "SlotStorageItems": {
           "x": {"StorageItemId": "coin", "Level": 1, "Weight": -2}}})",
       3, 4, 74, "the storage item weights of 'slot_items' sum to -2"},
      {"NoItems", R"({"PictureSignWeight": 3, "NoPictureSignWeight": 4})", 3, 4, 74,
       "the storage item weights of 'slot_items' sum to 0"},
      {"Sound", R"({"PictureSignWeight": 0, "NoPictureSignWeight": 1, "SlotStorageItems": {
           "x": {"StorageItemId": "coin", "Level": 1, "Weight": 2}}})",
       0, 1, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture has to exist before Start, because the error lines are written while the
    // documents load.
    engine::ScopedLogCapture log;
    Start({{"slot_items", c.document}});
    EXPECT_EQ(slot.SlotItemsRandom().PictureSignWeight(), c.pictureSignWeight);
    EXPECT_EQ(slot.SlotItemsRandom().NoPictureSignWeight(), c.noPictureSignWeight);
    EXPECT_EQ(slot.SlotItemsRandom().SlotStorageItems().size(), c.storageItems);
    if (c.error)
      EXPECT_EQ(log->Count(engine::LogLevel::Error, c.error), 1);
    else
      EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SlotManager]"), 0);
  }
}

TEST_F(SlotTest, NegativeSpinCostUsesTheBuiltInCostAndZeroIsKept) {
  // Each tuple is the cost in the document, the cost in use and the number of error lines. Zero is
  // a valid price, so a free spin is kept without a line.
  for (const auto& [cost, expected, errors] : {std::tuple{-5, 10, 1}, std::tuple{0, 0, 0}, std::tuple{3, 3, 0}}) {
    SCOPED_TRACE(cost);
    engine::ScopedLogCapture log;
    Start({{"basic", R"({"SpinCost": )" + std::to_string(cost) + "}"}});
    EXPECT_EQ(slot.SpinCost(), expected);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SlotManager] the spin cost"), errors);
  }
}

TEST_F(SlotTest, OneOtherPictureStillGivesDifferentSigns) {
  // Start passes on the catalogue's address, so the catalogue has to outlive every spin of the
  // test.
  SmallCatalogue two(2);
  Start({{"slot_results", OneResult("[0, 0, 0]", false, false)}}, &two);
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeding the shared generator just before the spin makes each round repeatable on its own,
    // whatever was drawn earlier.
    engine::Random::Shared().Seed(seed);
    const SlotResultPtr result = Spin();
    const auto& symbols = result->Result();
    ASSERT_EQ(symbols.size(), 3u);
    // Two signs on three reels must repeat at least once, so a pair is allowed and only three
    // alike is ruled out.
    EXPECT_FALSE(symbols[0]->Sprite() == symbols[1]->Sprite() && symbols[1]->Sprite() == symbols[2]->Sprite());
    for (const auto& symbol : symbols) seen.insert(symbol->Sprite());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"sign_p0", "sign_p1"}));
}

TEST_F(SlotTest, LonePictureRepeatsItsSign) {
  SmallCatalogue one(1);
  Start({{"slot_results", OneResult("[0, 0, 0]", false, false)}}, &one);
  // With a single sign, three different ones are impossible. The draw has to end and repeat the
  // sign instead of searching for another.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Shared().Seed(seed);
    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 3u);
    for (const auto& symbol : result->Result()) EXPECT_EQ(symbol->Sprite(), "sign_p0");
    EXPECT_TRUE(result->IsCurrentPictureSign());
  }
}

TEST_F(SlotTest, OtherPicturesSignSkipsTheCurrentPicture) {
  SmallCatalogue three(3);
  Start({{"slot_results", OneResult("[0]", false, false)},
         {"slot_items", R"({"PictureSignWeight": 1000, "NoPictureSignWeight": 0, "SlotStorageItems": {
             "x": {"StorageItemId": "coin", "Level": 1, "Weight": 2}}})"}},
        &three);
  // This has to follow Start, which makes the first picture current. With the middle one current,
  // the other signs lie on both sides of it in the catalogue.
  collection.SetCurrent(three.PicturesData()[1]);
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    engine::Random::Shared().Seed(seed);
    const SlotResultPtr result = Spin();
    // Only the draw's top value (1 in 1001) gives the current picture's sign.
    if (result->IsCurrentPictureSign()) continue;
    seen.insert(result->Result()[0]->Sprite());
  }
  // Comparing the whole set proves two things: both neighbours are reached, and "sign_p1" never
  // appears as another picture's sign.
  EXPECT_EQ(seen, (std::set<std::string>{"sign_p0", "sign_p2"}));
}

}  // namespace
}  // namespace game::slots_test
