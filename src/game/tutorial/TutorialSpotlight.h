// The dimming of a tutorial step (a scene component): four shaded panes around a hole over the
// step's targets, and a ring around the hole. The hole is laid out each time the step is shown,
// on the targets as they stand then, and follows them while they move. Outside the hole the panes take the player's taps (the step
// lets only its target be used); a step without targets is one full pane that takes every tap
// (its own continue button lies above it). When no target is on screen the panes are drawn over
// everything but let the taps through, so that the player is never stuck behind them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/tutorial/TutorialTarget.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class TutorialSpotlight final : public engine::Component {
 public:
  static constexpr const char* kTag = "[TutorialUi] ";

  struct View {
    std::array<engine::Image*, 4> panes{};  // above, below, left and right of the hole
    engine::Node* ring = nullptr;           // drawn around the hole (optional)
    float padding = 0.0f;                   // added around the targets on every side
  };

  TutorialSpotlight(View view, std::vector<TutorialTarget> targets)
      : view_(view), targets_(std::move(targets)) {}

  void OnEnable() override;
  // Follows a target that still moves (a carousel settling, a panel easing in).
  void LateUpdate(const engine::FrameInfo& frame) override;

  // Lays the panes out around the targets as they are now.
  void Refresh();
  // The hole of the last layout (none when the step has no target or none was found).
  const std::optional<engine::Rect>& Hole() const { return hole_; }

 private:
  void Cover(std::size_t pane, engine::Vec2 min, engine::Vec2 max, bool catchesTaps);

  View view_;
  std::vector<TutorialTarget> targets_;
  std::optional<engine::Rect> hole_;
  bool missingReported_ = false;
};

}  // namespace game
