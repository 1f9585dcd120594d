// Reading documents into records: member names in any letter case, missing members at zero, maps
// in document order, and documents that do not fit their record refused with a reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonParse.h"
#include "game/config/AdsRemoteData.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/CoinsRemoteData.h"
#include "game/config/PrivacyPolicyData.h"
#include "game/config/SelfExclusionData.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/config/TransferPiecesToRewardData.h"

namespace {

using game::PieceRarity;

// A text that does not parse is recorded as a failure without stopping the test, and the caller
// gets a null document to go on with.
nlohmann::ordered_json Json(std::string_view text) {
  auto document = engine::ParseJson(text);
  EXPECT_TRUE(document.has_value()) << text;
  return document.value_or(nlohmann::ordered_json());
}

// Record needs a static Parse(json, error) that returns an optional, and a default constructor. A
// refused document fails the test with the parser's reason and yields a default record, so the
// checks after it still run.
template <typename Record>
Record Read(std::string_view text) {
  std::string error;
  auto record = Record::Parse(Json(text), error);
  EXPECT_TRUE(record.has_value()) << error;
  return record.value_or(Record{});
}

TEST(RemoteDocumentParsingTest, MemberNamesMatchInAnyLetterCase) {
  // One document covers four things: lower case, upper case, a number given as text ("12.5" reads
  // as 12.5), and a member the record does not have, which is ignored and not refused.
  const auto basic = Read<game::BasicRemoteData>(
      R"({"startcurrency": 7, "SPINCOST": 3, "nextRefillTimeInSeconds": "12.5", "Unknown": true})");
  EXPECT_EQ(basic.StartCurrency(), 7);
  EXPECT_EQ(basic.SpinCost(), 3);
  EXPECT_DOUBLE_EQ(basic.NextRefillTimeInSeconds(), 12.5);
  EXPECT_EQ(basic.RewardAdCurrencyValue(), 0) << "a missing member stays at zero";

  // Case is ignored at every depth here, and also for rarity keys, so "rarity_3" becomes RARITY_3.
  // The chest id is data and is looked up exactly as the document spells it.
  const auto chests = Read<game::ChestsRemoteData>(
      R"({"CHESTS": {"chest_x": {"PIECESAMOUNT": 4, "jppieceRARITIES": {"rarity_3": 2}}}})");
  // Find returns a pointer, so null is ruled out before the lines below dereference it.
  ASSERT_NE(chests.Chests().Find("chest_x"), nullptr);
  EXPECT_EQ(chests.Chests().Find("chest_x")->PiecesAmount(), 4);
  EXPECT_EQ(chests.Chests().Find("chest_x")->PossibleRarities(),
            std::vector<PieceRarity>{PieceRarity::RARITY_3});

  // The jackpot keys name enum values, and they too match in any case: "items" becomes Items and
  // "SIGNSCURRENT" becomes SignsCurrent.
  const auto results = Read<game::SlotResultsRemoteData>(
      R"({"results": {"r": {"content": [1], "weight": 5, "itemsame": true}},
          "jackpotreward": {"items": {"coinreward": 40}, "SIGNSCURRENT": {"CoinReward": 9}}})");
  ASSERT_EQ(results.Results().size(), 1u);
  // The results are indexed by position, and each element is a key and record pair, hence .second.
  EXPECT_EQ(results.Results()[0].second.Weight(), 5);
  EXPECT_TRUE(results.Results()[0].second.ItemSame());
  ASSERT_NE(results.JackpotReward().Find(game::JackpotType::Items), nullptr);
  EXPECT_EQ(results.JackpotReward().Find(game::JackpotType::Items)->CoinReward(), 40);
  EXPECT_EQ(results.JackpotReward().Find(game::JackpotType::SignsCurrent)->CoinReward(), 9);
  // A jackpot type the document leaves out is absent from the map, so the lookup gives null and
  // not a record full of zeros.
  EXPECT_EQ(results.JackpotReward().Find(game::JackpotType::Signs), nullptr);

