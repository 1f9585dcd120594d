// Plays one simulated player from a first launch until the collection is finished, the player
// stalls or a limit is reached, through the real managers of a headless game, and records the
// figures of every part. The player's random draws come from the shared generator, seeded from
// the setup's seed and the player's index, so a player plays the same game in any process.
//
// The player follows a sensible person's routine, one action at a time: merge equal items
// (merges that open half-open cells first), cash coins worth something, open a chest that can
// fill the current part, else spin while coins and a free cell allow; without coins watch a
// rewarded advert while the daily cap allows, else wait for the refill; with a full grid and
// nothing else to do, open any chest (its pieces turn into coins). The first-time tutorial is not
// played: the player starts on the first-play grid with the start balance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/simulation/PlayerRecord.h"
#include "game/simulation/SimulationSetup.h"

namespace game::simulation {

// The seed of player `playerIndex` (a mix of both, so that neighbouring players differ widely).
std::uint64_t PlayerSeed(std::uint64_t seed, int playerIndex);

// Reads the content folder's catalogue into the setup, for all its games to share. A catalogue
// that cannot be read is left to each game, whose boot then fails with the reason.
void ReadSharedContent(SimulationSetup& setup);

// Nothing (and `error` says why) when the game does not boot with this content.
std::optional<PlayerRecord> SimulatePlayer(const SimulationSetup& setup, int playerIndex, std::string& error);

}  // namespace game::simulation
