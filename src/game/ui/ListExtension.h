// List helpers drawing from the engine's shared random generator (seedable, so runs replay).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace game::ListExtension {

// A forward Fisher–Yates shuffle in place: for i from 0 to count − 2, swap element i with one
// drawn uniformly from i .. count − 1. Lists of fewer than two elements stay as they are.
template <class T>
void Shuffle(std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
  if (list.size() < 2) return;
  const int count = static_cast<int>(list.size());
  for (int i = 0; i + 1 < count; ++i) {
    const int j = random.Range(i, count);
    using std::swap;
    swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

// The element at a uniform random index. An empty list has none: that is logged as an error and
// a default value is returned.
template <class T>
T GetRandomElement(const std::vector<T>& list, engine::Random& random = engine::Random::Shared()) {
  if (list.empty()) {
    engine::Log::Error("[ListExtension] GetRandomElement of an empty list; a default value is used");
    return T{};
  }
  return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace game::ListExtension
