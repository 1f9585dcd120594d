// The figures of many simulated players, summarised: per part and per picture (over the players
// who completed it) the distribution of spins, chests opened, pieces turned into coins, rewarded
// adverts, coins earned by source and spent on spins, play time and refill waits; how the runs
// ended; and the time to finish the whole collection (over the players who finished it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/simulation/Distribution.h"
#include "game/simulation/PlayerRecord.h"

namespace game::simulation {

struct StageFigures {
  std::string pictureId;
  int partNumber = 0;  // 0 for a whole picture
  int players = 0;     // players who completed this stage
  Summary spins, chestsOpened, piecesToCoins, rewardedAds, coinsSpentOnSpins, playMinutes, refillWaitMinutes;
  std::array<Summary, kCoinSourceCount> coinsEarned;
};

struct SimulationReport {
  std::uint64_t seed = 0;
  int players = 0;
  std::array<int, 4> ends{};  // by RunEnd
  std::vector<StageFigures> parts;     // in play order
  std::vector<StageFigures> pictures;  // in play order
  Summary finishHours;                 // players who finished the collection
  Summary spinsToFinish;               // the same players
  long long totalSpins = 0;            // all players

  int Ended(RunEnd end) const { return ends[static_cast<int>(end)]; }
  double Share(RunEnd end) const { return players ? static_cast<double>(Ended(end)) / players : 0.0; }
};

SimulationReport BuildReport(const std::vector<PlayerRecord>& records, std::uint64_t seed);

// Tables for people: parts, then pictures, then how the runs ended.
std::string FormatReport(const SimulationReport& report);

nlohmann::json ReportToJson(const SimulationReport& report);

}  // namespace game::simulation
