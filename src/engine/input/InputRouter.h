// Routes pointer input (canvas positions) into the scene.
//
// Hit testing takes the topmost node first (reverse draw order) that is active in hierarchy, not
// destroyed, has an active raycast-target component (an Image with raycastTarget, or any
// component whose IsRaycastTarget() says so), contains the point and is not under a canvas group
// with blocksRaycasts off.
//
// A press is taken by the nearest node from the hit node up that handles it (a click or down
// handler, or a Button); that node captures the pointer: up, drag and click events go to the
// targets found at the press even when the pointer leaves them. A click happens only when the
// release hits the pressed node or one of its children. A move farther than the drag threshold
// from the press turns the press into a drag when there is a drag handler (begin-drag, drag...,
// end-drag on release, and no click). Handlers under a non-interactable canvas group get no
// events (their nodes still block hits). A destroyed pressed node cancels the gesture quietly.
#pragma once

#include <map>
#include <memory>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Math.h"

namespace engine {

class Button;
class Node;
class Scene;

class InputRouter {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  explicit InputRouter(Scene& scene);

  void PointerDown(int id, Vec2 canvasPos);
  void PointerMove(int id, Vec2 canvasPos);
  void PointerUp(int id, Vec2 canvasPos);
  // Ends every gesture without a click (up and end-drag are still sent), e.g. when the window
  // loses focus.
  void CancelAll();

  Node* HitTest(Vec2 canvasPos) const;
  void SetDragThreshold(float canvasPixels);
  float DragThreshold() const { return dragThreshold_; }
  bool IsPointerDown(int id) const;
  bool IsDragging(int id) const;

 private:
  struct Gesture {
    PointerEventData data;
    std::weak_ptr<Node> pressed;  // the node that took the press
    std::weak_ptr<Node> upTarget;
    std::weak_ptr<Node> clickTarget;
    std::weak_ptr<Node> dragTarget;
    std::weak_ptr<Node> button;  // node of the Button shown pressed
    bool hadPressed = false;
  };

  // Up, then end-drag or (when allowed and released over the pressed node) click.
  void EndGesture(Gesture& gesture, bool allowClick);
  static bool PressedNodeGone(const Gesture& gesture);
  static void ReleaseButton(const Gesture& gesture);

  Scene& scene_;
  float dragThreshold_ = kDefaultDragThreshold;
  std::map<int, Gesture> gestures_;
};

}  // namespace engine
