// Turns mouse buttons and touch fingers into pointer ids and canvas positions: the mouse is 0,
// each finger gets the lowest free id from 1 while it is down. Pure bookkeeping, no SDL calls.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/Letterbox.h"
#include "engine/scene/Math.h"

namespace engine {

class PointerTracker {
 public:
  static constexpr int kMouseId = 0;

  // Window coordinates (points, y down) to canvas coordinates with the current letterbox.
  void SetLetterbox(const Letterbox& letterbox) { letterbox_ = letterbox; }
  const Letterbox& CurrentLetterbox() const { return letterbox_; }
  Vec2 ToCanvas(Vec2 windowPoint) const { return letterbox_.TargetToCanvas(windowPoint); }
  // Normalised touch coordinates (0..1 of the window) to window points.
  Vec2 TouchToWindow(float x, float y) const {
    return {x * letterbox_.targetSize.x, y * letterbox_.targetSize.y};
  }

  // A new finger: its id (reusing the ids of lifted fingers).
  int FingerDown(std::int64_t finger);
  // The id of a finger that is down, if any.
  std::optional<int> FingerId(std::int64_t finger) const;
  // Lifts a finger: its id, if it was down.
  std::optional<int> FingerUp(std::int64_t finger);

  bool mouseDown = false;

 private:
  Letterbox letterbox_;
  std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
