// Runs the simulated players on every core. The game has one registry of managers, one current
// scheduler and one shared random generator per process, so players cannot share a process at
// the same time: each worker is a forked process that plays its share of the players one after
// another (player i goes to worker i mod workers) and sends each record back through a pipe as
// one line of JSON. A player's seed depends only on the run's seed and the player's index, so
// the records do not depend on the number of workers. With one worker the players run in this
// process.
#pragma once

#include <string>
#include <vector>

#include "game/simulation/PlayerRecord.h"
#include "game/simulation/SimulationSetup.h"

namespace game::simulation {

struct PlayersRun {
  std::vector<PlayerRecord> records;  // ordered by player index
  std::vector<std::string> errors;    // players that could not be simulated, and failed workers
};

PlayersRun RunPlayers(const SimulationSetup& setup, int players, int workers);

}  // namespace game::simulation
