/*
 * Turns the words of a command line into AppOptions through one static table, which also supplies
 * the usage text. The parser finds the row for each word, works out where its value comes from,
 * and calls the row's function to check and store it. The first error ends the parse, and options
 * applied before it stay set in the result, so callers check Ok() before using them.
 */
#include "app/AppOptions.h"

#include <functional>
#include <limits>

#include "engine/platform/NumberText.h"
#include "game/autoplay/AutoplaySettings.h"

namespace app {
namespace {

// valueName and inlineValueOnly together choose how a value is read: none, required (inline or as
// the next word), or optional and inline only.
struct OptionSpec {
  std::string_view name;
  std::string_view valueName;  // empty: a switch without a value
  std::string_view help;
  // Stores the value; returns an error text, empty when the value is fine.
  std::function<std::string(AppOptions&, std::string_view value)> apply;
  bool inlineValueOnly = false;  // a value is optional and given only as --option=value
};

using engine::ParseNumber;

// Catches "--dump=" and an empty quoted argument. The rows store the value before this check, so a
// refused option leaves an empty string in its field.
std::string RequireNonEmpty(std::string_view option, std::string_view value) {
  return value.empty() ? std::string(option) + " needs a value" : std::string();
}

// Add an option here: one row.
const std::vector<OptionSpec>& Options() {
  // Built on the first call and never changed afterwards, so pointers to its rows stay valid
  // between calls.
  static const std::vector<OptionSpec> options = {
      {"--data-dir", "DIR", "keep the save, log and other data in DIR",
       [](AppOptions& o, std::string_view v) { o.dataDir = v; return RequireNonEmpty("--data-dir", v); }},
      {"--content", "DIR", "read art and data from DIR (default: $STARSPIN_CONTENT_DIR, else content next to "
       "the program, else the source tree's content)",
       [](AppOptions& o, std::string_view v) { o.contentDir = v; return RequireNonEmpty("--content", v); }},
      {"--headless", "", "no window and no sound device (a manual 1/60 s frame clock)",
       [](AppOptions& o, std::string_view) { o.headless = true; return std::string(); }},
      {"--frames", "N", "run N frames, then exit",
       [](AppOptions& o, std::string_view v) {
         // Zero is accepted: the optional then holds 0, and a headless run ends before its first
         // frame.
         const auto n = ParseNumber<int>(v);
         if (!n || *n < 0) return "--frames needs a whole number of frames, not '" + std::string(v) + "'";
         o.frames = *n;
         return std::string();
       }},
      {"--screenshot", "FILE", "write a PNG of the last frame to FILE before exiting",
       [](AppOptions& o, std::string_view v) { o.screenshot = v; return RequireNonEmpty("--screenshot", v); }},
      {"--script", "FILE", "run the input script FILE, then exit (unless --frames says otherwise); "
       "its relative screenshot and dump files go to $STARSPIN_SCRIPT_OUTPUT, else the current folder",
       [](AppOptions& o, std::string_view v) { o.script = v; return RequireNonEmpty("--script", v); }},
      {"--dump", "FILE", "write the scene as JSON to FILE before exiting",
       [](AppOptions& o, std::string_view v) { o.dump = v; return RequireNonEmpty("--dump", v); }},
      {"--seed", "N", "seed the shared random generator with N (replayable runs)",
       [](AppOptions& o, std::string_view v) {
         const auto n = ParseNumber<std::uint64_t>(v);
         if (!n) return "--seed needs a whole non-negative number, not '" + std::string(v) + "'";
         o.seed = *n;
         return std::string();
       }},
      {"--remote-config", "URL", "fetch the remote configuration from URL (http, https or file)",
       [](AppOptions& o, std::string_view v) { o.remoteConfigUrl = v; return RequireNonEmpty("--remote-config", v); }},
      {"--ads", "SETTINGS", "ad network behaviour, e.g. fill=1.0,load_ms=1000,show_fail=0,length_s=5,banner_fail=0",
       [](AppOptions& o, std::string_view v) { o.adsSettings = std::string(v); return RequireNonEmpty("--ads", v); }},
      {"--notifications", "SETTINGS", "local notifications stand-in, e.g. permission=denied",
       [](AppOptions& o, std::string_view v) { o.notificationSettings = std::string(v); return RequireNonEmpty("--notifications", v); }},
      {"--autoplay", "[=SETTINGS]", "let the player bot play through the screens, e.g. "
       "--autoplay=seed=1,until=part:1 (until=part:N|picture:N|all|minutes:N; speed=N, headless only: game "
       "time per real time); exits 0 at the goal, 4 when stalled, 3 when a screen does not answer",
       [](AppOptions& o, std::string_view v) {
         // Parsed here only to refuse bad settings early; the text itself is stored and parsed
         // again when the run starts. Users of the field test the optional, not the text, so an
         // empty string still turns the bot on.
         const auto parsed = game::autoplay::ParseAutoplaySettings(v);
         if (!parsed.Ok()) return "--autoplay: " + parsed.error;
         o.autoplay = std::string(v);
         return std::string();
       },
       true},
      {"--demo", "", "show the engine's demonstration scene instead of the game",
       [](AppOptions& o, std::string_view) { o.demo = true; return std::string(); }},
      {"--device-id", "", "print this machine's device id and exit",
       [](AppOptions& o, std::string_view) { o.printDeviceId = true; return std::string(); }},
      {"--verbose", "", "print every log line on the console (default: warnings and errors only)",
       [](AppOptions& o, std::string_view) { o.verbose = true; return std::string(); }},
      {"--help", "", "show this help and exit",
       [](AppOptions& o, std::string_view) { o.help = true; return std::string(); }},
  };
  return options;
}

// Matches the whole name exactly, so shortened names are not found; null means unknown.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& row : Options()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string_view>& args) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first '=' only, so "--ads=fill=1.0,load_ms=1000" gives the name "--ads" and
    // the value "fill=1.0,load_ms=1000". A word without the leading "--" is left whole.
    if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
      inlineValue = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    // The short form has no row of its own, so it must be renamed before the lookup.
    if (arg == "-h") arg = "--help";
    const OptionSpec* row = FindOption(arg);
    if (!row) {
      parsed.error = "unknown option '" + std::string(args[i]) + "'";
      return parsed;
    }
    std::string_view value;
    // Tested before valueName, because such a row also has a valueName for the usage text. In
    // "--autoplay --headless" the second word therefore stays an option of its own.
    if (row->inlineValueOnly) {
      value = inlineValue.value_or(std::string_view());
    } else if (!row->valueName.empty()) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next word is taken as it stands, even when it starts with dashes; advancing i keeps
        // the loop from reading it again as an option.
        value = args[++i];
      } else {
        parsed.error = std::string(row->name) + " needs " + std::string(row->valueName);
        return parsed;
      }
    } else if (inlineValue) {
      // Even "--headless=" ends here, since an empty inline value still counts as given.
      parsed.error = std::string(row->name) + " takes no value";
      return parsed;
    }
    // Rows run in command-line order, so when an option with a value is repeated the last one
    // wins.
    if (std::string error = row->apply(parsed.options, value); !error.empty()) {
      parsed.error = std::move(error);
      return parsed;
    }
  }
  return parsed;
}

// Starts at 1 to skip the program name. The views point into argv, but the rows copy what they
// keep, so the result does not depend on argv.
ParsedOptions ParseAppOptions(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseAppOptions(args);
}

std::string Usage(std::string_view program) {
  std::string text = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
  for (const OptionSpec& row : Options()) {
    std::string left = "  " + std::string(row.name);
    if (!row.valueName.empty()) left += (row.inlineValueOnly ? "" : " ") + std::string(row.valueName);
    // Help starts at column 22 when the left part is shorter: "  --frames N" has 12 characters and
    // gets 10 blanks. "  --autoplay[=SETTINGS]" has 23, so it gets two blanks instead and its help
    // starts further right.
    if (left.size() < 22) left.resize(22, ' ');
    else left += "  ";
    text += left + std::string(row.help) + "\n";
  }
  return text;
}

}  // namespace app
