// The command line of starspin-sim:
//   --players N     simulated players (default 1000)
//   --seed S        seed of the run (default 1)
//   --config URL    remote documents to use (http, https or file; the form the game fetches);
//                   without it the built-in defaults
//   --content DIR   the content folder (default: as the game finds it, see game/core/ContentFolder.h)
//   --json FILE     also write the figures as JSON
//   --workers N     worker processes (default: one per core)
//   --max-spins N, --max-days D   when a player's run is given up (defaults 100000 and 365)
//   --help
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::simulation {

struct SimulatorOptions {
  int players = 1000;
  std::uint64_t seed = 1;
  std::optional<std::string> configUrl;
  std::filesystem::path contentFolder;
  std::optional<std::filesystem::path> jsonFile;
  int workers = 0;  // 0: one per core
  int maxSpins = 100'000;
  double maxDays = 365.0;
  bool help = false;
};

inline constexpr const char* kSimulatorUsage =
    "usage: starspin-sim [--players N] [--seed S] [--config URL] [--content DIR] [--json FILE]\n"
    "                    [--workers N] [--max-spins N] [--max-days D]\n";

// Nothing (and `error` says why) for an unknown option, a missing value or a bad number.
std::optional<SimulatorOptions> ParseSimulatorOptions(const std::vector<std::string>& arguments, std::string& error);

// The remote documents at `url` (one JSON object of documents by key, as the game fetches them);
// nothing (and `error` says why) when they cannot be fetched or read.
std::optional<std::map<std::string, std::string>> FetchRemoteDocuments(const std::string& url, std::string& error);

}  // namespace game::simulation
