// Drives an InputRouter from tests at canvas positions, as one pointer. With a scheduler, each
// step of Drag and each Press/Release of Click is followed by one frame.
#pragma once

#include "engine/scene/Math.h"

namespace engine {

class InputRouter;
class Node;
class Scheduler;

class InputSimulator {
 public:
  explicit InputSimulator(InputRouter& router, int pointerId = 0, Scheduler* frames = nullptr)
      : router_(router), pointerId_(pointerId), frames_(frames) {}

  void Press(Vec2 canvasPos);
  void Move(Vec2 canvasPos);
  void Release(Vec2 canvasPos);
  // Press and release at the same place.
  void Click(Vec2 canvasPos);
  // Clicks the node's world centre; false (and a log line) for a missing node.
  bool ClickNode(const Node* node);
  // Press at `from`, `steps` moves along the line ending at `to`, release at `to`.
  void Drag(Vec2 from, Vec2 to, int steps = 5);

  int PointerId() const { return pointerId_; }
  Vec2 Position() const { return position_; }

 private:
  void NextFrame();

  InputRouter& router_;
  int pointerId_;
  Scheduler* frames_;
  Vec2 position_;
};

}  // namespace engine
