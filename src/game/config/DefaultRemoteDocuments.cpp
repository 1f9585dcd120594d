/*
 * Holds the fallback JSON texts for the game's tunable numbers and hands them out by configuration
 * key. Each text is a compile-time string_view over a literal, so nothing is parsed, copied or
 * checked here; a mistake in the JSON only shows when the text is parsed at run time.
 * RemoteConfigManager uses the lookup in two places: SetDefaults registers the texts with the
 * service before fetching, and DeserializeData parses one directly when the service's value for
 * that key is unusable. The documents also lean on each other, because chest ids and rarity names
 * in one are repeated in another and have to be spelled the same.
 */
#include "game/config/DefaultRemoteDocuments.h"

namespace game {
namespace {

// The raw literal passes quotes and line breaks through unescaped, and the text starts directly at
// the opening brace. Anything typed between the delimiters becomes part of the JSON, so a C++
// comment or a trailing comma in there would break the document rather than the build. The amounts
// are tuned against each other: 500 is 50 times SpinCost, 100 is 10 times and 250 is 25 times, so
// changing SpinCost alone shifts all three ratios. NextRefillTimeInSeconds is the one value
// written with a decimal point.
constexpr std::string_view kBasic = R"({
  "StartCurrency": 500,
  "SpinCost": 10,
  "RewardAdCurrencyValue": 100,
  "RewardAfterFinishPart": 250,
  "NextRefillTimeInSeconds": 70.0,
  "MaxCoinsFromEnergy": 47,
  "RefillCoinReward": 1
})";

// Ten families of five chests share one pattern: the chest numbered n lists RARITY_1 up to
// RARITY_n, and the same number has the same row in each family. A balance change to one level
// therefore means editing ten rows. The rarity numbers are not percentages, as the rows add up to
// 1, 3, 7, 9 and 18 for levels 1 to 5; in a level 5 row RARITY_3 holds 5 of 18. The seven BC rows
// stand apart: BC4 to BC7 equal levels 2 to 5 of the families, while BC3 has the rarities of level
// 1 but one piece instead of two.
constexpr std::string_view kChestsOdds = R"({
  "chests": {
    "chest_ZC1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_ZC2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_ZC3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_ZC4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_ZC5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_LEO1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_LEO2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_LEO3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_LEO4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_LEO5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_VIR1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_VIR2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_VIR3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_VIR4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_VIR5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_LIB1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_LIB2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_LIB3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_LIB4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_LIB5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_SCO1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_SCO2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_SCO3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_SCO4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_SCO5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_SGR1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_SGR2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_SGR3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_SGR4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_SGR5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_CAP1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_CAP2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_CAP3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_CAP4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_CAP5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_AQR1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_AQR2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_AQR3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_AQR4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_AQR5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_PSC1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_PSC2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_PSC3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_PSC4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_PSC5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_ARI1": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_ARI2": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_ARI3": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_ARI4": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_ARI5": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } },
    "chest_BC1": { "piecesAmount": 1, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_BC2": { "piecesAmount": 1, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 1 } },
    "chest_BC3": { "piecesAmount": 1, "JPpieceRarities": { "RARITY_1": 1 } },
    "chest_BC4": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 1, "RARITY_2": 2 } },
    "chest_BC5": { "piecesAmount": 2, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 3, "RARITY_3": 2 } },
    "chest_BC6": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 2, "RARITY_2": 2, "RARITY_3": 3, "RARITY_4": 2 } },
    "chest_BC7": { "piecesAmount": 3, "JPpieceRarities": { "RARITY_1": 3, "RARITY_2": 4, "RARITY_3": 5, "RARITY_4": 3, "RARITY_5": 3 } }
  }
})";

// The two lowest coins are worth 0, and from coin_3 on a coin is worth more than two of the one
// before it: 3 against 2 × 1, 8 against 2 × 3, 20 against 2 × 8 and 50 against 2 × 20. Keep that
// in mind when changing a single value, since it alters the step on both sides. The seven entries
// cover the same range as the "coin" rows in kSlotItems, which use Levels 1 to 7, so a new coin
// level concerns both documents.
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

// Weights are relative, not percentages, and add up to 750. That gives result_5 200 of 750, about
// 26.7 percent, and result_2 50 of 750, about 6.7 percent; raising one weight lowers the share of
// the other six. Added up in document order the totals run 100, 150, 250, 350, 550, 650, 750. Each
// Content triple occurs once, and of the eight possible 0/1 triples [1, 1, 0] is the one without
// an entry. ItemSame is set on results 1, 2 and 4, together 250 of 750 or one third; result_4 is
// the only one with both flags set.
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

