// The built-in default documents read into their records give exactly the tuning values the game
// ships with.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/json/JsonParse.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/CoinsRemoteData.h"
#include "game/config/DefaultRemoteDocuments.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/config/TransferPiecesToRewardData.h"

namespace {

using game::ConfigKeys;
using game::PieceRarity;
using game::SlotItemType;

template <typename Record>
Record ParseDefault(ConfigKeys key) {
  const auto text = game::DefaultRemoteDocument(key);
  EXPECT_TRUE(text.has_value());
  std::string error;
  auto document = engine::ParseJson(text.value_or("{}"), &error);
  EXPECT_TRUE(document.has_value()) << error;
  // The ordered JSON type keeps object members in the order they are written, which the order
  // checks below depend on.
  auto record = Record::Parse(document.value_or(nlohmann::ordered_json::object()), error);
  EXPECT_TRUE(record.has_value()) << error;
  return record.value_or(Record{});
}

// Copies an ordered map into a vector of pairs, so that one EXPECT_EQ compares the order of the
// entries as well as their keys and values.
template <typename Key, typename Value>
std::vector<std::pair<Key, Value>> Entries(const game::OrderedMap<Key, Value>& map) {
  return {map.begin(), map.end()};
}

// Short names to keep the rarity tables below readable as columns.
constexpr PieceRarity R1 = PieceRarity::RARITY_1, R2 = PieceRarity::RARITY_2,
                      R3 = PieceRarity::RARITY_3, R4 = PieceRarity::RARITY_4,
                      R5 = PieceRarity::RARITY_5;

// The pictures after Cancer, in collection order, and the keys of their chests' odds.
constexpr const char* kLaterPictureSigns[] = {"leo",       "virgo",    "libra",  "scorpio", "sagittarius",
                                              "capricorn", "aquarius", "pisces", "aries"};
// Same order as the signs above: index 4 is "sagittarius" there and "SGR" here. The keys can't be
// built from the first three letters of the signs, as SGR, AQR and PSC show, hence a second list.
constexpr const char* kLaterPictureOddsKeys[] = {"LEO", "VIR", "LIB", "SCO", "SGR", "CAP", "AQR", "PSC", "ARI"};

TEST(RemoteDocumentDefaultsTest, OnlyKeysZeroToSixHaveADefault) {
  for (ConfigKeys key : game::kAllConfigKeys) {
    SCOPED_TRACE(game::ConfigKeyName(key));
    // Ties the defaults to the numeric values of the enum: the key numbered 6 must have a default
    // and one numbered 7 must not. Renumbering the keys, or giving a higher one a default, fails
    // here.
    EXPECT_EQ(game::DefaultRemoteDocument(key).has_value(), static_cast<int>(key) <= 6);
  }
}

TEST(RemoteDocumentDefaultsTest, Basic) {
  const auto basic = ParseDefault<game::BasicRemoteData>(ConfigKeys::basic);
  EXPECT_EQ(basic.StartCurrency(), 500);
  // The limits tests recognise the fallback document by this same spin cost of 10, so changing it
  // means changing their expected value too.
  EXPECT_EQ(basic.SpinCost(), 10);
  EXPECT_EQ(basic.RewardAdCurrencyValue(), 100);
  EXPECT_EQ(basic.RewardAfterFinishPart(), 250);
  EXPECT_DOUBLE_EQ(basic.NextRefillTimeInSeconds(), 70.0);
  EXPECT_EQ(basic.MaxCoinsFromEnergy(), 47);
  EXPECT_EQ(basic.RefillCoinReward(), 1);
}

TEST(RemoteDocumentDefaultsTest, ChestsOdds) {
  using Rarities = std::vector<std::pair<PieceRarity, int>>;
  // Each row is a chest id, its number of pieces and the number held against each rarity. A rarity
  // missing from a row must be missing from the record as well, not present with zero. The rows
  // stand in document order.
  const std::vector<std::tuple<std::string, int, Rarities>> expected = {
      {"chest_ZC1", 2, {{R1, 1}}},
      {"chest_ZC2", 2, {{R1, 1}, {R2, 2}}},
      {"chest_ZC3", 2, {{R1, 2}, {R2, 3}, {R3, 2}}},
      {"chest_ZC4", 3, {{R1, 2}, {R2, 2}, {R3, 3}, {R4, 2}}},
      {"chest_ZC5", 3, {{R1, 3}, {R2, 4}, {R3, 5}, {R4, 3}, {R5, 3}}},
      {"chest_BC1", 1, {{R1, 1}}},
      {"chest_BC2", 1, {{R1, 2}, {R2, 1}}},
      {"chest_BC3", 1, {{R1, 1}}},
      {"chest_BC4", 2, {{R1, 1}, {R2, 2}}},
      {"chest_BC5", 2, {{R1, 2}, {R2, 3}, {R3, 2}}},
      {"chest_BC6", 3, {{R1, 2}, {R2, 2}, {R3, 3}, {R4, 2}}},
      {"chest_BC7", 3, {{R1, 3}, {R2, 4}, {R3, 5}, {R4, 3}, {R5, 3}}},
  };
  // The pictures after Cancer have odds of their own, alike by default, between the ZC and BC entries.
  std::vector<std::tuple<std::string, int, Rarities>> withLaterPictures(expected.begin(), expected.begin() + 5);
  // Nine signs with five levels each give 45 rows. With the 5 ZC rows before them and the 7 BC
  // rows after them the document holds 57 chests.
  for (const char* sign : kLaterPictureOddsKeys)
    for (int level = 1; level <= 5; ++level) {
      // A copy of the ZC row of the same level, of which only the id changes: LEO3 takes row 2, so
      // it expects the 2 pieces and the rarities of chest_ZC3.
      auto entry = expected[static_cast<std::size_t>(level - 1)];
      std::get<0>(entry) = std::string("chest_") + sign + std::to_string(level);
      withLaterPictures.push_back(entry);
    }
  // Rows 5 to 11 of the table are the BC chests, which close the document.
  withLaterPictures.insert(withLaterPictures.end(), expected.begin() + 5, expected.end());
  // Plain auto keeps a list of its own, because the record it is taken from is a temporary that is
  // gone after this statement.
  const auto chests = ParseDefault<game::ChestsRemoteData>(ConfigKeys::chests_odds).Chests();
  // Fatal, because the loop below indexes the chests by the length of the expected list and would
  // run past the end of a shorter one.
  ASSERT_EQ(chests.size(), withLaterPictures.size());
  for (std::size_t i = 0; i < withLaterPictures.size(); ++i) {
    const auto& [id, amount, rarities] = withLaterPictures[i];
    SCOPED_TRACE(id);
    EXPECT_EQ(chests[i].first, id) << "document order";
    EXPECT_EQ(chests[i].second.PiecesAmount(), amount);
    EXPECT_EQ(Entries(chests[i].second.jpPieceRarities()), rarities);
  }
}

TEST(RemoteDocumentDefaultsTest, CoinItems) {
  const auto coins = ParseDefault<game::CoinsRemoteData>(ConfigKeys::coin_items);
  // The two lowest coins are worth 0; the first one that pays is coin_3, with 1.
  const std::vector<std::pair<std::string, int>> expected = {
      {"coin_1", 0}, {"coin_2", 0}, {"coin_3", 1}, {"coin_4", 3},
      {"coin_5", 8}, {"coin_6", 20}, {"coin_7", 50}};
  EXPECT_EQ(Entries(coins.CoinsValue()), expected);
}

TEST(RemoteDocumentDefaultsTest, SlotResults) {
  // Each row is the result's id, its three slots from left to right, its weight, and then the
  // ItemSame and SignSame flags. The weights add up to 750, of which result_5 has the largest
  // part, 200.
  const std::vector<std::tuple<std::string, std::vector<SlotItemType>, int, bool, bool>> expected = {
      {"result_1", {SlotItemType::sign, SlotItemType::sign, SlotItemType::storage_item}, 100, true, false},
      {"result_2", {SlotItemType::storage_item, SlotItemType::sign, SlotItemType::storage_item}, 50, true, false},
      {"result_3", {SlotItemType::storage_item, SlotItemType::storage_item, SlotItemType::storage_item}, 100, false, false},
      {"result_4", {SlotItemType::sign, SlotItemType::storage_item, SlotItemType::sign}, 100, true, true},
      {"result_5", {SlotItemType::sign, SlotItemType::sign, SlotItemType::sign}, 200, false, false},
      {"result_6", {SlotItemType::storage_item, SlotItemType::sign, SlotItemType::sign}, 100, false, true},
      {"result_7", {SlotItemType::sign, SlotItemType::storage_item, SlotItemType::storage_item}, 100, false, true},
  };
  const auto slotResults = ParseDefault<game::SlotResultsRemoteData>(ConfigKeys::slot_results);
  // The results are read through the interface, while the jackpot reward further down is asked of
  // the record itself.
  const game::ISlotResultsData& view = slotResults;
  const auto& results = view.Results();
  ASSERT_EQ(results.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [id, content, weight, itemSame, signSame] = expected[i];
    SCOPED_TRACE(id);
    EXPECT_EQ(results[i].first, id);
    EXPECT_EQ(results[i].second.Content(), content);
    EXPECT_EQ(results[i].second.Weight(), weight);
    EXPECT_EQ(results[i].second.ItemSame(), itemSame);
    EXPECT_EQ(results[i].second.SignSame(), signSame);
  }
  // The default document gives no jackpot reward, and the record must read that as empty and not
  // as an error.
  EXPECT_TRUE(slotResults.JackpotReward().empty());
}

TEST(RemoteDocumentDefaultsTest, SlotItems) {
  // Rows are family, level and weight in document order, which is not grouped by family: the fifth
  // levels of gemini and taurus come after all of cancer's, and coin levels 5 to 7 come last.
  // Sorting the table would break the id check below, which goes by position.
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"picture_taurus_chest", 1, 30}, {"picture_taurus_chest", 2, 20}, {"picture_taurus_chest", 3, 10},
      {"picture_taurus_chest", 4, 7},  {"coin", 1, 70},                 {"coin", 2, 70},
      {"coin", 3, 50},                 {"coin", 4, 25},                 {"basic_chest", 1, 50},
      {"basic_chest", 2, 20},          {"basic_chest", 3, 20},          {"basic_chest", 4, 7},
      {"picture_gemini_chest", 1, 30}, {"picture_gemini_chest", 2, 20}, {"picture_gemini_chest", 3, 10},
      {"picture_gemini_chest", 4, 7},  {"picture_cancer_chest", 1, 60}, {"picture_cancer_chest", 2, 40},
      {"picture_cancer_chest", 3, 20}, {"picture_cancer_chest", 4, 14}, {"picture_cancer_chest", 5, 10},
      {"picture_gemini_chest", 5, 5},  {"picture_taurus_chest", 5, 5},  {"basic_chest", 5, 7},
      {"basic_chest", 6, 5},           {"basic_chest", 7, 3},           {"coin", 5, 10},
      {"coin", 6, 5},                  {"coin", 7, 3},
  };
  std::vector<std::tuple<std::string, int, int>> withLaterPictures = expected;
  // Unlike the chest odds, the later pictures go at the end here. Their 45 rows after the 29 above
  // make 74. They use the weights of taurus and gemini (30, 20, 10, 7, 5), half of cancer's.
  for (const char* sign : kLaterPictureSigns)
    for (const auto& [level, weight] : std::vector<std::pair<int, int>>{{1, 30}, {2, 20}, {3, 10}, {4, 7}, {5, 5}})
      withLaterPictures.emplace_back(std::string("picture_") + sign + "_chest", level, weight);
  const auto slotItems = ParseDefault<game::SlotItemRandomRemoteData>(ConfigKeys::slot_items);
  const game::ISlotItemsRandomData& view = slotItems;
  EXPECT_EQ(view.PictureSignWeight(), 40);
  EXPECT_EQ(view.NoPictureSignWeight(), 80);
  const auto& items = view.SlotStorageItems();
  ASSERT_EQ(items.size(), withLaterPictures.size());
  for (std::size_t i = 0; i < withLaterPictures.size(); ++i) {
    const auto& [family, level, weight] = withLaterPictures[i];
    SCOPED_TRACE(items[i].first);
    // Ids count from 1 by position, so index 0 is slot_item_id_1 and the last entry is
    // slot_item_id_74. An item inserted in the middle shifts the ids of those after it.
    EXPECT_EQ(items[i].first, "slot_item_id_" + std::to_string(i + 1));
    EXPECT_EQ(items[i].second.StorageItemId(), family);
    EXPECT_EQ(items[i].second.Level(), level);
    EXPECT_EQ(items[i].second.Weight(), weight);
  }
}

