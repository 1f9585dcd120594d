// The settings of the player bot (starspin --autoplay[=SETTINGS]): comma-separated key=value
// pairs, e.g. "seed=3,until=part:2". `speed` (headless only) is game time per real time, as fast
// as the machine allows without it; `until` is where the bot stops: part:N or picture:N (counted
// from the first, across the whole collection), all (the whole collection) or minutes:N of game
// time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::autoplay {

struct AutoplayGoal {
  enum class Kind { Part, Picture, All, Minutes };
  Kind kind = Kind::All;
  int count = 0;  // parts, pictures or minutes; unused for All
};

struct AutoplaySettings {
  std::optional<std::uint64_t> seed;
  double speed = 0.0;  // 0: as fast as possible
  AutoplayGoal until;
};

struct ParsedAutoplaySettings {
  AutoplaySettings settings;
  std::string error;  // empty when the text was understood
  bool Ok() const { return error.empty(); }
};

ParsedAutoplaySettings ParseAutoplaySettings(std::string_view text);

// "part 2", "picture 1", "the whole collection", "30 minutes".
std::string DescribeGoal(const AutoplayGoal& goal);

}  // namespace game::autoplay
