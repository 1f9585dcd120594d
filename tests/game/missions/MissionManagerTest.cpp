#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MissionTestDoubles.h"
#include "game/config/DefaultRemoteDocuments.h"
#include "game/missions/MissionEventArgs.h"
#include "game/missions/MissionManager.h"

namespace {

using game::PieceRarity;
using missions_test::FakeChest;
using missions_test::ParseChests;
using R = game::PieceRarity;

// Joins the names in the order given, so a log entry also fixes the order of the rarities. An
// empty list gives an empty string, which is why an empty highlight is logged as the word and a
// trailing space.
std::string Names(const std::vector<PieceRarity>& rarities) {
  std::string text;
  for (PieceRarity rarity : rarities) text += std::string(text.empty() ? "" : ",") + game::PieceRarityName(rarity);
  return text;
}

// The mission manager over doubles, with every event it raises written to one log in order.
class MissionManagerTest : public ::testing::Test {
 protected:
  MissionManagerTest() {
    jigsaw.part = &part;
    mission.Init(&jigsaw, &storage);
    mission.OnNewMission().AddTyped<game::OnNewMissionEventArgs>(
        [this](const void* sender, const game::OnNewMissionEventArgs& args) {
          // The announcement must name the manager itself as sender.
          EXPECT_EQ(sender, &mission);
          log.push_back(std::string("mission ") + game::PieceRarityName(args.PieceRarity));
        });
    mission.OnUpdateHighlightElements().AddTyped<game::OnUpdateHighlightElementsEventArgs>(
        [this](const void*, const game::OnUpdateHighlightElementsEventArgs& args) {
          log.push_back("highlight " + Names(args.PiecesRarities));
        });
    mission.OnMissionReady().AddTyped<game::OnMissionReadyEventArgs>(
        [this](const void*, const game::OnMissionReadyEventArgs& args) {
          log.push_back(std::string("ready ") + (args.MissionReady ? "true" : "false"));
        });
  }

  // The fixture has no loop to run, so loading has to finish within this call.
  void Load() { mission.Load({}).Result(); }
  // The chest takes the next cell number, counted from 0. Adding it raises no event, so a test
  // that adds a chest after Load must call OnItemChange itself.
  std::shared_ptr<FakeChest> AddChest(const std::string& id) {
    auto chest = std::make_shared<FakeChest>(chests.Chests().Find(id));
    chest->save.gridPosition = static_cast<int>(storage.chests.size());
    storage.chests.push_back(chest);
    return chest;
  }

  missions_test::FakePartState part;
  missions_test::FakeJigsawPuzzleManager jigsaw;
  missions_test::FakeStorageManager storage;
  // The chest low offers RARITY_1 and RARITY_2, and high offers RARITY_4 and RARITY_5. Neither can
  // give RARITY_3, which lets a test need a rarity that no chest holds.
  game::ChestsRemoteData chests = ParseChests(R"({"chests":{
      "low":  {"piecesAmount":1, "JPpieceRarities":{"RARITY_1":8, "RARITY_2":2}},
      "high": {"piecesAmount":3, "JPpieceRarities":{"RARITY_4":1, "RARITY_5":1}}}})");
  game::MissionManager mission;
  std::vector<std::string> log;
};

TEST_F(MissionManagerTest, LoadComputesMissionReadinessAndHighlightOnce) {
  part.lowest = R::RARITY_1;
  part.allToReveal = {R::RARITY_3, R::RARITY_1};
  Load();
  // Loading raises each event once, in this order, and the highlight keeps the part's own order
  // with RARITY_3 before RARITY_1.
  EXPECT_EQ(log, (std::vector<std::string>{"mission RARITY_1", "ready false", "highlight RARITY_3,RARITY_1"}));
  EXPECT_EQ(mission.CurrentMission(), 0);
  // Nothing else here subscribes to the reveal event, so both handlers come from the manager.
  EXPECT_EQ(jigsaw.onPuzzlePieceRevealed.Count(), 2u);
}

