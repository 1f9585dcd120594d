// The storage tab through the real program, as a returning player with the tutorial done (the
// gallery's storage save): three spins, a merge by dragging one coin onto its twin, a coins item
// cashed by a double click and a chest's popup read; the save read back afterwards holds exactly
// what the screen showed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "StarspinRun.h"

namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path SourceRoot() {
  const char* content = std::getenv("STARSPIN_CONTENT_DIR");
  return content ? std::filesystem::path(content).parent_path() : std::filesystem::current_path();
}

std::filesystem::path SaveTool() {
  return e2e::StarspinExecutable().parent_path().parent_path().parent_path() / "tools" / "starspin-save" /
         "starspin-save";
}

// Runs the save tool; its output, or nothing when it failed.
std::optional<std::string> RunSaveTool(const std::string& arguments, const std::filesystem::path& output) {
  const std::string command = "\"" + SaveTool().string() + "\" " + arguments + " > \"" + output.string() + "\"";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  std::ifstream file(output);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void CollectNamed(const Json& node, const std::string& name, std::vector<const Json*>& found) {
  if (node.value("name", "") == name && node.value("visible", false)) found.push_back(&node);
  if (node.contains("children"))
    for (const Json& child : node["children"]) CollectNamed(child, name, found);
}

std::vector<const Json*> Named(const Json& dump, const std::string& name) {
  std::vector<const Json*> found;
  CollectNamed(dump, name, found);
  return found;
}

bool Contains(const Json& rect, double x, double y) {
  return x >= rect["x"].get<double>() && x <= rect["x"].get<double>() + rect["width"].get<double>() &&
         y >= rect["y"].get<double>() && y <= rect["y"].get<double>() + rect["height"].get<double>();
}

// Cell index → the sprite of the item the screen shows there.
std::map<int, std::string> ShownItems(const Json& dump) {
  const auto cells = Named(dump, "StorageGridCell");
  std::map<int, std::string> shown;
  for (const Json* item : Named(dump, "StorageGridItem")) {
    const Json& rect = (*item)["rect"];
    const double x = rect["x"].get<double>() + rect["width"].get<double>() / 2;
    const double y = rect["y"].get<double>() + rect["height"].get<double>() / 2;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      if (!Contains((*cells[cell])["rect"], x, y)) continue;
      for (const Json& child : (*item)["children"])
        if (child.value("name", "") == "Image") shown[static_cast<int>(cell)] = child.value("sprite", "");
    }
  }
  return shown;
}

TEST(StorageScript, SpinsAMergeACashInAndAChestPopupLeaveTheSaveAsTheScreenShowsIt) {
  e2e::StarspinRun run;
  const auto seed = SourceRoot() / "tools" / "gallery" / "30-storage.save.json";
  ASSERT_TRUE(std::filesystem::exists(seed)) << seed;
  ASSERT_TRUE(RunSaveTool("write \"" + (run.DataDir() / "gameSave.dat").string() + "\" < \"" + seed.string() + "\"",
                          run.Output() / "write.txt"));

  const e2e::RunResult result = run.Script(
      "until PlayButton 20000\n"
      "click PlayButton\n"
      "until StoragePanel 3000\n"
      "wait 500\n"
      "click SpinButton\n"
      "wait 5000\n"
      "click SpinButton\n"
      "wait 5000\n"
      "click SpinButton\n"
      "wait 5000\n"
      "dump spins.json\n"
      "drag StorageGridCell[6] StorageGridCell[8]\n"
      "wait 1500\n"
      "dump merged.json\n"
      "double-click StorageGridCell[10]\n"
      "wait 2500\n"
      "click StorageGridCell[11]\n"
      "wait 800\n"
      "dump chest.json\n",
      {"--seed", "2"});  // unseeded, three spins that all pay nothing are rare but possible
  ASSERT_EQ(result.exitCode, 0) << result.err;

  const auto spins = run.ReadJson("spins.json");
  const auto merged = run.ReadJson("merged.json");
  const auto chest = run.ReadJson("chest.json");
  ASSERT_TRUE(spins && merged && chest);

  // The spins paid, and what they brought stands in open cells that were free.
  const std::map<int, std::string> beforeMerge = ShownItems(*spins);
  EXPECT_GT(beforeMerge.size(), 16u);
  EXPECT_EQ(beforeMerge.at(6), "art/items/coin_3.svg");
  // The merge: one coin of level 4 where its twin stood.
  const std::map<int, std::string> afterMerge = ShownItems(*merged);
  EXPECT_EQ(afterMerge.count(6), 0u);
  EXPECT_EQ(afterMerge.at(8), "art/items/coin_4.svg");
  EXPECT_EQ(afterMerge.size(), beforeMerge.size() - 1);

  // The chest popup of the oak box.
  const auto* popup = e2e::FindInDump(*chest, "ChestsItemPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ((*e2e::FindInDump(*popup, "LevelText"))["text"], "Lvl.2");
  EXPECT_EQ((*e2e::FindInDump(*popup, "ItemNameText"))["text"], "Oak Box");
  std::vector<std::string> chances;
  for (const Json* percent : Named(*popup, "Percent")) chances.push_back((*percent)["text"]);
  EXPECT_EQ(chances, (std::vector<std::string>{"66.67 %", "33.33 %"}));

  // The save read back holds what the screen showed last: the items, cell by cell, and the coins.
  const auto dumped = RunSaveTool("dump \"" + (run.DataDir() / "gameSave.dat").string() + "\"", run.Output() / "save.json");
  ASSERT_TRUE(dumped);
  const Json save = Json::parse(*dumped);
  std::map<int, std::string> saved;
  for (const Json& item : save["storageItemStates"]) {
    const int type = item["type"];
    const std::string family = type == 2 ? "coin" : type == 0 ? "basic_chest" : "picture_taurus_chest";
    saved[item["gridPosition"].get<int>()] = "art/items/" + family + "_" + std::to_string(item["level"].get<int>()) + ".svg";
  }
  const std::map<int, std::string> last = ShownItems(*chest);
  EXPECT_EQ(saved, last);
  EXPECT_EQ(last.count(10), 0u);  // cashed
  const auto* counter = e2e::FindInDump(*chest, "BasicCurrency");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)["text"].get<std::string>(), std::to_string(save["basicCurrency"].get<int>()) + "/47");
}

}  // namespace
