/*
 * Cuts holes in a dimming shade over the rectangles its targets report, and places a ring on each
 * hole. Refresh rebuilds the layout on enable and again in LateUpdate while the step has targets.
 * Targets are asked anew each time, so one that moves, appears or vanishes is picked up on the
 * next pass.
 */
#include "game/tutorial/TutorialSpotlight.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Shade.h"

namespace game {

void TutorialSpotlight::OnEnable() {
  // Lets the missing-target message be logged once per enabling instead of every frame.
  missingReported_ = false;
  Refresh();
}

void TutorialSpotlight::LateUpdate(const engine::FrameInfo&) {
  if (!holes_.empty()) Refresh();
}

void TutorialSpotlight::Refresh() {
  engine::Shade* shade = view_.shade;
  std::vector<engine::ShadeHole> cut;
  std::vector<float> radii;
  openHoles_.clear();
  for (const Hole& hole : holes_) {
    const std::optional<engine::Rect> found = hole.target ? hole.target() : std::nullopt;
    if (!found) continue;
    const float pad = hole.padding;
    // A 100 by 60 target with padding 10 gives a 120 by 80 hole; with kRound its radius is 80 / 2
    // = 40.
    const engine::Rect rect{found->x - pad, found->y - pad, found->width + 2.0f * pad, found->height + 2.0f * pad};
    const float radius = hole.cornerRadius == kRound ? std::min(rect.width, rect.height) * 0.5f : hole.cornerRadius;
    openHoles_.push_back(rect);
    radii.push_back(radius);
    if (shade) {
      const engine::RectTransform& space = shade->Transform();
      // Whichever way the local axes run, min and abs below keep the origin at the low corner and
      // the size positive.
      const engine::Vec2 a = space.CanvasToLocal(rect.Min());
      const engine::Vec2 b = space.CanvasToLocal(rect.Max());
      cut.push_back({{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, radius});
    }
  }
  if (!holes_.empty() && openHoles_.empty() && !missingReported_) {
    missingReported_ = true;
    engine::Log::Info(std::string(kTag) + (GetNode()->Parent() ? GetNode()->Parent()->Name() : GetNode()->Name()) +
                      ": its target is not on screen yet; input is left open until it is");
  }
  if (shade) {
    if (shade->holes != cut) shade->holes = std::move(cut);
    // With targets but none on screen, nothing may be stuck behind the shade.
    shade->raycastTarget = holes_.empty() || !openHoles_.empty();
  }
  while (view_.addRing && rings_.size() < openHoles_.size()) rings_.push_back(view_.addRing());
  // Rings are reused by index; those beyond the current hole count are hidden, not removed.
  for (std::size_t i = 0; i < rings_.size(); ++i) {
    engine::Image* ring = rings_[i];
    const bool shown = i < openHoles_.size();
    ring->GetNode()->SetActive(shown);
    if (!shown) continue;
    ring->cornerRadius = radii[i];
    ring->Transform().sizeDelta = openHoles_[i].Size();
    ring->Transform().SetWorldPosition(openHoles_[i].Center());
  }
}

}  // namespace game
