// A player's moves on a booted headless game, through the game's managers as the screens call
// them: merge equal items, cash coins, open a chest, else spin; with nothing to do, wait for the
// refill. Each move lets a little play time pass, so refills and posted work run as they would.
#pragma once

#include <string_view>

#include "game/simulation/HeadlessGame.h"

namespace playtest {

// One move; its name ("merge", "cash", "chest", "spin", "wait").
std::string_view PlayMove(game::simulation::HeadlessGame& game);

}  // namespace playtest
