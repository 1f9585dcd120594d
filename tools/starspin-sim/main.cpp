// starspin-sim: see src/game/simulation/SimulatorOptions.h for the command line.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/platform/Log.h"
#include "game/simulation/SimulationReport.h"
#include "game/simulation/SimulatorOptions.h"
#include "game/simulation/WorkerPool.h"

// Exits with 2 for a bad command line, 1 when the documents can't be fetched, a player failed or
// the JSON file can't be written, and 0 otherwise.
int main(int argc, char** argv) {
  using namespace game::simulation;
  std::string error;
  const auto options = ParseSimulatorOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "starspin-sim: " << error << "\n" << kSimulatorUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kSimulatorUsage;
    return 0;
  }
  // Thousands of games log their boot; only errors reach the console.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);

  SimulationSetup setup;
  setup.contentFolder = options->contentFolder;
  setup.seed = options->seed;
  setup.limits.maxSpins = options->maxSpins;
  setup.limits.maxDays = options->maxDays;
  // Fetched once, ahead of the workers, so one set of documents serves the whole run; a failure
  // ends it before any game starts.
  if (options->configUrl) {
    auto documents = FetchRemoteDocuments(*options->configUrl, error);
    if (!documents) {
      std::cerr << "starspin-sim: " << error << "\n";
      return 1;
    }
    setup.documents = std::move(*documents);
  }
  // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one
  // worker.
  const int workers = options->workers > 0 ? options->workers
                                           : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  const PlayersRun run = RunPlayers(setup, options->players, workers);
  // Failed players don't stop the report: it covers the records that did come back, and the last
  // return still turns the failures into exit code 1.
  for (const std::string& failure : run.errors) std::cerr << "starspin-sim: " << failure << "\n";
  if (run.records.empty()) {
    std::cerr << "starspin-sim: no player could be simulated\n";
    return 1;
  }
  const SimulationReport report = BuildReport(run.records, options->seed);
  std::cout << FormatReport(report);
  if (options->jsonFile) {
    std::ofstream file(*options->jsonFile);
    file << ReportToJson(report).dump(2) << "\n";
    // Tested after the write, so a file that never opened is caught here too.
    if (!file) {
      std::cerr << "starspin-sim: cannot write " << options->jsonFile->string() << "\n";
      return 1;
    }
  }
  return run.errors.empty() ? 0 : 1;
}
