// Runs the built starspin program as a player's machine would, for end-to-end script tests:
//
//   e2e::StarspinRun run;                      // a fresh data folder and output folder
//   const e2e::RunResult result = run.Script("until PlayButton\nclick PlayButton\ndump after.json\n");
//   EXPECT_EQ(result.exitCode, 0) << result.err;
//   auto scene = run.ReadJson("after.json");   // files the script wrote, from the output folder
//
// Script() writes the script text to a file and runs
//   starspin --headless --data-dir <data> --script <file> [--content $STARSPIN_CONTENT_DIR] [extra]
// with STARSPIN_SCRIPT_OUTPUT set to Output(), so the script's relative screenshot and dump files
// land there. Seed DataDir() first (SeedSave, remote documents) to start as a returning player.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempDir.h"

namespace e2e {

struct RunResult {
  int exitCode = -1;  // the program's exit status; 128 + the signal when it was killed
  std::string out;    // what it printed on stdout
  std::string err;    // and on stderr
};

// The starspin program built with these tests, and its save tool.
std::filesystem::path StarspinExecutable();
std::filesystem::path SaveToolExecutable();

class StarspinRun {
 public:
  // Runs the script text headless against a fresh game in DataDir().
  RunResult Script(std::string_view script, const std::vector<std::string>& extraArgs = {});
  // Runs starspin with exactly these arguments (and STARSPIN_SCRIPT_OUTPUT = Output()).
  RunResult Run(const std::vector<std::string>& args);
  // Enciphers save JSON (as `starspin-save dump` prints it) into DataDir()/gameSave.dat, so the
  // next run starts as that player; the tool's exit status is 0 when it took the JSON.
  RunResult SeedSave(std::string_view saveJson);
  // The current save of DataDir() as JSON text (`starspin-save dump`).
  RunResult ReadSave();

  const std::filesystem::path& DataDir() const { return data_.Path(); }
  const std::filesystem::path& Output() const { return output_.Path(); }
  // The game's log in DataDir() (every run appends to it).
  std::string LogText() const;
  // A JSON file (a scene dump) under Output(); nothing when missing or malformed.
  std::optional<nlohmann::ordered_json> ReadJson(const std::filesystem::path& relative) const;

 private:
  RunResult Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::filesystem::path& input);

  testing_support::TempDir data_;
  testing_support::TempDir output_;
  testing_support::TempDir work_;  // the script file and the captured output
  int runs_ = 0;
};

// The first node of a dump, depth first in draw order, whose name is `name` (or that has a
// component of that type); nullptr when there is none.
const nlohmann::ordered_json* FindInDump(const nlohmann::ordered_json& node, std::string_view name);

}  // namespace e2e
