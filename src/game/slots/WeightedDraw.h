// The game's weighted draw: entries are walked in order with a running sum of their weights, and
// the first entry whose running sum exceeds Range(0, total) of the shared generator is taken.
#pragma once

#include <climits>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/platform/Random.h"

namespace game {

// The index drawn, or nothing when the walk ends without a choice (no entry, or a total of 0 or
// less). One draw of the generator in every case.
template <typename Entry, typename WeightOf>
std::optional<std::size_t> DrawWeightedIndex(const std::vector<Entry>& entries, WeightOf weightOf) {
  long long total = 0;
  for (const auto& entry : entries) total += weightOf(entry);
  const int bound = total > INT_MAX ? INT_MAX : static_cast<int>(total);
  const long long r = engine::Random::Shared().Range(0, bound);
  long long running = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    running += weightOf(entries[i]);
    if (running > r) return i;
  }
  return std::nullopt;
}

}  // namespace game
