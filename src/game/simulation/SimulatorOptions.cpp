/*
 * Turns the simulator's command line into options and loads remote documents from a URL. Both
 * public functions report failure the same way: they return nothing and put one readable sentence
 * in `error`. Parsing stops at the first bad argument, so a caller never sees half-filled options.
 */
#include "game/simulation/SimulatorOptions.h"

#include <cstdlib>

#include "engine/platform/NumberText.h"
#include "game/core/ContentFolder.h"

#include "sdk/remote_config/FetchedDocuments.h"
#include "sdk/remote_config/UrlFetch.h"

namespace game::simulation {
namespace {

constexpr std::uint64_t kFetchTimeoutMs = 60'000;

// Leaves `value` untouched when the text does not parse, so the default in the options survives
// until the caller has looked at the result.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const std::optional<Number> parsed = engine::ParseNumber<Number>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace

// Walks the arguments in pairs of name and value; `--help` alone stands without one. A repeated
// option overwrites the earlier value, so `--seed 1 --seed 2` gives 2. After `--help` the rest is
// still parsed, and a later bad option still fails the whole call.
std::optional<SimulatorOptions> ParseSimulatorOptions(const std::vector<std::string>& arguments, std::string& error) {
  SimulatorOptions options;
  std::optional<std::string> contentOption;

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
      return std::nullopt;
    }
    // Takes the next argument as the value whatever it looks like: in `--players --seed 5` the
    // value is `--seed`, which fails as a number.
    const std::string& value = arguments[++i];
    bool ok = true;
    if (name == "--players") {
      ok = ParseNumber(value, options.players) && options.players > 0;
    } else if (name == "--seed") {
      ok = ParseNumber(value, options.seed);
    } else if (name == "--config") {
      ok = !value.empty();
      options.configUrl = value;
    } else if (name == "--content") {
      ok = !value.empty();
      contentOption = value;
    } else if (name == "--json") {
      ok = !value.empty();
      options.jsonFile = value;
    } else if (name == "--workers") {
      // An explicit 0 is refused; the 0 that stands for one worker per core comes only from
      // leaving the option out.
      ok = ParseNumber(value, options.workers) && options.workers > 0;
    } else if (name == "--max-spins") {
      ok = ParseNumber(value, options.maxSpins) && options.maxSpins > 0;
    } else if (name == "--max-days") {
      char* end = nullptr;
      options.maxDays = std::strtod(value.c_str(), &end);
      // The whole text must be consumed: `1.5x` stops at the `x` and is refused. Empty text reads
      // as 0 and fails the range test.
      ok = end && *end == '\0' && options.maxDays > 0.0;
    } else {
      error = "unknown option " + name;
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value for " + name + ": \"" + value + "\"";
      return std::nullopt;
    }
  }
  options.contentFolder = ResolveContentFolder(contentOption);
  return options;
}

std::optional<std::map<std::string, std::string>> FetchRemoteDocuments(const std::string& url, std::string& error) {
  sdk::EnsureCurlInitialised();
  const sdk::UrlFetchResult fetched = sdk::FetchUrlText(url, kFetchTimeoutMs);
  if (!fetched.ok) {
    error = "cannot fetch " + url + ": " + fetched.error;
    return std::nullopt;
  }
  std::string parseError;
  auto documents = sdk::ParseFetchedDocuments(fetched.body, parseError);
  if (!documents) error = url + " does not hold remote documents: " + parseError;
  return documents;
}

}  // namespace game::simulation
