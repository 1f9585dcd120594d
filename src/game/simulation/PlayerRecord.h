// What one simulated player did, part by part: the figures of every picture part the player
// worked on (the last one possibly unfinished), how the run ended, and its totals. Records travel
// from the worker processes to the parent as one JSON object each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::simulation {

// Where earned coins came from.
enum class CoinSource : int { CoinItems = 0, SurplusPieces, PartRewards, Jackpots, RewardedAds, Refill };
inline constexpr int kCoinSourceCount = 6;
// "coin_items", "surplus_pieces", "part_rewards", "jackpots", "rewarded_ads", "refill".
const char* CoinSourceName(CoinSource source);

// How a player's run ended.
enum class RunEnd : int {
  Finished = 0,   // every picture revealed
  GridStall,      // grid full, no merge, no coins to cash and no chest to open
  CoinStall,      // too few coins for a spin, no rewarded advert and no refill to wait for
  Limit,          // the run reached its spin or time limit first
};
// "finished", "grid_stall", "coin_stall", "limit".
const char* RunEndName(RunEnd end);
std::optional<RunEnd> ParseRunEnd(const std::string& name);

struct PartFigures {
  std::string pictureId;
  int partNumber = 0;  // 1 for a picture's first part
  bool completed = false;
  int spins = 0;
  int chestsOpened = 0;
  int piecesToCoins = 0;  // pieces that found no free position and were paid as coins
  int rewardedAds = 0;
  std::array<int, kCoinSourceCount> coinsEarned{};
  int coinsSpentOnSpins = 0;
  double playSeconds = 0.0;        // all simulated time while this part was current
  double refillWaitSeconds = 0.0;  // the part of it spent waiting for the refill
};

struct PlayerRecord {
  int playerIndex = 0;
  RunEnd end = RunEnd::Limit;
  int totalSpins = 0;
  double totalSeconds = 0.0;
  std::vector<PartFigures> parts;  // in play order
};

nlohmann::json ToJson(const PlayerRecord& record);
// Nothing (and `error` says why) when the object is not a player record.
std::optional<PlayerRecord> PlayerRecordFromJson(const nlohmann::json& json, std::string& error);

}  // namespace game::simulation