TEST_F(MissionManagerTest, ANewLowestRarityMovesTheMissionAndResendsTheHighlight) {
  part.lowest = R::RARITY_1;
  part.allToReveal = {R::RARITY_1, R::RARITY_2};
  Load();
  log.clear();

  // The reveal took the last free RARITY_1 position.
  part.lowest = R::RARITY_2;
  part.allToReveal = {R::RARITY_2};
  jigsaw.Reveal();
  // On a reveal the highlight goes out first, whereas during loading it comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"highlight RARITY_2", "mission RARITY_2", "ready false"}));
  EXPECT_EQ(mission.CurrentMission(), static_cast<int>(R::RARITY_2));

  // A reveal that leaves the lowest rarity as it was still announces the mission.
  log.clear();
  jigsaw.Reveal();
  // The part is unchanged since the previous reveal, so no highlight is sent again.
  EXPECT_EQ(log, (std::vector<std::string>{"mission RARITY_2", "ready false"}));
}

TEST_F(MissionManagerTest, ReadyOnlyWhenAnOpenChestCanGiveANeededRarity) {
  part.lowest = R::RARITY_3;
  part.allToReveal = {R::RARITY_3, R::RARITY_5};
  AddChest("low");
  Load();
  // The chest low gives only RARITY_1 and RARITY_2, and neither is needed.
  EXPECT_FALSE(mission.MissionReady());
  // The storage is asked about every rarity the part still needs, not just the lowest one.
  EXPECT_EQ(storage.askedRarities.back(), (std::vector<PieceRarity>{R::RARITY_3, R::RARITY_5}));
  EXPECT_NE(std::find(log.begin(), log.end(), "ready false"), log.end());

  AddChest("high");
  log.clear();
  // The high chest makes the mission ready through RARITY_5, although the lowest needed rarity,
  // RARITY_3, is in no chest. An item change sends readiness and highlight but does not announce
  // the mission again.
  mission.OnItemChange();
  EXPECT_TRUE(mission.MissionReady());
  EXPECT_EQ(log, (std::vector<std::string>{"ready true", "highlight RARITY_3,RARITY_5"}));
}

// A finished collection has nothing to point at: the widgets are told once that nothing is ready
// and nothing is highlighted, whether the game starts finished or the last reveal finishes it.
TEST_F(MissionManagerTest, WithoutACurrentPartOneLastNotReadyAndEmptyHighlightAreSent) {
  jigsaw.part = nullptr;
  // With a chest on the grid, the false readiness can only come from the missing part.
  AddChest("high");
  Load();
  EXPECT_EQ(log, (std::vector<std::string>{"ready false", "highlight "}));
  log.clear();
  // Both triggers are tried, because neither may repeat the closing messages.
  jigsaw.Reveal();
  mission.OnItemChange();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(mission.MissionReady());
  EXPECT_EQ(mission.CurrentMission(), static_cast<int>(R::RARITY_1));
}

TEST_F(MissionManagerTest, TheLastRevealClearsReadinessAndHighlightAndKeepsTheMission) {
  part.lowest = R::RARITY_4;
  part.allToReveal = {R::RARITY_4};
  AddChest("high");
  Load();
  // Readiness must be true at this point, or the false expected after the last reveal would prove
  // nothing.
  ASSERT_TRUE(mission.MissionReady());
  jigsaw.part = nullptr;  // the last part of the last picture was revealed
  log.clear();
  jigsaw.Reveal();
  EXPECT_EQ(log, (std::vector<std::string>{"ready false", "highlight "}));
  // No mission is announced without a part, and the number stays at the last rarity instead of
  // falling back to RARITY_1.
  EXPECT_EQ(mission.CurrentMission(), static_cast<int>(R::RARITY_4));

  log.clear();
  mission.OnItemChange();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(mission.MissionReady());
}

// The best chest: the highest rarity any chest offers (the last key of its odds), then the chest
// with the greatest share of it; ties keep the lower cell.
struct BestChestCase {
  const char* name;
  // Null selects the game's default chests_odds document.
  const char* chestsDocument;
  std::vector<std::string> grid;  // chest ids in cell order; an id the document lacks has no odds
  int expectedCell;               // -1: no chest
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BestChestCase& c, std::ostream* os) { *os << c.name; }

