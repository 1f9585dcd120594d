/*
 * Turns the bot's settings text into AutoplaySettings, and a goal back into words for its
 * messages. ParseAutoplaySettings cuts the text at commas and hands an until value to ParseGoal.
 * Errors travel as text, where an empty string means success; the first bad pair ends the parse
 * with default settings and its message.
 */
#include "game/autoplay/AutoplaySettings.h"

#include "engine/platform/NumberText.h"

namespace game::autoplay {
namespace {

// Returns the error text, and leaves the goal untouched when there is one.
std::string ParseGoal(std::string_view value, AutoplayGoal& goal) {
  if (value == "all") {
    goal = {AutoplayGoal::Kind::All, 0};
    return {};
  }
  const auto colon = value.find(':');
  const std::string_view kind = value.substr(0, colon);
  const bool known = kind == "part" || kind == "picture" || kind == "minutes";
  // "part:2" gives the kind "part" and the count 2. A missing colon and an unreadable number both
  // become 0, so the one check below rejects them along with real zeros and negatives.
  const int count = colon == std::string_view::npos ? 0 : engine::ParseNumber<int>(value.substr(colon + 1)).value_or(0);
  if (!known || count < 1) {
    return "until must be part:N, picture:N, minutes:N (N from 1) or all, not '" + std::string(value) + "'";
  }
  goal.kind = kind == "part" ? AutoplayGoal::Kind::Part
              : kind == "picture" ? AutoplayGoal::Kind::Picture
                                  : AutoplayGoal::Kind::Minutes;
  goal.count = count;
  return {};
}

}  // namespace

ParsedAutoplaySettings ParseAutoplaySettings(std::string_view text) {
  ParsedAutoplaySettings parsed;
  while (!text.empty()) {
    const auto comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    // The rest is cut off before the pair is looked at, so the loop always moves on. A single
    // trailing comma leaves an empty rest and is accepted, while an empty pair between two commas
    // ends in the unknown-setting error.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const auto equals = pair.find('=');
    const std::string_view key = pair.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    // A key given twice keeps its later value.
    if (key == "seed") {
      const auto seed = engine::ParseNumber<std::uint64_t>(value);
      if (!seed) return {{}, "seed must be a whole non-negative number, not '" + std::string(value) + "'"};
      parsed.settings.seed = *seed;
    } else if (key == "speed") {
      const auto speed = engine::ParseNumber<int>(value);
      if (!speed || *speed < 1) return {{}, "speed must be a whole number from 1, not '" + std::string(value) + "'"};
      parsed.settings.speed = *speed;
    } else if (key == "until") {
      if (std::string error = ParseGoal(value, parsed.settings.until); !error.empty()) return {{}, error};
    } else {
      return {{}, "unknown autoplay setting '" + std::string(pair) + "' (seed=N, speed=N, until=...)"};
    }
  }
  return parsed;
}

std::string DescribeGoal(const AutoplayGoal& goal) {
  switch (goal.kind) {
    case AutoplayGoal::Kind::Part: return "part " + std::to_string(goal.count);
    case AutoplayGoal::Kind::Picture: return "picture " + std::to_string(goal.count);
    case AutoplayGoal::Kind::Minutes: return std::to_string(goal.count) + " minutes";
    case AutoplayGoal::Kind::All: break;
  }
  return "the whole collection";
}

}  // namespace game::autoplay
