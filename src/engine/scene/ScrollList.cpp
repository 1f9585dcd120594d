/*
 * Scrolls a content node by writing one offset into its vertical position. Pointer and wheel
 * handlers set the offset, the velocity or a glide target, and Update then advances the motion
 * each frame. Move picks a single mode in order of priority: drag, glide, spring back from past an
 * end, coast. SetOffset is where the offset and the content's position are kept equal.
 */
#include "engine/scene/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Decay by a fraction never quite reaches zero, so slower coasting is cut off to let the frame
// requests stop.
constexpr float kStopSpeed = 1.0f;  // canvas pixels per second
constexpr float kLandDistance = 0.05f;
}  // namespace

void ScrollList::Awake() {
  if (!GetNode()->GetComponent<RectMask>()) GetNode()->AddComponent<RectMask>();
  content_ = GetNode()->AddChild("Content");
  RectTransform& rect = content_->Transform();
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // With the pivot on the top edge, content grows downward and a positive y lifts it, showing
  // lower rows.
  rect.pivot = {0.5f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  rect.anchoredPosition = {0.0f, 0.0f};
}

float ScrollList::ViewHeight() const { return Transform().Size().y; }

float ScrollList::MaxOffset() const {
  if (!content_) return 0.0f;
  // Content 1500 high in a view of 1200 gives 300; content shorter than the view gives 0.
  return std::max(0.0f, content_->Transform().Size().y - ViewHeight());
}

float ScrollList::WithRubberBand(float raw) const {
  const float max = MaxOffset();
  if (raw < 0.0f) return scroll::RubberBand(raw, ViewHeight());
  // Only the excess is damped: with max 300 and raw 350, the band applies to 50.
  if (raw > max) return max + scroll::RubberBand(raw - max, ViewHeight());
  return raw;
}

void ScrollList::SetOffset(float offset) {
  offset_ = std::isfinite(offset) ? offset : 0.0f;
  if (content_) content_->Transform().anchoredPosition.y = offset_;
}

void ScrollList::ScrollTo(float offset, bool animate) {
  // NaN is replaced first, since clamp would pass it through.
  const float target = std::clamp(std::isfinite(offset) ? offset : 0.0f, 0.0f, MaxOffset());
  velocity_ = 0.0f;
  if (animate) {
    gliding_ = true;
    glideTarget_ = target;
    return;
  }
  gliding_ = false;
  SetOffset(target);
}

// Heights 100 and 80 with spacing 24 and padding 10 put the children at y -10 and -134, and make
// the content 224 high.
void ScrollList::StackChildren(float spacing, float padding) {
  if (!content_) return;
  float y = padding;
  bool first = true;
  for (Node* child : content_->Children()) {
    if (!child->ActiveSelf()) continue;
    if (!first) y += spacing;
    first = false;
    RectTransform& rect = child->Transform();
    const float height = rect.Size().y;
    rect.anchorMin = {0.5f, 1.0f};
    rect.anchorMax = {0.5f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -y};
    y += height;
  }
  content_->Transform().sizeDelta.y = y + padding;
  // Shorter content may leave the old offset past the new end.
  SetOffset(std::clamp(offset_, 0.0f, MaxOffset()));
}

void ScrollList::Update(const FrameInfo& frame) {
  Move(frame);
  if (drag_.IsDragging() || gliding_ || velocity_ != 0.0f || offset_ < 0.0f || offset_ > MaxOffset()) {
    RequestFrame();
  }
}

void ScrollList::Move(const FrameInfo& frame) {
  const float dt = static_cast<float>(frame.DeltaSeconds());
  if (drag_.IsDragging()) {
    // Sampled every frame, even with the pointer still, so a pause before letting go lowers the
    // release velocity.
    drag_.Sample(frame.nowMicros, offset_);
    return;
  }
  const float max = MaxOffset();
  if (gliding_) {
    SetOffset(scroll::SpringTo(offset_, glideTarget_, velocity_, elasticity, dt, kLandDistance));
    // Exact equality works because SpringTo lands on the target itself once within kLandDistance.
    if (offset_ == glideTarget_) gliding_ = false;
    return;
  }
  if (offset_ < 0.0f || offset_ > max) {
    const float end = offset_ < 0.0f ? 0.0f : max;
    // The spring takes over velocity_, so a fling that coasts past an end carries on smoothly
    // before turning back.
    SetOffset(scroll::SpringTo(offset_, end, velocity_, elasticity, dt, kLandDistance));
    return;
  }
  if (velocity_ == 0.0f) return;
  SetOffset(offset_ + velocity_ * dt);
  velocity_ = scroll::Decelerate(velocity_, decelerationRate, dt);
  if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0.0f;
}

void ScrollList::OnPointerDown(PointerEventData& /*event*/) {
  // A press holds a coasting list where it is.
  velocity_ = 0.0f;
  gliding_ = false;
}

void ScrollList::OnBeginDrag(PointerEventData& /*event*/) {
  gliding_ = false;
  velocity_ = 0.0f;
  drag_.Begin(offset_);
}

void ScrollList::OnDrag(PointerEventData& event) {
  if (!drag_.IsDragging()) return;
  // Content follows the pointer from where it was pressed; moving up scrolls down the list.
  SetOffset(WithRubberBand(drag_.Start() + (event.position.y - event.pressPosition.y)));
}

void ScrollList::OnEndDrag(PointerEventData& /*event*/) {
  if (!drag_.IsDragging()) return;
  const float velocity = drag_.End(GetScene()->GetScheduler().NowMicros(), offset_);
  velocity_ = inertia ? velocity : 0.0f;
}

void ScrollList::OnScroll(PointerEventData& event) {
  gliding_ = false;
  velocity_ = 0.0f;
  // Wheel steps stop at the ends without a rubber band: from offset 100, a delta of +1 at 120 per
  // step gives -20, clamped to 0.
  SetOffset(std::clamp(offset_ - event.scrollDelta.y * wheelStep, 0.0f, MaxOffset()));
}

}  // namespace engine