TEST(RemoteDocumentDefaultsTest, StorageChestTransfer) {
  const auto transfer = ParseDefault<game::StorageTransferChestData>(ConfigKeys::storage_chest_transfer);
  const game::IStorageTransferChestData& view = transfer;
  std::vector<std::pair<std::string, std::string>> expected = {
      {"chest_ZC1", "chest_BC3"}, {"chest_ZC2", "chest_BC4"}, {"chest_ZC3", "chest_BC5"},
      {"chest_ZC4", "chest_BC6"}, {"chest_ZC5", "chest_BC7"}};
  // A picture chest turns into the basic chest two levels higher: LEO1 into BC3 and LEO5 into BC7,
  // the highest basic chest. A sixth picture level would have no basic chest to point to.
  for (const char* sign : kLaterPictureOddsKeys)
    for (int level = 1; level <= 5; ++level)
      expected.emplace_back(std::string("chest_") + sign + std::to_string(level), "chest_BC" + std::to_string(level + 2));
  EXPECT_EQ(Entries(view.PictureIdToBasicId()), expected);
}

TEST(RemoteDocumentDefaultsTest, PiecesToRewardTransfer) {
  const auto transfer =
      ParseDefault<game::TransferPiecesToRewardData>(ConfigKeys::pieces_to_reward_transfer);
  // The reward rises by 5 with each step of rarity, from 5 for the first to 25 for the fifth.
  const std::vector<std::pair<PieceRarity, int>> expected = {
      {R1, 5}, {R2, 10}, {R3, 15}, {R4, 20}, {R5, 25}};
  EXPECT_EQ(Entries(transfer.RarityToGoldTransfer()), expected);
}

}  // namespace
