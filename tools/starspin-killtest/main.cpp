// starspin-killtest [--kills N] [--seed S] [--content DIR] [--max-delay-ms MS] [--keep]
// See KillTest.h. Exits 0 when every kill left a good save, 1 when one did not, 2 for a wrong
// command line.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "game/core/ContentFolder.h"
#include "starspin-killtest/KillTest.h"

namespace {

constexpr const char* kUsage =
    "usage: starspin-killtest [--kills N] [--seed S] [--content DIR] [--max-delay-ms MS] [--keep]\n"
    "  --kills N          kill the playing child N times (default 100)\n"
    "  --seed S           the kill moments and the children's draws (default 1)\n"
    "  --content DIR      the content folder (default: as the game finds it)\n"
    "  --max-delay-ms MS  kill at most MS after the child booted (default 150)\n"
    "  --keep             keep the data folder afterwards\n";

// Reads the value after the option at i and moves i onto it, so the loop in main steps past it.
// With no value left, i stays put; when the text doesn't parse, i has moved but value keeps what
// it held. Both cases return false.
template <typename Number>
bool Take(const std::vector<std::string>& args, std::size_t& i, Number& value) {
  if (i + 1 >= args.size()) return false;
  const auto parsed = engine::ParseNumber<Number>(args[++i]);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  killtest::KillTestOptions options;
  std::optional<std::string> content;
  bool child = false;
  std::string dataFolder;
  std::uint64_t seed = 1;
  int moves = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Bound before Take moves i, so the message below names the option and not its value: "--kills
    // abc" reports --kills.
    const std::string& arg = args[i];
    bool ok = true;
    if (arg == "--kills") {
      // Take comes first in the &&, so the range test sees the parsed number. A count of 0 would
      // pass without testing anything and is refused.
      ok = Take(args, i, options.kills) && options.kills > 0;
    } else if (arg == "--seed") {
      ok = Take(args, i, seed);
    } else if (arg == "--max-delay-ms") {
      ok = Take(args, i, options.maxDelayMs) && options.maxDelayMs >= 0;
    } else if (arg == "--content" && i + 1 < args.size()) {
      // With nothing after --content the condition fails and the chain falls through to the last
      // else, which rejects it.
      content = args[++i];
    } else if (arg == "--keep") {
      options.keepFolder = true;
    } else if (arg == "--child") {
      child = true;
    } else if (arg == "--data-dir" && i + 1 < args.size()) {
      dataFolder = args[++i];
    } else if (arg == "--moves") {
      ok = Take(args, i, moves);
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "starspin-killtest: bad argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  options.seed = seed;
  options.contentFolder = game::ResolveContentFolder(content);
  if (child) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    return killtest::RunChild(options.contentFolder, dataFolder, seed, moves);
  }
  // The child's path is built from the running program's folder and a fixed file name, so under
  // another name this program would not find itself.
  return killtest::RunKillTest(options, game::RunningProgramFolder() / "starspin-killtest", std::cout, std::cerr);
}
