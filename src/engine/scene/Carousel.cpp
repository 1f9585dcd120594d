/*
 * Keeps the row as a single number, position_, measured in items, and derives what is visible from
 * it. Pointer handlers and setters change position_, velocity_ or the snap target; Update samples
 * a drag or moves a coast or spring, and Layout turns the position into pooled views. Views pass
 * between shown_ and idle_, both holding weak pointers, so a node destroyed elsewhere is dropped
 * when met. No view appears until Awake has made the content node and Setup has supplied a factory
 * and a binder.
 */
#include "engine/scene/Carousel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Handed to SpringTo as its landing distance; at the default spacing of 320 it is 0.32 canvas
// pixels.
constexpr float kLandDistance = 0.001f;  // items
}  // namespace

void Carousel::Awake() {
  if (!GetNode()->GetComponent<RectMask>()) GetNode()->AddComponent<RectMask>();
  content_ = GetNode()->AddChild("Content");
  content_->Transform().Stretch();
}

void Carousel::Setup(Factory make, Binder bind, Binder release) {
  // Runs before the callbacks are replaced, so the old release_ hears about the views the old
  // bind_ filled.
  ReleaseAll();
  make_ = std::move(make);
  bind_ = std::move(bind);
  release_ = std::move(release);
  Layout();
}

void Carousel::SetCount(int count) {
  count_ = std::max(0, count);
  ReleaseAll();
  position_ = std::clamp(position_, 0.0f, LastIndex());
  // A spring under way must not aim at an item that no longer exists.
  if (snapping_) snapTarget_ = std::clamp(snapTarget_, 0, std::max(0, count_ - 1));
  Layout();
}

void Carousel::RemoveAt(int index) {
  if (index < 0 || index >= count_) {
    Log::Warning("[Carousel] No item " + std::to_string(index) + " to remove");
    return;
  }
  // Removing item 2 at position 5 shifts the position to 4, where the same item now sits. Removing
  // item 5 itself fails the test (5 < 4.5), so its successor slides into the centre.
  if (static_cast<float>(index) < position_ - 0.5f) position_ -= 1.0f;
  if (snapping_ && index < snapTarget_) --snapTarget_;
  SetCount(count_ - 1);
}

void Carousel::Refresh() {
  ReleaseAll();
  Layout();
}

int Carousel::SelectedIndex() const {
  if (count_ == 0) return -1;
  // The clamp matters while the rubber band holds position_ below 0 or past the last item.
  return std::clamp(static_cast<int>(std::lround(position_)), 0, count_ - 1);
}

bool Carousel::IsMoving() const { return drag_.IsDragging() || snapping_ || velocity_ != 0.0f; }

void Carousel::ScrollToIndex(int index, bool animate) {
  if (count_ == 0) return;
  index = std::clamp(index, 0, count_ - 1);
  if (animate) {
    SnapTo(index);
    return;
  }
  snapping_ = false;
  velocity_ = 0.0f;
  position_ = static_cast<float>(index);
  Layout();
}

void Carousel::SnapTo(int index) {
  snapping_ = true;
  snapTarget_ = std::clamp(index, 0, std::max(0, count_ - 1));
}

Node* Carousel::ViewOf(int index) const {
  for (const Shown& shown : shown_) {
    if (shown.index == index) return shown.view.lock().get();
  }
  return nullptr;
}

int Carousel::IndexOf(const Node* node) const {
  for (const Shown& shown : shown_) {
    auto view = shown.view.lock();
    if (view && node && node->IsInSubtreeOf(view.get())) return shown.index;
  }
  return -1;
}

void Carousel::ReleaseAll() {
  // The list is emptied before the callbacks run, so ViewOf and IndexOf find nothing during
  // release_.
  auto shown = std::move(shown_);
  shown_.clear();
  for (const Shown& entry : shown) {
    auto view = entry.view.lock();
    if (!view || view->IsDestroyed()) continue;
    if (release_) release_(view.get(), entry.index);
    view->SetActive(false);
    idle_.push_back(view);
  }
}

float Carousel::WithRubberBand(float raw) const {
  const float viewItems = Transform().Size().x / Step();
  if (raw < 0.0f) return scroll::RubberBand(raw, viewItems);
  // Only the part beyond the end is damped: with five items, a raw 4.6 gives 4 plus the band of
  // 0.6.
  if (raw > LastIndex()) return LastIndex() + scroll::RubberBand(raw - LastIndex(), viewItems);
  return raw;
}

