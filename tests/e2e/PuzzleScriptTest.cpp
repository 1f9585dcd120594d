// The puzzle tab through the real program, seeded (--seed) so the chest always brings the piece
// the board still misses: a returning player one piece away from finishing the second part of
// the second picture opens the chest with the open button; the finished part flies into its
// picture, the congratulations popup pays the part reward, and after it closes the collection
// shows the part revealed and the next one playable. The save read back agrees with the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "StarspinRun.h"

namespace {

using Json = nlohmann::ordered_json;

std::string GallerySave(const std::string& name) {
  const char* content = std::getenv("STARSPIN_CONTENT_DIR");
  const std::filesystem::path root = content ? std::filesystem::path(content).parent_path() : std::filesystem::current_path();
  std::ifstream file(root / "tools" / "gallery" / name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The visible nodes called `name`, in scene order.
void CollectVisible(const Json& node, const std::string& name, std::vector<const Json*>& found) {
  if (node.value("name", "") == name && node.value("visible", false)) found.push_back(&node);
  if (node.contains("children"))
    for (const Json& child : node["children"]) CollectVisible(child, name, found);
}

std::vector<const Json*> Visible(const Json& dump, const std::string& name) {
  std::vector<const Json*> found;
  CollectVisible(dump, name, found);
  return found;
}

TEST(PuzzleScript, TheLastPieceOfAPartFromTheOpenButtonEndsInTheCongratulationAndTheCollection) {
  e2e::StarspinRun run;
  const std::string seed = GallerySave("50-collection-finish.save.json");
  ASSERT_FALSE(seed.empty());
  const Json before = Json::parse(seed);
  ASSERT_EQ(run.SeedSave(seed).exitCode, 0);

  const e2e::RunResult result = run.Script(
      "until PlayButton 20000\n"
      "click PlayButton\n"
      "until StoragePanel 3000\n"
      "wait 500\n"
      "click TabButton[0]\n"
      "wait 800\n"
      "click OpenButton\n"
      "until CongratulationsPopup 12000\n"
      "wait 400\n"
      "dump popup.json\n"
      "click CloseButton\n"
      "wait 3000\n"
      "dump collection.json\n",
      {"--seed", "2"});  // the chest's one piece is of the rarity the board misses
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto popup = run.ReadJson("popup.json");
  const auto collection = run.ReadJson("collection.json");
  ASSERT_TRUE(popup && collection);

  // The popup pays the part reward of the built-in configuration.
  const Json* reward = e2e::FindInDump(*popup, "RewardText");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ((*reward)["text"], "250");

  // Afterwards the collection shows the picture: two parts revealed, the third at 0 of its board.
  EXPECT_TRUE(Visible(*collection, "CongratulationsPopup").empty());
  ASSERT_EQ(Visible(*collection, "PictureView").size(), 1u);
  EXPECT_EQ((*e2e::FindInDump(*Visible(*collection, "PictureView")[0], "Title"))["text"], "Gemini");
  std::vector<std::string> art;
  for (const Json* image : Visible(*collection, "PartImage")) art.push_back((*image)["sprite"]);
  EXPECT_EQ(art, (std::vector<std::string>{"art/pictures/gemini/section_1.svg", "art/pictures/gemini/section_2.svg"}));
  const auto progress = Visible(*collection, "ProgressText");
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ((*progress[0])["text"].get<std::string>().substr(0, 2), "0/");

  // The save read back: the part revealed in full, the next one unlocked, the reward paid once.
  const e2e::RunResult saved = run.ReadSave();
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  const Json after = Json::parse(saved.out);
  const Json& gemini = after["pictureStates"][1];
  ASSERT_EQ(gemini["pictureId"], "gemini");
  EXPECT_TRUE(gemini["partsStates"][1]["isRevealed"].get<bool>());
  EXPECT_EQ(gemini["partsStates"][1]["revealedPositions"].size(), 16u);
  EXPECT_TRUE(gemini["partsStates"][2]["isUnlock"].get<bool>());
  EXPECT_FALSE(gemini["partsStates"][2]["isRevealed"].get<bool>());
  EXPECT_FALSE(gemini["partsStates"][3]["isUnlock"].get<bool>());
  EXPECT_EQ(after["basicCurrency"].get<int>(), before["basicCurrency"].get<int>() + 250);
  EXPECT_EQ(after["congratulationsPopupCounter"].get<int>(), before["congratulationsPopupCounter"].get<int>() + 1);
  const Json* counter = e2e::FindInDump(*collection, "BasicCurrency");
  ASSERT_NE(counter, nullptr);
  const std::string shown = (*counter)["text"];
  EXPECT_EQ(shown.substr(0, shown.find('/')), std::to_string(after["basicCurrency"].get<int>()));
}

}  // namespace
