#include "game/tutorial/AUiBasicTutorialStep.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace game {

void AUiBasicTutorialStep::TurnOnStep() {
  PlaceOnTargets();
  GetNode()->SetActive(true);
}

void AUiBasicTutorialStep::TurnOffStep() { GetNode()->SetActive(false); }

void AUiBasicTutorialStep::PlacePoint(engine::Node* point, const TutorialTarget& target) const {
  if (!point || !target) return;
  if (const std::optional<engine::Rect> rect = target()) {
    point->Transform().SetWorldPosition(rect->Center());
    return;
  }
  // The game window may still be opening when a step shows; the overlay places the point again
  // once the target is there.
  if (reportMissing_)
    engine::Log::Info(std::string(kTag) + GetNode()->Name() + ": its target is not on screen yet");
}

engine::Vec2 AUiBasicTutorialStep::PointOf(const engine::Node* point) {
  return point ? point->Transform().WorldPosition() : engine::Vec2{};
}

}  // namespace game