void Carousel::Layout() {
  if (!content_) return;
  // Half the viewport in items, plus one. A 960 wide viewport with spacing 320 reaches 2.5, so
  // position 4 shows items 2 to 6. An empty carousel gets the range 0 to -1, which releases every
  // view and binds none.
  const float reach = Transform().Size().x * 0.5f / Step() + 1.0f;
  const int first = count_ == 0 ? 0 : std::max(0, static_cast<int>(std::ceil(position_ - reach)));
  const int last = count_ == 0 ? -1 : std::min(count_ - 1, static_cast<int>(std::floor(position_ + reach)));

  // Views whose item scrolled out (or whose node went away) go back to the pool.
  for (std::size_t i = 0; i < shown_.size();) {
    auto view = shown_[i].view.lock();
    const int index = shown_[i].index;
    if (view && !view->IsDestroyed() && index >= first && index <= last) {
      ++i;
      continue;
    }
    // Erasing moves the next entry into slot i, so i stays put.
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!view || view->IsDestroyed()) continue;
    if (release_) release_(view.get(), index);
    view->SetActive(false);
    idle_.push_back(view);
  }
  if (make_ && bind_) {
    for (int index = first; index <= last; ++index) {
      if (ViewOf(index)) continue;
      std::shared_ptr<Node> view;
      while (!view && !idle_.empty()) {
        view = idle_.back().lock();
        idle_.pop_back();
        if (view && view->IsDestroyed()) view.reset();
      }
      if (!view) {
        Node* made = make_(content_);
        if (!made || !made->IsInSubtreeOf(content_)) {
          // Stops filling for this pass, so a bad factory logs once per layout and not once per
          // item.
          Log::Error("[Carousel] The view factory must build its view under Content");
          break;
        }
        view = made->shared_from_this();
      }
      view->SetActive(true);
      // Recorded before bind_ runs, so ViewOf already finds the view from inside the binder.
      shown_.push_back({view, index});
      bind_(view.get(), index);
    }
  }
  for (const Shown& shown : shown_) {
    auto view = shown.view.lock();
    if (!view) continue;
    const float displacement = static_cast<float>(shown.index) - position_;
    RectTransform& rect = view->Transform();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition.x = displacement * Step();
    if (effect_) effect_(view.get(), displacement);
  }
  const int selected = SelectedIndex();
  if (selected != reportedIndex_) {
    // Stored before listeners run, so a listener that causes another Layout does not get the same
    // index reported again.
    reportedIndex_ = selected;
    onIndexChanged.Invoke(selected);
  }
}

void Carousel::Update(const FrameInfo& frame) {
  const float dt = static_cast<float>(frame.DeltaSeconds());
  if (drag_.IsDragging()) {
    // Sampled every frame, even when no drag event moved the row, and the frame request keeps the
    // samples coming.
    drag_.Sample(frame.nowMicros, position_);
    RequestFrame();
    return;
  }
  if (!snapping_ && velocity_ != 0.0f) {
    position_ += velocity_ * dt;
    velocity_ = scroll::Decelerate(velocity_, decelerationRate, dt);
    const bool pastEnd = position_ < 0.0f || position_ > LastIndex();
    if (pastEnd || std::fabs(velocity_) < snapSpeed) {
      // velocity_ is left as it is, so the spring below starts in this same frame with the
      // coasting speed.
      SnapTo(static_cast<int>(std::lround(std::clamp(position_, 0.0f, LastIndex()))));
    }
  } else if (!snapping_ && (position_ < 0.0f || position_ > LastIndex())) {
    SnapTo(SelectedIndex());
  }
  if (snapping_) {
    position_ = scroll::SpringTo(position_, static_cast<float>(snapTarget_), velocity_, snapTime, dt,
                                 kLandDistance);
    // The snap ends only on exact equality with the target.
    if (position_ == static_cast<float>(snapTarget_)) snapping_ = false;
  }
  Layout();
  if (snapping_ || velocity_ != 0.0f) RequestFrame();
}

void Carousel::OnPointerDown(PointerEventData& /*event*/) {
  // A press catches a coasting row; it settles on the item now centred.
  if (drag_.IsDragging() || snapping_ || velocity_ == 0.0f) return;
  velocity_ = 0.0f;
  SnapTo(SelectedIndex());
}

void Carousel::OnPointerClick(PointerEventData& event) {
  const int index = IndexOf(event.hitNode);
  if (index < 0) return;
  // A tap while the row moves only settles it; the selection callback needs a row at rest.
  if (index == SelectedIndex() && !IsMoving()) {
    onSelectedClicked.Invoke(index);
    return;
  }
  SnapTo(index);
}

void Carousel::OnBeginDrag(PointerEventData& /*event*/) {
  if (count_ == 0) return;
  snapping_ = false;
  velocity_ = 0.0f;
  drag_.Begin(position_);
}

void Carousel::OnDrag(PointerEventData& event) {
  if (!drag_.IsDragging()) return;
  // The row follows the pointer: moving right brings earlier items in.
  position_ = WithRubberBand(drag_.Start() - (event.position.x - event.pressPosition.x) / Step());
  Layout();
}

void Carousel::OnEndDrag(PointerEventData& /*event*/) {
  if (!drag_.IsDragging()) return;
  velocity_ = drag_.End(GetScene()->GetScheduler().NowMicros(), position_);
  // A fast release inside the range skips this and leaves velocity_ for Update to coast on.
  if (std::fabs(velocity_) < snapSpeed || position_ < 0.0f || position_ > LastIndex()) {
    SnapTo(static_cast<int>(std::lround(std::clamp(position_, 0.0f, LastIndex()))));
  }
}

void Carousel::OnScroll(PointerEventData& event) {
  if (count_ == 0) return;
  const float steps = event.scrollDelta.x - event.scrollDelta.y;
  if (steps == 0.0f) return;
  // A fraction of a notch still moves one whole item, in the direction of its sign.
  const int notches = std::fabs(steps) < 1.0f ? (steps > 0.0f ? 1 : -1) : static_cast<int>(std::lround(steps));
  // Counting from the pending target lets quick notches add up: two during one spring from item 3
  // end at 5.
  const int from = snapping_ ? snapTarget_ : SelectedIndex();
  velocity_ = 0.0f;
  SnapTo(from + notches);
}

}  // namespace engine
