/*
 * Converts player records to JSON and back, with fixed texts standing for the enum values. ToJson
 * and PlayerRecordFromJson take those texts from the same name functions, so a record written by
 * one can be read by the other. Reading is strict: a missing key, a wrong type or an unknown run
 * end rejects the whole record and fills the error text.
 */
#include "game/simulation/PlayerRecord.h"

namespace game::simulation {

// These texts are JSON keys for both the writer and the reader, so changing one changes the record
// format. A value outside the enumerators, such as 6, gives "unknown".
const char* CoinSourceName(CoinSource source) {
  switch (source) {
    case CoinSource::CoinItems: return "coin_items";
    case CoinSource::SurplusPieces: return "surplus_pieces";
    case CoinSource::PartRewards: return "part_rewards";
    case CoinSource::Jackpots: return "jackpots";
    case CoinSource::RewardedAds: return "rewarded_ads";
    case CoinSource::Refill: return "refill";
  }
  return "unknown";
}

const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Finished: return "finished";
    case RunEnd::GridStall: return "grid_stall";
    case RunEnd::CoinStall: return "coin_stall";
    case RunEnd::Limit: return "limit";
  }
  return "unknown";
}

std::optional<RunEnd> ParseRunEnd(const std::string& name) {
  // Comparing against RunEndName keeps the texts in one place. A new RunEnd must join this list as
  // well, or its records could be written but not read back.
  for (RunEnd end : {RunEnd::Finished, RunEnd::GridStall, RunEnd::CoinStall, RunEnd::Limit})
    if (name == RunEndName(end)) return end;
  return std::nullopt;
}

nlohmann::json ToJson(const PlayerRecord& record) {
  nlohmann::json parts = nlohmann::json::array();
  for (const PartFigures& part : record.parts) {
    nlohmann::json earned = nlohmann::json::object();
    // The cast from 0 to 5 relies on CoinSource being numbered without gaps and on
    // kCoinSourceCount matching it.
    for (int i = 0; i < kCoinSourceCount; ++i) earned[CoinSourceName(static_cast<CoinSource>(i))] = part.coinsEarned[i];
    parts.push_back({{"picture", part.pictureId},
                     {"part", part.partNumber},
                     {"completed", part.completed},
                     {"spins", part.spins},
                     {"chests_opened", part.chestsOpened},
                     {"pieces_to_coins", part.piecesToCoins},
                     {"rewarded_ads", part.rewardedAds},
                     {"coins_earned", earned},
                     {"coins_spent_spins", part.coinsSpentOnSpins},
                     {"play_seconds", part.playSeconds},
                     {"refill_wait_seconds", part.refillWaitSeconds}});
  }
  return {{"player", record.playerIndex},
          {"end", RunEndName(record.end)},
          {"total_spins", record.totalSpins},
          {"total_seconds", record.totalSeconds},
          {"parts", parts}};
}

std::optional<PlayerRecord> PlayerRecordFromJson(const nlohmann::json& json, std::string& error) {
  // Both at() on a missing key and get() on a wrong type throw a json::exception, so the single
  // handler below covers every field.
  try {
    PlayerRecord record;
    record.playerIndex = json.at("player").get<int>();
    const auto end = ParseRunEnd(json.at("end").get<std::string>());
    // An unknown name throws nothing, so it needs its own message.
    if (!end) {
      error = "unknown run end \"" + json.at("end").get<std::string>() + "\"";
      return std::nullopt;
    }
    record.end = *end;
    record.totalSpins = json.at("total_spins").get<int>();
    record.totalSeconds = json.at("total_seconds").get<double>();
    for (const auto& item : json.at("parts")) {
      PartFigures part;
      part.pictureId = item.at("picture").get<std::string>();
      part.partNumber = item.at("part").get<int>();
      part.completed = item.at("completed").get<bool>();
      part.spins = item.at("spins").get<int>();
      part.chestsOpened = item.at("chests_opened").get<int>();
      part.piecesToCoins = item.at("pieces_to_coins").get<int>();
      part.rewardedAds = item.at("rewarded_ads").get<int>();
      const auto& earned = item.at("coins_earned");
      // Each source must be present, even when its amount is 0, because ToJson writes them all.
      for (int i = 0; i < kCoinSourceCount; ++i)
        part.coinsEarned[i] = earned.at(CoinSourceName(static_cast<CoinSource>(i))).get<int>();
      part.coinsSpentOnSpins = item.at("coins_spent_spins").get<int>();
      part.playSeconds = item.at("play_seconds").get<double>();
      part.refillWaitSeconds = item.at("refill_wait_seconds").get<double>();
      record.parts.push_back(std::move(part));
    }
    return record;
  } catch (const nlohmann::json::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

}  // namespace game::simulation
