// Pointer events and the interfaces components implement to receive them. The router sends each
// event to the components of the nearest node, from the hit node up, that implement the event's
// interface; IPointerHandler implements them all (each a no-op unless overridden).
#pragma once

#include "engine/scene/Math.h"

namespace engine {

class Node;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // canvas space, now
  Vec2 pressPosition;  // canvas space, where the press began
  Vec2 delta;          // since the previous event of this pointer
  Node* pressedNode = nullptr;  // the node that took the press (nullptr when it is gone)
  Node* hitNode = nullptr;      // topmost raycast target under `position` (nullptr: none)
  bool dragging = false;
  // The gesture was ended for the player rather than by them (the window lost focus, the pointer
  // pressed again without a release): its up and end-drag are to be undone, not acted on.
  bool cancelled = false;
  Vec2 scrollDelta;  // wheel steps of a scroll event: +y away from the player (up), +x right
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& /*event*/) {}
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& /*event*/) {}
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& /*event*/) {}
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& /*event*/) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& /*event*/) {}
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

// Hover: a mouse moving without a press enters and exits the nodes under it (every node from the
// hit node up to the root, outermost entered first, deepest exited first).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& /*event*/) {}
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& /*event*/) {}
};

// The mouse wheel over the node (the nearest handler from the hit node up gets it).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& /*event*/) {}
};

// Every press, click and drag event; override the ones needed.
class IPointerHandler : public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {};

}  // namespace engine
