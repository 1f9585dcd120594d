// The dimming of a tutorial step (a scene component): a shade over the whole canvas with one hole
// over each of the step's targets, each in the target's own shape (a rounded rectangle, or a
// circle), and a ring around each hole. The holes are laid out each time the step is shown, on
// the targets as they stand then, and follow them while they move. Outside the holes the shade
// takes the player's taps (the step lets only its targets be used); a step without targets is
// one full shade that takes every tap (its own continue button lies above it). When no target is
// on screen the shade is drawn over everything but lets the taps through, so that the player is
// never stuck behind it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/tutorial/TutorialTarget.h"

namespace engine {
class Image;
class Node;
class Shade;
}  // namespace engine

namespace game {

class TutorialSpotlight final : public engine::Component {
 public:
  static constexpr const char* kTag = "[TutorialUi] ";
  // A corner radius that rounds a hole by half its shorter side: a circle, or a pill.
  static constexpr float kRound = -1.0f;

  struct View {
    engine::Shade* shade = nullptr;
    // Adds the ring drawn around one hole (none: the holes are not ringed).
    std::function<engine::Image*()> addRing;
  };
  struct Hole {
    TutorialTarget target;
    float padding = 0.0f;       // added around the target on every side
    float cornerRadius = 0.0f;  // of the padded hole; kRound: half its shorter side
  };

  TutorialSpotlight(View view, std::vector<Hole> holes) : view_(std::move(view)), holes_(std::move(holes)) {}

  void OnEnable() override;
  // Follows a target that still moves (a carousel settling, a panel easing in).
  void LateUpdate(const engine::FrameInfo& frame) override;

  // Lays the holes out over the targets as they are now.
  void Refresh();
  // The canvas rectangles of the holes of the last layout, one per target found, in order.
  const std::vector<engine::Rect>& Holes() const { return openHoles_; }

 private:
  View view_;
  std::vector<Hole> holes_;
  std::vector<engine::Rect> openHoles_;
  std::vector<engine::Image*> rings_;
  bool missingReported_ = false;
};

}  // namespace game
