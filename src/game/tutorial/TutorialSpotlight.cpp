/*
 * Computes a padded hole around the targets and fits four panes to it, repeating this every late
 * update while the step has targets. The panes above and below span the canvas width, while the
 * left and right ones are only as tall as the hole, so the shading does not overlap.
 */
#include "game/tutorial/TutorialSpotlight.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scripting/SceneQuery.h"

namespace game {

// Resetting the flag allows one missing-target message per showing instead of one per frame.
void TutorialSpotlight::OnEnable() {
  missingReported_ = false;
  Refresh();
}

void TutorialSpotlight::LateUpdate(const engine::FrameInfo&) {
  if (!targets_.empty()) Refresh();
}

void TutorialSpotlight::Refresh() {
  const engine::Vec2 canvas = engine::CanvasSizeOf(*GetNode());
  hole_.reset();
  if (!targets_.empty()) {
    hole_ = tutorial_targets::UnionOf(targets_);
    if (!hole_ && !missingReported_) {
      missingReported_ = true;
      engine::Log::Info(std::string(kTag) + (GetNode()->Parent() ? GetNode()->Parent()->Name() : GetNode()->Name()) +
                        ": its target is not on screen yet; input is left open until it is");
    }
  }
  if (view_.ring) view_.ring->SetActive(hole_.has_value());
  if (!hole_) {
    // One pane over everything; it takes the taps only when the step wants no target.
    Cover(0, {0.0f, 0.0f}, canvas, targets_.empty());
    for (std::size_t pane = 1; pane < view_.panes.size(); ++pane) Cover(pane, {}, {}, false);
    return;
  }
  const float pad = view_.padding;
  const engine::Vec2 lo{hole_->x - pad, hole_->y - pad};
  const engine::Vec2 hi{hole_->Max().x + pad, hole_->Max().y + pad};
  // From here the hole includes the padding. A target at (100, 200) sized 50 by 40 with padding 10
  // gives a hole at (90, 190) sized 70 by 60.
  hole_ = engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  Cover(0, {0.0f, hi.y}, {canvas.x, std::max(hi.y, canvas.y)}, true);
  Cover(1, {0.0f, std::min(lo.y, 0.0f)}, {canvas.x, lo.y}, true);
  Cover(2, {std::min(lo.x, 0.0f), lo.y}, {lo.x, hi.y}, true);
  Cover(3, {hi.x, lo.y}, {std::max(hi.x, canvas.x), hi.y}, true);
  if (view_.ring) {
    view_.ring->Transform().sizeDelta = hole_->Size();
    view_.ring->Transform().SetWorldPosition(hole_->Center());
  }
}

// A negative extent is clamped to zero and the pane is switched off, as happens when the hole
// reaches past that canvas edge.
void TutorialSpotlight::Cover(std::size_t pane, engine::Vec2 min, engine::Vec2 max, bool catchesTaps) {
  engine::Image* image = view_.panes[pane];
  if (!image) return;
  const engine::Vec2 size{std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
  image->GetNode()->SetActive(size.x > 0.0f && size.y > 0.0f);
  image->raycastTarget = catchesTaps;
  engine::RectTransform& transform = image->GetNode()->Transform();
  transform.sizeDelta = size;
  transform.SetWorldPosition({min.x + size.x * 0.5f, min.y + size.y * 0.5f});
}

}  // namespace game
