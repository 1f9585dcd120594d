// What every simulated player shares: the content, the remote documents, the seed, how long the
// player's actions take and when a run is given up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace game {
class InGameDataSo;
class RemoteRecordCache;
}

namespace game::simulation {

// Seconds of play per action, as the screens take them (reels and flights, merge, the coin
// flight, the chest opening and reward display, a rewarded advert).
struct PlayerPace {
  double spinSeconds = 4.0;
  double mergeSeconds = 2.0;
  double cashSeconds = 1.5;
  double chestSeconds = 6.0;
  double advertSeconds = 30.0;
};

// A run that reaches either limit ends as "limit".
struct PlayerLimits {
  int maxSpins = 100'000;
  double maxDays = 365.0;
};

struct SimulationSetup {
  std::filesystem::path contentFolder = "content";
  // Remote documents by key; a key left out takes its built-in default.
  std::map<std::string, std::string> documents;
  std::uint64_t seed = 1;
  PlayerPace pace;
  PlayerLimits limits;
  // The content folder's catalogue, read once for every game of the run (ReadSharedContent); while
  // it is empty, each game reads the folder itself.
  std::shared_ptr<const InGameDataSo> catalogue;
  // The remote documents' records, read by the first game of a process and copied by the others
  // (ReadSharedContent makes it; each forked worker fills its own).
  std::shared_ptr<RemoteRecordCache> remoteRecords;
};

}  // namespace game::simulation
