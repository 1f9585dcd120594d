// A vertical scroll view. Put it on the viewport node: it clips to the viewport (it adds a
// RectMask) and makes a "Content" child, anchored to the viewport's top and as wide, whose
// height is the scrolled extent. Children of Content are laid out by the caller (anchored to the
// top, y going down) or stacked with StackChildren.
//
//   Node* viewport = panel->AddChild("List");
//   viewport->Transform().sizeDelta = {900, 1200};
//   viewport->AddComponent<Image>()->color = Color::Clear();   // takes drags on empty space
//   auto* list = viewport->AddComponent<ScrollList>();
//   for (...) MakeRow(list->Content());
//   list->StackChildren(24.0f);
//
// The player drags the content (a press moving past the router's drag threshold; a shorter tap
// still clicks the buttons inside), flings it (it coasts on, slowing by decelerationRate each
// second), pulls it past an end (it follows by a rubber band and springs back when let go) and
// turns the mouse wheel (wheelStep canvas pixels a step). Offset() is how far the content is
// scrolled: 0 with its top at the viewport's top, MaxOffset() at the bottom.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/ScrollPhysics.h"

namespace engine {

class Node;

class ScrollList : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  // Fraction of the fling speed kept per second.
  float decelerationRate = 0.135f;
  // Seconds the content takes to spring back from past an end (and to glide in ScrollTo).
  float elasticity = 0.12f;
  float wheelStep = 120.0f;
  bool inertia = true;

  Node* Content() const { return content_; }
  float Offset() const { return offset_; }
  float MaxOffset() const;
  float Velocity() const { return velocity_; }
  bool IsDragging() const { return drag_.IsDragging(); }
  // Scrolls to `offset` (clamped to 0..MaxOffset), gliding there when `animate`.
  void ScrollTo(float offset, bool animate);
  // Stacks the active children of Content from its top, `spacing` apart and `padding` from its
  // ends, centred across, and sets Content's height to fit them.
  void StackChildren(float spacing, float padding = 0.0f);

  void Awake() override;
  void Update(const FrameInfo& frame) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

 private:
  // One frame of coasting, springing back or gliding (Update asks for more while it moves).
  void Move(const FrameInfo& frame);
  float ViewHeight() const;
  // The offset shown for a raw drag offset: past an end only a rubber band of the pull.
  float WithRubberBand(float raw) const;
  void SetOffset(float offset);

  Node* content_ = nullptr;
  float offset_ = 0.0f;
  float velocity_ = 0.0f;  // canvas pixels per second, + scrolls down the list
  bool gliding_ = false;
  float glideTarget_ = 0.0f;
  scroll::DragMotion drag_;
};

}  // namespace engine
