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
// end-drag on release, and no click). A gesture the router ends itself (CancelAll, a press
// again without a release) reaches its handlers marked `cancelled`. Handlers under a non-interactable canvas group get no
// events (their nodes still block hits). A destroyed pressed node cancels the gesture quietly.
// A RectMask hides the part of its subtree outside its rectangle from hits.
//
// Hover. A pointer that moves while not pressed (the mouse; a finger never does) hovers: the
// nodes from the hit node up get PointerEnter/PointerExit as it moves, and the Button that would
// take a click there is shown hovered (Button::SetHovered). The hover follows that pointer
// through its presses, is re-tested every frame (a popup opening under a still mouse takes it
// over), and ends with a move to a non-finite position (the pointer left the window) or
// CancelAll. Scroll(pos, delta) sends the mouse wheel to the nearest IScrollHandler up from the
// node under `pos`.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Math.h"

namespace engine {

class Button;
class Node;
class Scene;
class Scheduler;

// The node a pointer at canvasPos would hit (the same test the router uses), nullptr for none.
Node* HitTestScene(const Scene& scene, Vec2 canvasPos);
// Whether a press at the centre of `node` would land on it or inside it: nothing covers it and
// it takes hits. Keyboard shortcuts use it so a key never reaches a control the mouse cannot.
bool PointerReaches(const Scene& scene, const Node& node);

class InputRouter {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  explicit InputRouter(Scene& scene);
  ~InputRouter();
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  void PointerDown(int id, Vec2 canvasPos);
  // With the pointer up: a hover move.
  void PointerMove(int id, Vec2 canvasPos);
  void PointerUp(int id, Vec2 canvasPos);
  // Wheel steps at a canvas position (+y: away from the player, the content moves down).
  void Scroll(Vec2 canvasPos, Vec2 delta);
  // Ends every gesture as cancelled, e.g. when the window loses focus: up and end-drag are still
  // sent, marked `cancelled` so that handlers undo the gesture (a dragged item goes back, a held
  // button does not fire), and there is no click. Ends every hover too.
  void CancelAll();
  // Re-tests every hovering pointer at its last position (the router does this each frame).
  void RefreshHover();

  Node* HitTest(Vec2 canvasPos) const;
  void SetDragThreshold(float canvasPixels);
  float DragThreshold() const { return dragThreshold_; }
  bool IsPointerDown(int id) const;
  bool IsDragging(int id) const;
  // The topmost raycast target under a hovering pointer; nullptr when it hovers nothing or is
  // not hovering.
  Node* HoveredNode(int id) const;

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

  // Up, then end-drag or (unless cancelled, and when released over the pressed node) click.
  void EndGesture(Gesture& gesture, bool cancelled);
  static bool PressedNodeGone(const Gesture& gesture);
  static void ReleaseButton(const Gesture& gesture);

  struct Hover {
    Vec2 position;
    std::weak_ptr<Node> hit;
    std::vector<std::weak_ptr<Node>> entered;  // the hit node up to the root
    std::weak_ptr<Node> button;                // node of the Button shown hovered
  };

  // Moves a pointer's hover to `canvasPos` (creating it when `create`), sending exits and
  // enters; a non-finite position ends it.
  void UpdateHover(int id, Vec2 canvasPos, bool create);

  Scene& scene_;
  Scheduler& scheduler_;  // outlives the scene, so also this router
  float dragThreshold_ = kDefaultDragThreshold;
  std::map<int, Gesture> gestures_;
  std::map<int, Hover> hovers_;
  int tickerId_ = 0;
};

}  // namespace engine
