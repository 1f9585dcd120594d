/*
 * Holds JSON texts as compile-time constants and picks one by key. RemoteConfigManager uses them
 * twice: SetDefaults hands them to the service, and DeserializeData parses one itself when the
 * service's value is not valid. Each text must therefore stay valid JSON that fits its record, or
 * that fallback ends in an empty record.
 */
#include "game/config/DefaultRemoteDocuments.h"

namespace game {
namespace {

// The raw string literal keeps the JSON quotes unescaped and ends at the first )" pair, so that
// pair must not occur inside the text. By these numbers the 500 start currency covers 50 spins at
// a cost of 10.
constexpr std::string_view kBasic = R"({
  "StartCurrency": 500,
  "SpinCost": 10,
  "RewardAdCurrencyValue": 100,
  "RewardAfterFinishPart": 215,
  "NextRefillTimeInSeconds": 70.0,
  "MaxCoinsFromEnergy": 47,
  "RefillCoinReward": 1
})";

// The rarity numbers have no fixed total, so they cannot be read as percentages: they add up to 1
// for chest_ZC1 and to 3 + 4 + 5 + 3 + 3 = 18 for chest_ZC5.
constexpr std::string_view kChestsOdds = R"({
  "chests": {
    "chest_ZC1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_ZC2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_ZC3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_ZC4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_ZC5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_BC1": { "piecesAmount": 1, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_BC2": { "piecesAmount": 1, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 1 } },
    "chest_BC3": { "piecesAmount": 1, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_BC4": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_BC5": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_BC6": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_BC7": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } }
  }
})";

// The two lowest coins are listed with 0 rather than left out, so the seven entries match the
// seven "coin" levels in kSlotItems.
constexpr std::string_view kCoinItems = R"({
  "coinsValue": {
    "coin_1": 0,
    "coin_2": 0,
    "coin_3": 1,
    "coin_4": 3,
    "coin_5": 8,
    "coin_6": 20,
    "coin_7": 50
  }
})";

// The weights add up to 750, so as shares result_5 has 200/750, about 27%, and result_2 has
// 50/750, about 7%. Changing one weight moves the share of every other result.
constexpr std::string_view kSlotResults = R"({
  "Results": {
    "result_1": { "Content": [0, 0, 1], "Weight": 100, "ItemSame": true, "SignSame": false },
    "result_2": { "Content": [1, 0, 1], "Weight": 50, "ItemSame": true, "SignSame": false },
    "result_3": { "Content": [1, 1, 1], "Weight": 100, "ItemSame": false, "SignSame": false },
    "result_4": { "Content": [0, 1, 0], "Weight": 100, "ItemSame": true, "SignSame": true },
    "result_5": { "Content": [0, 0, 0], "Weight": 200, "ItemSame": false, "SignSame": false },
    "result_6": { "Content": [1, 0, 0], "Weight": 100, "ItemSame": false, "SignSame": true },
    "result_7": { "Content": [0, 1, 1], "Weight": 100, "ItemSame": false, "SignSame": true }
  }
})";

// The 29 item weights add up to 561; the coin levels hold 233 of that, about 42%, and each picture
// chest 72, about 13%. Ids do not follow level order: the later levels sit at the end. The two
// sign weights are a separate pair, 40 against 80.
constexpr std::string_view kSlotItems = R"({
  "PictureSignWeight": 40,
  "NoPictureSignWeight": 80,
  "SlotStorageItems": {
    "slot_item_id_1": { "StorageItemId": "picture_taurus_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_2": { "StorageItemId": "picture_taurus_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_3": { "StorageItemId": "picture_taurus_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_4": { "StorageItemId": "picture_taurus_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_5": { "StorageItemId": "coin", "Level": 1, "Weight": 70 },
    "slot_item_id_6": { "StorageItemId": "coin", "Level": 2, "Weight": 70 },
    "slot_item_id_7": { "StorageItemId": "coin", "Level": 3, "Weight": 50 },
    "slot_item_id_8": { "StorageItemId": "coin", "Level": 4, "Weight": 25 },
    "slot_item_id_9": { "StorageItemId": "basic_chest", "Level": 1, "Weight": 50 },
    "slot_item_id_10": { "StorageItemId": "basic_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_11": { "StorageItemId": "basic_chest", "Level": 3, "Weight": 20 },
    "slot_item_id_12": { "StorageItemId": "basic_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_13": { "StorageItemId": "picture_gemini_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_14": { "StorageItemId": "picture_gemini_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_15": { "StorageItemId": "picture_gemini_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_16": { "StorageItemId": "picture_gemini_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_17": { "StorageItemId": "picture_cancer_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_18": { "StorageItemId": "picture_cancer_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_19": { "StorageItemId": "picture_cancer_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_20": { "StorageItemId": "picture_cancer_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_21": { "StorageItemId": "picture_cancer_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_22": { "StorageItemId": "picture_gemini_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_23": { "StorageItemId": "picture_taurus_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_24": { "StorageItemId": "basic_chest", "Level": 5, "Weight": 7 },
    "slot_item_id_25": { "StorageItemId": "basic_chest", "Level": 6, "Weight": 5 },
    "slot_item_id_26": { "StorageItemId": "basic_chest", "Level": 7, "Weight": 3 },
    "slot_item_id_27": { "StorageItemId": "coin", "Level": 5, "Weight": 10 },
    "slot_item_id_28": { "StorageItemId": "coin", "Level": 6, "Weight": 5 },
    "slot_item_id_29": { "StorageItemId": "coin", "Level": 7, "Weight": 3 }
  }
})";

// Both sides are chest ids from kChestsOdds, so renaming a chest there means renaming it here.
// From chest_ZC2 on, source and target have the same odds and piece count; chest_ZC1 has 2 pieces
// against 1 in chest_BC3.
constexpr std::string_view kStorageChestTransfer = R"({
  "PictureIdToBasicId": {
    "chest_ZC1": "chest_BC3",
    "chest_ZC2": "chest_BC4",
    "chest_ZC3": "chest_BC5",
    "chest_ZC4": "chest_BC6",
    "chest_ZC5": "chest_BC7"
  }
})";

// The amounts rise by 5 per rarity: RARITY_4 gives 4 * 5 = 20.
constexpr std::string_view kPiecesToRewardTransfer = R"({
  "RarityToGoldTransfer": {
    "RARITY_1": 5,
    "RARITY_2": 10,
    "RARITY_3": 15,
    "RARITY_4": 20,
    "RARITY_5": 25
  }
})";

}  // namespace

// The returned view points at a constant with static storage, so it stays valid for the whole run.
std::optional<std::string_view> DefaultRemoteDocument(ConfigKeys key) {
  switch (key) {
    case ConfigKeys::basic: return kBasic;
    case ConfigKeys::chests_odds: return kChestsOdds;
    case ConfigKeys::coin_items: return kCoinItems;
    case ConfigKeys::slot_results: return kSlotResults;
    case ConfigKeys::slot_items: return kSlotItems;
    case ConfigKeys::storage_chest_transfer: return kStorageChestTransfer;
    case ConfigKeys::pieces_to_reward_transfer: return kPiecesToRewardTransfer;
    // Spelled out instead of using a default label, so a compiler that warns about unhandled
    // enumerators can point at a newly added key.
    case ConfigKeys::privacy_policy:
    case ConfigKeys::self_excluded:
    case ConfigKeys::ads: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace game