  const auto privacy = Read<game::PrivacyPolicyData>(
      R"({"privacynoticelink": "https://a.test/p", "TERMSOFSERVICE": "https://a.test/t",
          "responsibleplay": "https://a.test/r", "forceshowcounter": 2})");
  EXPECT_EQ(privacy.PrivacyNoticeLink(), "https://a.test/p");
  EXPECT_EQ(privacy.TermsOfService(), "https://a.test/t");
  EXPECT_EQ(privacy.ResponsiblePlay(), "https://a.test/r");
  EXPECT_EQ(privacy.ForceShowCounter(), 2);

  const auto ads = Read<game::AdsRemoteData>(
      R"({"bannerplacement": "b", "INTERSTITIALPLACEMENT": "i", "RewardPlacement": "r", "rewardadcap": 5})");
  EXPECT_EQ(ads.BannerPlacement(), "b");
  EXPECT_EQ(ads.InterstitialPlacement(), "i");
  EXPECT_EQ(ads.RewardPlacement(), "r");
  EXPECT_EQ(ads.RewardAdCap(), 5);

  std::string error;
  // This document is a bare array read through ParseList, so the Read helper, which calls Parse,
  // does not fit. The second entry is an empty object to show that it is kept as a record with
  // default values and not dropped or refused.
  const auto excluded = game::SelfExclusionData::ParseList(
      Json(R"([{"deviceid": "abc", "STARTDATE": "01/31/2026", "durationInDays": 3}, {}])"), error);
  ASSERT_TRUE(excluded.has_value()) << error;
  ASSERT_EQ(excluded->size(), 2u);
  EXPECT_EQ((*excluded)[0].DeviceId(), "abc");
  EXPECT_EQ((*excluded)[0].StartDate(), "01/31/2026");
  EXPECT_EQ((*excluded)[0].DurationInDays(), 3);
  EXPECT_EQ((*excluded)[1].DeviceId(), "");
}

TEST(RemoteDocumentParsingTest, MapsKeepDocumentOrderAndAnswerLookups) {
  // The keys run 9, 1, 5, which is neither ascending nor descending, so a container that sorted
  // them would fail the comparison below.
  const auto coins = Read<game::CoinsRemoteData>(R"({"CoinsValue": {"coin_9": 4, "coin_1": 2, "coin_5": 1}})");
  EXPECT_EQ(coins.CoinsValue().Keys(), (std::vector<std::string>{"coin_9", "coin_1", "coin_5"}));
  EXPECT_EQ(coins.ValueOf("coin_1"), 2);
  EXPECT_EQ(coins.ValueOf("coin_3"), 0) << "a level the document lacks is worth nothing";

  // The same check for keys turned into enum values: RARITY_5 is written first and must stay ahead
  // of RARITY_2.
  const auto rarities = Read<game::TransferPiecesToRewardData>(
      R"({"RarityToGoldTransfer": {"RARITY_5": 1, "RARITY_2": 2}})");
  EXPECT_EQ(rarities.RarityToGoldTransfer().Keys(),
            (std::vector<PieceRarity>{PieceRarity::RARITY_5, PieceRarity::RARITY_2}));

  // ZC2 is written before ZC1 on purpose. The fallback for an unknown id is the first value in
  // document order, chest_BC4; with sorted keys it would be chest_BC3.
  const auto transfer = Read<game::StorageTransferChestData>(
      R"({"PictureIdToBasicId": {"chest_ZC2": "chest_BC4", "chest_ZC1": "chest_BC3"}})");
  EXPECT_EQ(transfer.BasicIdFor("chest_ZC1"), "chest_BC3");
  EXPECT_EQ(transfer.BasicIdFor("chest_ZC9"), "chest_BC4") << "unknown ids take the first value";
  // With no entries there is no first value to fall back on, so the answer is an empty string.
  EXPECT_EQ(Read<game::StorageTransferChestData>("{}").BasicIdFor("chest_ZC1"), "");
}