class BestChestTest : public ::testing::TestWithParam<BestChestCase> {};

TEST_P(BestChestTest, PicksTheLikeliestChestForTheRarestOfferedPiece) {
  const BestChestCase& c = GetParam();
  // A std::string must not be built from a null pointer, so a null document is swapped for the
  // default before it is parsed.
  const game::ChestsRemoteData chests = ParseChests(
      c.chestsDocument ? std::string(c.chestsDocument)
                       : std::string(*game::DefaultRemoteDocument(game::ConfigKeys::chests_odds)));
  missions_test::FakePartState part;
  missions_test::FakeJigsawPuzzleManager jigsaw;
  missions_test::FakeStorageManager storage;
  jigsaw.part = &part;
  for (const std::string& id : c.grid) storage.chests.push_back(std::make_shared<FakeChest>(chests.Chests().Find(id)));
  game::MissionManager mission;
  // Load is not called: the choice needs only Init and the chests in the storage.
  mission.Init(&jigsaw, &storage);

  const game::StorageItemStatePtr best = mission.BestChestToFillMission();
  if (c.expectedCell < 0) {
    EXPECT_EQ(best, nullptr);
    return;
  }
  ASSERT_NE(best, nullptr);
  // Compares pointers, so an identical chest from another cell would not pass.
  EXPECT_EQ(best, storage.chests.at(static_cast<std::size_t>(c.expectedCell)));
}

// Worked shares: in the second case both chests offer RARITY_5, a with 1 of 6 and b with 1 of 2,
// so b wins. In the third, b wins with 1 of 100 for RARITY_5 against 9 of 10 for RARITY_3. In the
// fourth, the last key of a is RARITY_2, so the target is RARITY_3 from b, and the heavy RARITY_5
// in a does not count. The case names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestChestTest,
    ::testing::Values(
        BestChestCase{"EqualSharesKeepTheLowerCell", nullptr, {"chest_BC7", "chest_ZC5"}, 0},
        BestChestCase{"AGreaterShareWinsFromALaterCell",
                      R"({"chests":{"a":{"JPpieceRarities":{"RARITY_1":5,"RARITY_5":1}},
                                    "b":{"JPpieceRarities":{"RARITY_1":1,"RARITY_5":1}}}})",
                      {"a", "b"}, 1},
        BestChestCase{"TheRarestOfferedPieceBeatsABetterShareOfALowerOne",
                      R"({"chests":{"a":{"JPpieceRarities":{"RARITY_1":1,"RARITY_3":9}},
                                    "b":{"JPpieceRarities":{"RARITY_1":99,"RARITY_5":1}}}})",
                      {"a", "b"}, 1},
        BestChestCase{"TheOfferedRarityIsTheLastKeyInDocumentOrder",
                      R"({"chests":{"a":{"JPpieceRarities":{"RARITY_5":9,"RARITY_2":1}},
                                    "b":{"JPpieceRarities":{"RARITY_1":1,"RARITY_3":1}}}})",
                      {"a", "b"}, 1},
        BestChestCase{"NoChestHoldsTheTargetShareSoTheFirstChestStays",
                      R"({"chests":{"a":{"JPpieceRarities":{"RARITY_1":1}},
                                    "b":{"JPpieceRarities":{"RARITY_2":0}}}})",
                      {"a", "b"}, 0},
        BestChestCase{"AChestWithoutOddsIsSkipped",
                      R"({"chests":{"b":{"JPpieceRarities":{"RARITY_2":1}}}})", {"missing", "b"}, 1},
        BestChestCase{"OnlyChestsWithoutOddsGiveTheFirst", R"({"chests":{}})", {"x", "y"}, 0},
        BestChestCase{"NoChestOnAnOpenCell", R"({"chests":{}})", {}, -1}),
    [](const ::testing::TestParamInfo<BestChestCase>& info) { return std::string(info.param.name); });

}  // namespace
