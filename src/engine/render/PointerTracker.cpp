/*
 * Hands out small ids to touch fingers and frees each id when its finger lifts.
 */
#include "engine/render/PointerTracker.h"

#include <set>

namespace engine {

int PointerTracker::FingerDown(std::int64_t finger) {
  // A repeated press of a tracked finger keeps its id.
  if (auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
  std::set<int> used;
  for (const auto& [key, id] : fingers_) used.insert(id);
  // Starts above the mouse's 0; with 1 and 3 taken, the next finger gets 2.
  int id = 1;
  while (used.contains(id)) ++id;
  fingers_.emplace(finger, id);
  return id;
}

std::optional<int> PointerTracker::FingerId(std::int64_t finger) const {
  if (auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
  return std::nullopt;
}

std::optional<int> PointerTracker::FingerUp(std::int64_t finger) {
  auto found = fingers_.find(finger);
  if (found == fingers_.end()) return std::nullopt;
  const int id = found->second;
  fingers_.erase(found);
  return id;
}

}  // namespace engine
