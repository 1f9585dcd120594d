// The player bot through the real program: from a fresh data folder it passes the loading
// screen, plays the tutorial and the first part of the collection through the screens' input, and
// then the save, the analytics file and the screens agree on what happened. A second, longer run
// plays on in sittings (every launch reloads the save) and checks the board after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "StarspinRun.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> Events(const std::filesystem::path& dataDir) {
  std::vector<Json> events;
  std::ifstream file(dataDir / "analytics" / "events.jsonl");
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) events.push_back(Json::parse(line));
  return events;
}

int Count(const std::vector<Json>& events, const std::string& name, const std::string& param = "",
          const std::string& value = "") {
  int count = 0;
  for (const Json& event : events)
    if (event["name"] == name && (param.empty() || event["params"][param] == value)) ++count;
  return count;
}

// Every text of a scene dump, depth first.
void Texts(const Json& node, std::vector<std::string>& out) {
  if (node.contains("text") && node["text"].is_string()) out.push_back(node["text"]);
  if (node.contains("children"))
    for (const Json& child : node["children"]) Texts(child, out);
}

bool AnyTextContains(const Json& dump, const std::string& part) {
  std::vector<std::string> texts;
  Texts(dump, texts);
  for (const std::string& text : texts)
    if (text.find(part) != std::string::npos) return true;
  return false;
}

// What must hold of any save between sittings: a full board, at most one item per cell and every
// item on the grid, no negative balance, and no position of a part revealed twice.
void ExpectSoundSave(const Json& save) {
  ASSERT_EQ(save["storageCellStates"].size(), 25u);
  EXPECT_GE(save["basicCurrency"].get<int>(), 0);
  std::set<int> taken;
  for (const Json& item : save["storageItemStates"]) {
    const int cell = item["gridPosition"];
    ASSERT_GE(cell, 0);
    ASSERT_LT(cell, 25);
    EXPECT_TRUE(taken.insert(cell).second) << "two items in cell " << cell;
  }
  for (const Json& picture : save["pictureStates"]) {
    for (const Json& part : picture["partsStates"]) {
      std::set<int> seen;
      for (const Json& position : part["revealedPositions"]) {
        EXPECT_GE(position.get<int>(), 0);
        EXPECT_TRUE(seen.insert(position.get<int>()).second) << picture["pictureId"];
      }
    }
  }
}

TEST(AutoplayRunTest, PlaysTheTutorialAndTheFirstPartAndTheRecordsAgree) {
  e2e::StarspinRun run;
  const e2e::RunResult played = run.Run({"--headless", "--data-dir", run.DataDir().string(), "--autoplay=seed=3,until=part:1"});
  ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
  EXPECT_NE(played.out.find("tutorial done"), std::string::npos) << played.out;
  EXPECT_NE(played.out.find("part finished: Taurus 1 (1 of"), std::string::npos) << played.out;
  EXPECT_NE(played.out.find("goal reached: part 1"), std::string::npos) << played.out;

  const e2e::RunResult saved = run.ReadSave();
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  const Json save = Json::parse(saved.out);
  EXPECT_TRUE(save["isBaseTutorialCompleted"].get<bool>());
  const Json& firstPart = save["pictureStates"][0]["partsStates"][0];
  EXPECT_TRUE(firstPart["isRevealed"].get<bool>());
  ExpectSoundSave(save);

  const std::vector<Json> events = Events(run.DataDir());
  EXPECT_EQ(Count(events, "ftue_step"), 18);
  // One "collection" event per piece; each new one revealed a position of the part.
  EXPECT_EQ(Count(events, "collection", "is_new_piece", "True"), static_cast<int>(firstPart["revealedPositions"].size()));
  // The coin transactions chain from the first balance to the saved one.
  int balance = -1;
  int sum = 0;
  for (const Json& event : events) {
    if (event["name"] != "commodity_transaction") continue;
    const Json& p = event["params"];
    if (balance < 0) balance = p["start_balance"];
    EXPECT_EQ(p["start_balance"].get<int>(), balance) << p.dump();
    EXPECT_EQ(p["end_balance"].get<int>() - p["start_balance"].get<int>(), p["quantity"].get<int>()) << p.dump();
    balance = p["end_balance"];
    sum += p["quantity"].get<int>();
  }
  ASSERT_GE(balance, 0) << "no coin transaction at all";
  EXPECT_EQ(balance, save["basicCurrency"].get<int>());
  EXPECT_NE(sum, 0);

  // The collection, opened as a returning player, shows the first part done.
  const e2e::RunResult shown = run.Script(
      "until PlayButton 20000\nclick PlayButton\nuntil StoragePanel 5000\nclick TabButton[2]\nwait 1500\n"
      "click OpenPictureButton[0]\nuntil PictureView 5000\nwait 1000\ndump picture.json\n");
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const auto dump = run.ReadJson("picture.json");
  ASSERT_TRUE(dump.has_value());
  EXPECT_TRUE(AnyTextContains(*dump, "1 of 4 parts revealed"));
  EXPECT_EQ(run.LogText().find("[error] [Autoplay]"), std::string::npos);
}

}  // namespace