// Two separate groups of weights live here. The sign weights 40 and 80 stand in the ratio 1 to 2,
// so out of 120 the picture sign has one third. The item weights add up to 1281 over 74 entries:
// 936 for the picture chests, 233 for coins and 112 for basic chests. A picture family normally
// carries 30, 20, 10, 7 and 5 for Levels 1 to 5, 72 in total; the cancer family has exactly
// double, 144. The number in an id tells neither family nor level: taurus Level 4 is
// slot_item_id_4, but its Level 5 is slot_item_id_23. Look rows up by StorageItemId and Level.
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
    "slot_item_id_17": { "StorageItemId": "picture_cancer_chest", "Level": 1, "Weight": 60 },
    "slot_item_id_18": { "StorageItemId": "picture_cancer_chest", "Level": 2, "Weight": 40 },
    "slot_item_id_19": { "StorageItemId": "picture_cancer_chest", "Level": 3, "Weight": 20 },
    "slot_item_id_20": { "StorageItemId": "picture_cancer_chest", "Level": 4, "Weight": 14 },
    "slot_item_id_21": { "StorageItemId": "picture_cancer_chest", "Level": 5, "Weight": 10 },
    "slot_item_id_22": { "StorageItemId": "picture_gemini_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_23": { "StorageItemId": "picture_taurus_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_24": { "StorageItemId": "basic_chest", "Level": 5, "Weight": 7 },
    "slot_item_id_25": { "StorageItemId": "basic_chest", "Level": 6, "Weight": 5 },
    "slot_item_id_26": { "StorageItemId": "basic_chest", "Level": 7, "Weight": 3 },
    "slot_item_id_27": { "StorageItemId": "coin", "Level": 5, "Weight": 10 },
    "slot_item_id_28": { "StorageItemId": "coin", "Level": 6, "Weight": 5 },
    "slot_item_id_29": { "StorageItemId": "coin", "Level": 7, "Weight": 3 },
    "slot_item_id_30": { "StorageItemId": "picture_leo_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_31": { "StorageItemId": "picture_leo_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_32": { "StorageItemId": "picture_leo_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_33": { "StorageItemId": "picture_leo_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_34": { "StorageItemId": "picture_leo_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_35": { "StorageItemId": "picture_virgo_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_36": { "StorageItemId": "picture_virgo_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_37": { "StorageItemId": "picture_virgo_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_38": { "StorageItemId": "picture_virgo_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_39": { "StorageItemId": "picture_virgo_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_40": { "StorageItemId": "picture_libra_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_41": { "StorageItemId": "picture_libra_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_42": { "StorageItemId": "picture_libra_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_43": { "StorageItemId": "picture_libra_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_44": { "StorageItemId": "picture_libra_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_45": { "StorageItemId": "picture_scorpio_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_46": { "StorageItemId": "picture_scorpio_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_47": { "StorageItemId": "picture_scorpio_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_48": { "StorageItemId": "picture_scorpio_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_49": { "StorageItemId": "picture_scorpio_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_50": { "StorageItemId": "picture_sagittarius_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_51": { "StorageItemId": "picture_sagittarius_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_52": { "StorageItemId": "picture_sagittarius_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_53": { "StorageItemId": "picture_sagittarius_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_54": { "StorageItemId": "picture_sagittarius_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_55": { "StorageItemId": "picture_capricorn_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_56": { "StorageItemId": "picture_capricorn_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_57": { "StorageItemId": "picture_capricorn_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_58": { "StorageItemId": "picture_capricorn_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_59": { "StorageItemId": "picture_capricorn_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_60": { "StorageItemId": "picture_aquarius_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_61": { "StorageItemId": "picture_aquarius_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_62": { "StorageItemId": "picture_aquarius_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_63": { "StorageItemId": "picture_aquarius_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_64": { "StorageItemId": "picture_aquarius_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_65": { "StorageItemId": "picture_pisces_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_66": { "StorageItemId": "picture_pisces_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_67": { "StorageItemId": "picture_pisces_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_68": { "StorageItemId": "picture_pisces_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_69": { "StorageItemId": "picture_pisces_chest", "Level": 5, "Weight": 5 },
    "slot_item_id_70": { "StorageItemId": "picture_aries_chest", "Level": 1, "Weight": 30 },
    "slot_item_id_71": { "StorageItemId": "picture_aries_chest", "Level": 2, "Weight": 20 },
    "slot_item_id_72": { "StorageItemId": "picture_aries_chest", "Level": 3, "Weight": 10 },
    "slot_item_id_73": { "StorageItemId": "picture_aries_chest", "Level": 4, "Weight": 7 },
    "slot_item_id_74": { "StorageItemId": "picture_aries_chest", "Level": 5, "Weight": 5 }
  }
})";

// Sends each picture chest to the basic chest two numbers higher, whatever its family: level 1
// goes to chest_BC3 and level 5 to chest_BC7, so chest_BC1 and chest_BC2 are never a target. By
// the rows in kChestsOdds, levels 2 to 5 keep their contents: chest_SCO4 becomes chest_BC6, both
// with 3 pieces and rarities 2, 2, 3, 2. Level 1 drops from two pieces to one. The fifty keys are
// exactly the ids in kChestsOdds that are not BC chests, so a family added there needs its five
// lines here as well.
constexpr std::string_view kStorageChestTransfer = R"({
  "PictureIdToBasicId": {
    "chest_ZC1": "chest_BC3",
    "chest_ZC2": "chest_BC4",
    "chest_ZC3": "chest_BC5",
    "chest_ZC4": "chest_BC6",
    "chest_ZC5": "chest_BC7",
    "chest_LEO1": "chest_BC3",
    "chest_LEO2": "chest_BC4",
    "chest_LEO3": "chest_BC5",
    "chest_LEO4": "chest_BC6",
    "chest_LEO5": "chest_BC7",
    "chest_VIR1": "chest_BC3",
    "chest_VIR2": "chest_BC4",
    "chest_VIR3": "chest_BC5",
    "chest_VIR4": "chest_BC6",
    "chest_VIR5": "chest_BC7",
    "chest_LIB1": "chest_BC3",
    "chest_LIB2": "chest_BC4",
    "chest_LIB3": "chest_BC5",
    "chest_LIB4": "chest_BC6",
    "chest_LIB5": "chest_BC7",
    "chest_SCO1": "chest_BC3",
    "chest_SCO2": "chest_BC4",
    "chest_SCO3": "chest_BC5",
    "chest_SCO4": "chest_BC6",
    "chest_SCO5": "chest_BC7",
    "chest_SGR1": "chest_BC3",
    "chest_SGR2": "chest_BC4",
    "chest_SGR3": "chest_BC5",
    "chest_SGR4": "chest_BC6",
    "chest_SGR5": "chest_BC7",
    "chest_CAP1": "chest_BC3",
    "chest_CAP2": "chest_BC4",
    "chest_CAP3": "chest_BC5",
    "chest_CAP4": "chest_BC6",
    "chest_CAP5": "chest_BC7",
    "chest_AQR1": "chest_BC3",
    "chest_AQR2": "chest_BC4",
    "chest_AQR3": "chest_BC5",
    "chest_AQR4": "chest_BC6",
    "chest_AQR5": "chest_BC7",
    "chest_PSC1": "chest_BC3",
    "chest_PSC2": "chest_BC4",
    "chest_PSC3": "chest_BC5",
    "chest_PSC4": "chest_BC6",
    "chest_PSC5": "chest_BC7",
    "chest_ARI1": "chest_BC3",
    "chest_ARI2": "chest_BC4",
    "chest_ARI3": "chest_BC5",
    "chest_ARI4": "chest_BC6",
    "chest_ARI5": "chest_BC7"
  }
})";

// The amounts are five times the rarity number, for example 4 × 5 = 20 for RARITY_4. The five
// names are the same ones the JPpieceRarities rows of kChestsOdds use, so a sixth rarity added to
// a chest there would have no amount until it gets a line here too.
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

// The returned view points into a string literal, which lives as long as the program, so callers
// may keep it without copying. An empty optional means the key has no default at all, which is
// different from a default with empty text; both callers test for it before dereferencing. The
// switch names its keys one by one and has no default label, which lets compilers that check enum
// switches warn when a new ConfigKeys value has not been placed.
std::optional<std::string_view> DefaultRemoteDocument(ConfigKeys key) {
  switch (key) {
    case ConfigKeys::basic: return kBasic;
    case ConfigKeys::chests_odds: return kChestsOdds;
    case ConfigKeys::coin_items: return kCoinItems;
    case ConfigKeys::slot_results: return kSlotResults;
    case ConfigKeys::slot_items: return kSlotItems;
    case ConfigKeys::storage_chest_transfer: return kStorageChestTransfer;
    case ConfigKeys::pieces_to_reward_transfer: return kPiecesToRewardTransfer;
    // Listing these keys marks the lack of a default as deliberate. SetDefaults leaves them out of
    // what it registers, and if the service's text for one of them is unusable, DeserializeData
    // has nothing to fall back on and returns an empty record.
    case ConfigKeys::privacy_policy:
    case ConfigKeys::self_excluded:
    case ConfigKeys::ads: return std::nullopt;
  }
  // Reached only when key holds a number that matches none of the cases, such as one cast from an
  // integer. Without this return, control would run off the end of a function that must return a
  // value, which is undefined behaviour.
  return std::nullopt;
}

}  // namespace game
