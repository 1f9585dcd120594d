// The texts the game ships say what the game does: the item descriptions of the catalogue, the
// rules pages of the slot machine (read from the popup a player opens) and the reminder
// notifications. A single tap opens an item's card; a double tap cashes a coin in or takes a chest
// to the puzzle tab, where the chest opens; the game has no stones, boosters, events or lives.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Text.h"
#include "game/notifications/NotificationsAndroid.h"
#include "game/notifications/NotificationsManager.h"
#include "game/slots/SlotInfoPopup.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

struct ShippedText {
  std::string where;
  std::string text;
};

// Every name and description of the shipped catalogue.
std::vector<ShippedText> CatalogueTexts() {
  std::ifstream file(testing::ShippedContent() / "catalogue.json");
  const nlohmann::json catalogue = nlohmann::json::parse(file);
  std::vector<ShippedText> texts;
  auto addFamily = [&texts](const nlohmann::json& family) {
    for (const auto& level : family["levels"]) {
      texts.push_back({"catalogue " + level.value("id", std::string()), level.value("name", std::string())});
      texts.push_back({"catalogue " + level.value("id", std::string()), level.value("description", std::string())});
    }
  };
  for (const auto& picture : catalogue["pictures"]) addFamily(picture["chests"]);
  for (const auto& family : catalogue["storage"]["basicStorageItems"]) addFamily(family);
  return texts;
}

// The rules pages, as the slot machine's i button shows them.
std::vector<ShippedText> RulesTexts() {
  testing_support::TempDir data;
  testing::WriteAcceptedSave(data.Path());
  testing::ShellRun run(data.Path());
  std::vector<ShippedText> texts;
  if (!run.EnterGame() || !run.Click("IButton")) return texts;
  run.loop.Advance(300);
  auto* popup = run.scene.Root()->GetComponentInChildren<SlotInfoPopup>();
  if (!popup) return texts;
  for (std::size_t page = 0; page < popup->GetView().content.size(); ++page) {
    for (const engine::Text* text : popup->GetView().content[page]->GetComponentsInChildren<engine::Text>(true)) {
      texts.push_back({"rules page " + std::to_string(page + 1), text->text});
    }
  }
  return texts;
}

std::vector<ShippedText> NotificationTexts() {
  return {{"coins reminder", NotificationsManager::kCoinsText},
          {"absence reminder", NotificationsManager::kAbsentText},
          {"chests reminder", NotificationsManager::kChestsText},
          {"notification channel", NotificationsAndroid::kChannelDescription}};
}

struct FalseClaim {
  const char* words;
  const char* why;
  bool remindersOnly;  // words another game's reminder would use; a description may use them freely
};

const FalseClaim kFalseClaims[] = {
    {"Tap it to cash in", "a tap opens the item's card; a double tap cashes a coin in", false},
    {"chests to open them", "a double tap takes a chest to the puzzle tab, where it opens", false},
    {" 1 coins", "one coin is singular", false},
    {" 1 pieces", "one piece is singular", false},
    {"stones", "there are no stones to crush", true},
    {"booster", "there are no boosters", true},
    {"event", "there are no events", true},
    {"Lives", "there are no lives", true},
};

TEST(ShippedTextsTest, SayWhatTheGameDoes) {
  const std::vector<ShippedText> reminders = NotificationTexts();
  std::vector<ShippedText> everything = CatalogueTexts();
  const std::vector<ShippedText> rules = RulesTexts();
  ASSERT_FALSE(rules.empty()) << "the rules popup did not open";
  everything.insert(everything.end(), rules.begin(), rules.end());
  everything.insert(everything.end(), reminders.begin(), reminders.end());
  for (const FalseClaim& claim : kFalseClaims) {
    for (const ShippedText& shipped : claim.remindersOnly ? reminders : everything) {
      EXPECT_EQ(shipped.text.find(claim.words), std::string::npos)
          << shipped.where << ": \"" << shipped.text << "\": " << claim.why;
    }
  }
}

// What a double tap does is told where a player reads it: the rules, and the coin that a tap
// only describes.
TEST(ShippedTextsTest, TheRulesAndTheGoldCoinTellWhatADoubleTapDoes) {
  bool rulesTellThePuzzleTab = false;
  for (const ShippedText& rule : RulesTexts()) {
    if (rule.text.find("Double-tap") != std::string::npos && rule.text.find("puzzle tab") != std::string::npos)
      rulesTellThePuzzleTab = true;
  }
  EXPECT_TRUE(rulesTellThePuzzleTab);
  bool goldCoinTellsTheDoubleTap = false;
  for (const ShippedText& text : CatalogueTexts()) {
    if (text.where == "catalogue coin_3" && text.text.find("double-tap") != std::string::npos)
      goldCoinTellsTheDoubleTap = true;
  }
  EXPECT_TRUE(goldCoinTellsTheDoubleTap);
}

}  // namespace
}  // namespace game