TEST(RemoteDocumentParsingTest, DocumentsThatDoNotFitTheirRecordAreRefused) {
  using Parse = std::function<bool(const nlohmann::ordered_json&, std::string&)>;
  // Each Parse returns an optional of its own record type. This wrapper keeps only whether a value
  // came back, which gives all of them one signature and lets them share a table.
  auto parser = [](auto parse) -> Parse {
    return [parse](const nlohmann::ordered_json& json, std::string& error) {
      return parse(json, error).has_value();
    };
  };
  // The auto parameter is deduced from the function's address, which works only while Parse is
  // static and has no overloads.
  const Parse basic = parser(&game::BasicRemoteData::Parse);
  const Parse chests = parser(&game::ChestsRemoteData::Parse);
  const Parse coins = parser(&game::CoinsRemoteData::Parse);
  const Parse results = parser(&game::SlotResultsRemoteData::Parse);
  const Parse items = parser(&game::SlotItemRandomRemoteData::Parse);
  const Parse transfer = parser(&game::StorageTransferChestData::Parse);
  const Parse pieces = parser(&game::TransferPiecesToRewardData::Parse);
  const Parse ads = parser(&game::AdsRemoteData::Parse);
  const Parse excluded = parser(&game::SelfExclusionData::ParseList);
  struct Case {
    const char* name;
    // A reference to one of the parsers declared above, so the table must not outlive them.
    const Parse& parse;
    const char* document;
    // A fragment the error must contain, in most rows the key or member at fault, so that a
    // refusal for some other cause does not pass.
    const char* reason;
  };
  // The nested rows expect the innermost name: for {"Chests": {"chest_BC1": 3}} the reason has to
  // mention chest_BC1. Numbers are not bent to fit either: 2.5 for an integer is refused and not
  // cut to 2, and a Content value of 2 is refused although it is an integer.
  const Case cases[] = {
      {"basic as an array", basic, "[1]", "not an object"},
      {"basic text for an int", basic, R"({"SpinCost": "ten"})", "SpinCost"},
      {"basic fraction for an int", basic, R"({"StartCurrency": 2.5})", "StartCurrency"},
      {"chests not an object", chests, R"({"Chests": [1]})", "Chests"},
      {"chest not an object", chests, R"({"Chests": {"chest_BC1": 3}})", "chest_BC1"},
      {"unknown rarity", chests, R"({"Chests": {"c": {"jpPieceRarities": {"RARITY_9": 1}}}})", "RARITY_9"},
      {"coin value text", coins, R"({"CoinsValue": {"coin_1": "many"}})", "coin_1"},
      {"content value 2", results, R"({"Results": {"r": {"Content": [0, 2]}}})", "Content"},
      {"content not a list", results, R"({"Results": {"r": {"Content": 1}}})", "Content"},
      {"unknown jackpot", results, R"({"JackpotReward": {"Huge": {"CoinReward": 1}}})", "Huge"},
      {"item level text", items, R"({"SlotStorageItems": {"i": {"Level": "high"}}})", "Level"},
      {"item id a number", items, R"({"SlotStorageItems": {"i": {"StorageItemId": 3}}})", "StorageItemId"},
      {"transfer to a number", transfer, R"({"PictureIdToBasicId": {"chest_ZC1": 3}})", "chest_ZC1"},
      {"pieces unknown rarity", pieces, R"({"RarityToGoldTransfer": {"gold": 1}})", "gold"},
      {"ads cap text", ads, R"({"RewardAdCap": "x"})", "RewardAdCap"},
      {"excluded as an object", excluded, R"({"DeviceId": "a"})", "not an array"},
      {"excluded entry a string", excluded, R"(["abc"])", "entry 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that a message left by an earlier case cannot satisfy the search
    // below.
    std::string error;
    // Json fails the test if the text is not valid JSON, so a refusal counted here comes from the
    // record's own rules and not from bad syntax.
    EXPECT_FALSE(c.parse(Json(c.document), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