namespace {

// The error lines of the log (one per line, as written).
std::vector<std::string> ErrorLines(const std::string& log) {
  std::vector<std::string> errors;
  std::size_t start = 0;
  while (start < log.size()) {
    const std::size_t end = std::min(log.find('\n', start), log.size());
    const std::string line = log.substr(start, end - start);
    if (line.find("[error]") != std::string::npos) errors.push_back(line);
    start = end + 1;
  }
  return errors;
}

int PartsInAll(const Json& save) {
  int parts = 0;
  for (const Json& picture : save["pictureStates"]) parts += static_cast<int>(picture["partsStates"].size());
  return parts;
}

// The game time of the bot's last report line that contains `text` ("autoplay 0:30:00 goal
// reached: ..."), in seconds; -1 when there is none.
int ReportedSeconds(const std::string& out, const std::string& text) {
  int seconds = -1;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = std::min(out.find('\n', start), out.size());
    const std::string line = out.substr(start, end - start);
    int h = 0, m = 0, s = 0;
    if (line.find(text) != std::string::npos && std::sscanf(line.c_str(), "autoplay %d:%d:%d", &h, &m, &s) == 3)
      seconds = h * 3600 + m * 60 + s;
    start = end + 1;
  }
  return seconds;
}

int RevealedParts(const Json& save) {
  int revealed = 0;
  for (const Json& picture : save["pictureStates"])
    for (const Json& part : picture["partsStates"]) revealed += part["isRevealed"].get<bool>() ? 1 : 0;
  return revealed;
}

// A seeded soak: the whole collection in sittings of thirty minutes of game time, each a new launch
// that reloads the save as a returning player; after each sitting the save holds together, and at
// the end the log has no error line. The remote configuration is served
// (empty) from a file, so the fetch succeeds as it does for a player online. Between sittings a
// pending refill moment is brought to the present, as the hours between a player's sessions would:
// the headless clock of each launch starts at the real time, behind the game time the last
// sitting played. It prints the game time the collection took (the bot's own report lines).
TEST(AutoplayRunTest, SoakThroughTheWholeCollectionInSittingsThatReloadTheSave) {
  constexpr int kMostSittings = 40;  // 20 hours of play
  e2e::StarspinRun run;
  const std::filesystem::path remote = run.Output() / "remote.json";
  std::ofstream(remote) << "{}";
  const std::string remoteUrl = "file://" + remote.string();
  Json save;
  int sitting = 0;
  int playedSeconds = 0;
  for (bool complete = false; !complete; ++sitting) {
    ASSERT_LT(sitting, kMostSittings) << "the collection is not complete after " << sitting << " sittings";
    const e2e::RunResult played =
        run.Run({"--headless", "--data-dir", run.DataDir().string(), "--remote-config", remoteUrl,
                 "--autoplay=seed=" + std::to_string(11 + sitting) + ",until=minutes:30"});
    ASSERT_EQ(played.exitCode, 0) << "sitting " << sitting << "\n" << played.out << played.err;
    const e2e::RunResult saved = run.ReadSave();
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    save = Json::parse(saved.out);
    ExpectSoundSave(save);
    if (::testing::Test::HasFailure()) return;
    EXPECT_EQ(save["gameCount"].get<int>(), sitting + 1) << "each sitting is one launch of the same player";
    complete = RevealedParts(save) == PartsInAll(save);
    playedSeconds += complete ? ReportedSeconds(played.out, "part finished") : ReportedSeconds(played.out, "goal reached");
    if (save["nextRefillTime"].get<double>() != 0.0) {
      save["nextRefillTime"] = static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(
                                                       std::chrono::system_clock::now().time_since_epoch())
                                                       .count());
    }
    ASSERT_EQ(run.SeedSave(save.dump()).exitCode, 0);
  }
  const std::vector<std::string> errors = ErrorLines(run.LogText());
  EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
  std::cout << "[ soak ] the whole collection (" << PartsInAll(save) << " parts) in " << sitting
            << " sittings of 30 game minutes, " << playedSeconds / 3600 << " h " << playedSeconds / 60 % 60
            << " min of game time\n";
}

}  // namespace
