// Players give the same records whether they run here or spread over worker processes.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/boot/BootFixture.h"
#include "game/simulation/PlayerSimulation.h"
#include "game/simulation/WorkerPool.h"

namespace game::simulation {
namespace {

TEST(WorkerPoolTest, WorkerProcessesReproduceThePlayersOfASingleProcess) {
  SimulationSetup setup;
  setup.contentFolder = game::testing::ShippedContent();
  setup.seed = 2024;
  setup.limits.maxSpins = 60;  // short runs: the first parts only
  const PlayersRun here = RunPlayers(setup, 5, 1);
  const PlayersRun spread = RunPlayers(setup, 5, 3);
  EXPECT_TRUE(here.errors.empty());
  EXPECT_TRUE(spread.errors.empty());
  ASSERT_EQ(here.records.size(), 5u);
  ASSERT_EQ(spread.records.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spread.records[i].playerIndex, i);
    EXPECT_EQ(ToJson(spread.records[i]), ToJson(here.records[i]));
    EXPECT_EQ(here.records[i].end, RunEnd::Limit);
    EXPECT_EQ(here.records[i].totalSpins, 60);
  }
  // Different seeds give different players.
  EXPECT_NE(ToJson(here.records[0]), ToJson(here.records[1]));
}

// The catalogue read once and shared by every game of a process plays exactly as each game
// reading the folder for itself.
TEST(WorkerPoolTest, PlayersOnASharedCatalogueMatchPlayersReadingTheirOwn) {
  SimulationSetup own;
  own.contentFolder = game::testing::ShippedContent();
  own.seed = 77;
  own.limits.maxSpins = 150;
  SimulationSetup shared = own;
  ReadSharedContent(shared);
  ASSERT_NE(shared.catalogue, nullptr);
  for (int player = 0; player < 3; ++player) {
    SCOPED_TRACE(player);
    std::string ownError;
    std::string sharedError;
    const std::optional<PlayerRecord> reading = SimulatePlayer(own, player, ownError);
    const std::optional<PlayerRecord> sharing = SimulatePlayer(shared, player, sharedError);
    ASSERT_TRUE(reading && sharing) << ownError << sharedError;
    EXPECT_EQ(ToJson(*sharing), ToJson(*reading));
  }
}

TEST(WorkerPoolTest, AContentFolderThatDoesNotBootIsReportedPerPlayer) {
  testing_support::TempDir empty;
  SimulationSetup setup;
  setup.contentFolder = empty.Path();
  engine::ScopedLogCapture log;
  const PlayersRun run = RunPlayers(setup, 2, 2);
  EXPECT_TRUE(run.records.empty());
  ASSERT_EQ(run.errors.size(), 2u);
  EXPECT_NE(run.errors[0].find("did not boot"), std::string::npos);
}

}  // namespace
}  // namespace game::simulation
