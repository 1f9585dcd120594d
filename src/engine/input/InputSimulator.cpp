/*
 * Sends scripted presses, moves and releases to the router under one pointer id and remembers the
 * last position sent. Click and Drag are built from those three calls and pass a frame after each.
 */
#include "engine/input/InputSimulator.h"

#include "engine/input/InputRouter.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

void InputSimulator::NextFrame() {
  if (frames_) frames_->AdvanceFrames(1);
}

void InputSimulator::Press(Vec2 canvasPos) {
  position_ = canvasPos;
  router_.PointerDown(pointerId_, canvasPos);
}

void InputSimulator::Move(Vec2 canvasPos) {
  position_ = canvasPos;
  router_.PointerMove(pointerId_, canvasPos);
}

void InputSimulator::Release(Vec2 canvasPos) {
  position_ = canvasPos;
  router_.PointerUp(pointerId_, canvasPos);
}

void InputSimulator::Click(Vec2 canvasPos) {
  Press(canvasPos);
  NextFrame();
  Release(canvasPos);
  NextFrame();
}

bool InputSimulator::ClickNode(const Node* node) {
  if (!node) {
    Log::Warning("[InputSimulator] ClickNode was given no node");
    return false;
  }
  Click(node->Transform().WorldCenter());
  return true;
}

void InputSimulator::Drag(Vec2 from, Vec2 to, int steps) {
  // At least one step keeps the division below defined and makes the last move land on `to`.
  if (steps < 1) steps = 1;
  Press(from);
  NextFrame();
  for (int i = 1; i <= steps; ++i) {
    // Five steps from x 0 to 100 move to 20, 40, 60, 80 and 100.
    Move(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    NextFrame();
  }
  Release(to);
  NextFrame();
}

}  // namespace engine
