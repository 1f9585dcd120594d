/*
 * Checks the JSON form of the save in both directions. The writer tests compare whole texts, since
 * member order, indentation and number format are all fixed. The round-trip test feeds written
 * text back to the reader and expects an equal record. The reader tests then cover what the writer
 * does not produce: other orders and spacing, missing or null members, and text that must be
 * refused with a reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/save/GameSaveJson.h"
#include "game/save/IndentedJsonWriter.h"
#include "SaveTestRecords.h"

namespace game {
namespace {

using save_testing::EveryMemberSet;
using save_testing::MidGame;

TEST(GameSaveJsonWriterTest, ANewRecordIsWrittenInTheFilesIndentedFormAndMemberOrder) {
  // Compared character by character: two spaces per level, empty lists as [] on one line, times
  // with a decimal point, and no line break after the last brace.
  const char* expected = R"({
  "gameCount": 0,
  "pictureStates": [],
  "storageCellStates": [],
  "storageItemStates": [],
  "settings": {
    "isSoundMuted": false,
    "isMusicMuted": false,
    "isNotificationOn": false
  },
  "basicCurrency": 0,
  "nextRefillTime": 0.0,
  "unlockedElements": [],
  "isPrivacyPolicyAccepted": false,
  "congratulationsPopupCounter": 0,
  "isBaseTutorialCompleted": false,
  "adCapReachedTime": 0.0,
  "rewardAdWatched": 0
})";
  EXPECT_EQ(WriteGameSaveJson(GameSave{}), expected);
}

TEST(GameSaveJsonWriterTest, NestedRecordsListsAndEnumerationsAreWrittenOneValuePerLine) {
  GameSave save;
  save.gameCount = 2;
  // The positions are out of order on purpose: the writer must keep the order of the list and not
  // sort it.
  save.pictureStates = {{"taurus", {{true, false, {4, 1}}, {false, false, {}}}}};
  save.storageCellStates = {{StorageGridCellLockLevel::needMerge}};
  // Enumerations are written as their numbers, so Coins appears as 2 below and needMerge as 1.
  // Renumbering either enumeration would change the meaning of existing saves.
  save.storageItemStates = {{StorageItemType::Coins, 3, 12, true, false, 0}};
  save.settings.isMusicMuted = true;
  save.basicCurrency = -5;
  save.nextRefillTime = 1767225600.0;
  // A quote and a line break inside the text. In the raw string below, \" and \n are the
  // two-character escapes as they stand in the file.
  save.unlockedElements = {"coin_3", "say \"hi\"\n"};
  save.adCapReachedTime = 46023.5;

  const char* expected = R"({
  "gameCount": 2,
  "pictureStates": [
    {
      "pictureId": "taurus",
      "partsStates": [
        {
          "isUnlock": true,
          "isRevealed": false,
          "revealedPositions": [
            4,
            1
          ]
        },
        {
          "isUnlock": false,
          "isRevealed": false,
          "revealedPositions": []
        }
      ]
    }
  ],
  "storageCellStates": [
    {
      "lockLevel": 1
    }
  ],
  "storageItemStates": [
    {
      "type": 2,
      "level": 3,
      "gridPosition": 12,
      "ignoreFromPossession": true,
      "needShowSwapAnimation": false,
      "prevLevel": 0
    }
  ],
  "settings": {
    "isSoundMuted": false,
    "isMusicMuted": true,
    "isNotificationOn": false
  },
  "basicCurrency": -5,
  "nextRefillTime": 1767225600.0,
  "unlockedElements": [
    "coin_3",
    "say \"hi\"\n"
  ],
  "isPrivacyPolicyAccepted": false,
  "congratulationsPopupCounter": 0,
  "isBaseTutorialCompleted": false,
  "adCapReachedTime": 46023.5,
  "rewardAdWatched": 0
})";
  EXPECT_EQ(WriteGameSaveJson(save), expected);
}

TEST(GameSaveJsonWriterTest, DoublesAlwaysCarryADecimalPointAndReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  // Whole numbers get \".0\" so that they still read as fractional values. A text that already has
  // an exponent, such as 1e+20, is left as it is. JSON has no form for NaN or infinity, so both
  // become 0.0, and negative zero keeps its sign.
  const Case cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.0, "1.0"},
      {100000.0, "100000.0"},  // not the shorter "1e+05"
      {1767225600.0, "1767225600.0"},
      {46023.25, "46023.25"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1e20, "1e+20"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0"},
      {std::numeric_limits<double>::infinity(), "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonDoubleText(c.value), c.text);
  }
  // These values need many digits or have no exact binary form. They are compared for exact
  // equality, so a writer that rounded to fewer digits would fail here.
  for (const double value : {0.1, 1.0 / 3.0, 1767225600.5, 46023.999999999, 123456789.123}) {
    GameSave save;
    save.nextRefillTime = value;
    EXPECT_EQ(ReadGameSaveJson(WriteGameSaveJson(save))->nextRefillTime, value);
  }
}

TEST(GameSaveJsonWriterTest, ControlCharactersInTextAreEscaped) {
  std::string text;
  AppendJsonString(text, std::string("a\tb\x01\\", 5));
  EXPECT_EQ(text, R"("a\tb\u0001\\")");
}

TEST(GameSaveJsonRoundTripTest, EveryMemberReadsBackAsWritten) {
  // A new record, one with each member set and one from the middle of a game, so empty lists,
  // filled lists and defaults all make the trip.
  for (const GameSave& original : {GameSave{}, EveryMemberSet(), MidGame()}) {
    std::string error;
    const std::optional<GameSave> read = ReadGameSaveJson(WriteGameSaveJson(original), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, original);
  }
  // The comparison itself sees each member: a record differing in any one member differs.
  const GameSave full = EveryMemberSet();
  EXPECT_NE(*ReadGameSaveJson(WriteGameSaveJson(full)), GameSave{});
}

TEST(GameSaveJsonReaderTest, MembersInAnyOrderSpacingAndUnknownMembersAreAccepted) {
  // The unknown member holds a nested object and list, so the reader has to skip a whole value and
  // not just a single word. The time is given as 17 without a decimal point, which is accepted for
  // a fractional member.
  const char* text =
      "\r\n\t{ \"rewardAdWatched\":4,\"unknownMember\" : {\"deep\": [1, 2]},\n"
      "\"settings\":{\"isNotificationOn\":true} ,\"gameCount\" :\t9,\r\n"
      "\"storageItemStates\":[{\"prevLevel\":2,\"type\":1,\"level\":3,\"gridPosition\":8}],"
      "\"nextRefillTime\": 17 }  ";
  std::string error;
  const std::optional<GameSave> save = ReadGameSaveJson(text, &error);
  ASSERT_TRUE(save) << error;
  EXPECT_EQ(save->rewardAdWatched, 4);
  EXPECT_EQ(save->gameCount, 9);
  EXPECT_TRUE(save->settings.isNotificationOn);
  EXPECT_FALSE(save->settings.isSoundMuted);
  EXPECT_EQ(save->nextRefillTime, 17.0);
  ASSERT_EQ(save->storageItemStates.size(), 1u);
  // The two switches are missing from the text and so come out false; the members that are present
  // are matched by name, not by place. Type 1 is PictureChest.
  const StorageItemSave expectedItem{StorageItemType::PictureChest, 3, 8, false, false, 2};
  EXPECT_EQ(save->storageItemStates[0], expectedItem);
}

TEST(GameSaveJsonReaderTest, MissingAndNullMembersKeepTheNewRecordsValues) {
  // Null counts as missing, for a nested record and a list as well as for a number.
  for (const char* text : {"{}", R"({"settings": null, "pictureStates": null, "gameCount": null})"}) {
    SCOPED_TRACE(text);
    const std::optional<GameSave> save = ReadGameSaveJson(text);
    ASSERT_TRUE(save);
    EXPECT_EQ(*save, GameSave{});
  }
  const std::optional<GameSave> partial =
      ReadGameSaveJson(R"({"pictureStates": [{"pictureId": "cancer", "partsStates": [{}]}]})");
  ASSERT_TRUE(partial);
  ASSERT_EQ(partial->pictureStates.size(), 1u);
  EXPECT_EQ(partial->pictureStates[0].pictureId, "cancer");
  // An empty object in a list still makes an entry: [{}] gives one part with default values, not
  // an empty list.
  EXPECT_EQ(partial->pictureStates[0].partsStates, std::vector<PicturePartSave>{PicturePartSave{}});
}

TEST(GameSaveJsonReaderTest, TextThatIsNotASaveRecordIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    const char* text;
    const char* reasonFragment;
  };
  // Three kinds of refusal: text that does not parse, a root that is not an object, and a member
  // of the wrong type. Values are not converted: 2.5 is not cut to 2, and 9999999999 is refused
  // because an int of 32 bits ends at 2147483647. For a member the reason gives its path, with
  // list indexes from 0, so storageItemStates[1] is the second item.
  const Case cases[] = {
      {"empty", "", "not JSON"},
      {"plain words", "this is not a save", "not JSON"},
      {"truncated", R"({"gameCount": 3, "pictureStates": [)", "not JSON"},
      {"trailing garbage", R"({"gameCount": 3} x)", "not JSON"},
      {"array root", "[1, 2]", "not an object"},
      {"number root", "12", "not an object"},
      {"text for a count", R"({"gameCount": "three"})", "gameCount"},
      {"fraction for a count", R"({"basicCurrency": 2.5})", "basicCurrency"},
      {"count beyond int", R"({"basicCurrency": 9999999999})", "basicCurrency"},
      {"bool for a time", R"({"nextRefillTime": true})", "nextRefillTime"},
      {"number for a switch", R"({"settings": {"isSoundMuted": 1}})", "settings.isSoundMuted"},
      {"object for a list", R"({"unlockedElements": {}})", "unlockedElements"},
      {"number in an id list", R"({"unlockedElements": ["coin_1", 2]})", "unlockedElements[1]"},
      {"number for an item", R"({"storageItemStates": [{"type": 0}, 5]})", "storageItemStates[1]"},
      {"fraction position", R"({"pictureStates": [{"partsStates": [{"revealedPositions": [1.5]}]}]})",
       "pictureStates[0].partsStates[0].revealedPositions[0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // One bad value refuses the whole record, even where the entries before it were good, as with
    // the first item in \"number for an item\".
    EXPECT_FALSE(ReadGameSaveJson(c.text, &error));
    // Only a fragment is looked for, so the wording around it may change as long as the member's
    // path or the kind of failure stays in the reason.
    EXPECT_NE(error.find(c.reasonFragment), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace game
