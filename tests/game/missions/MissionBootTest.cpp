// The mission manager in the real boot, over the real jigsaw, collection and storage managers: the
// first-play grid has no chest on an open cell, and revealing the current part's lowest rarity
// moves the mission on.
#include <gtest/gtest.h>

#include <vector>

#include "game/boot/BootFixture.h"
#include "game/core/ManagerHandler.h"
#include "game/missions/MissionEventArgs.h"
#include "game/pictures/IPicturePartState.h"

namespace {

using game::PieceRarity;

TEST(MissionBootTest, FollowsTheRevealsOfTheFirstPart) {
  testing_support::ManualLoop loop;
  testing_support::TempDir data;
  game::testing::Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(2000);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());

  game::IMissionManager& mission = *game::ManagerHandler::Instance()->MissionManager();
  game::IJigsawPuzzleManager& jigsaw = *game::ManagerHandler::Instance()->JigsawPuzzleManager();
  game::IPicturePartState* part = jigsaw.CurrentPartState();
  ASSERT_NE(part, nullptr);
  const PieceRarity first = part->GetLowestRarityToReveal();
  EXPECT_EQ(mission.CurrentMission(), static_cast<int>(first));
  EXPECT_FALSE(mission.MissionReady());
  EXPECT_EQ(mission.BestChestToFillMission(), nullptr);

  std::vector<PieceRarity> announced;
  mission.OnNewMission().AddTyped<game::OnNewMissionEventArgs>(
      [&announced](const void*, const game::OnNewMissionEventArgs& args) { announced.push_back(args.PieceRarity); });

  int reveals = 0;
  while (part->GetLowestRarityToReveal() == first && reveals < 200) {
    const auto placements = jigsaw.GetPiecesPosition({first});
    ASSERT_EQ(placements.size(), 1u);
    ASSERT_GE(placements[0].gridPosition, 0);
    ASSERT_TRUE(jigsaw.TryRevealPuzzleAtPosition(placements[0].gridPosition));
    ++reveals;
  }
  ASSERT_NE(part->GetLowestRarityToReveal(), first);
  EXPECT_EQ(mission.CurrentMission(), static_cast<int>(part->GetLowestRarityToReveal()));
  ASSERT_EQ(announced.size(), static_cast<std::size_t>(reveals));  // one announcement per reveal
  EXPECT_EQ(announced.back(), part->GetLowestRarityToReveal());
  for (std::size_t i = 0; i + 1 < announced.size(); ++i) EXPECT_EQ(announced[i], first);
}

}  // namespace
