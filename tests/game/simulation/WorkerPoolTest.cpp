// Players give the same records whether they run here or spread over worker processes.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/boot/BootFixture.h"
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
