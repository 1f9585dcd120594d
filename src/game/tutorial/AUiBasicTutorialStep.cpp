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
  engine::Log::Warning(std::string(kTag) + GetNode()->Name() + ": its target is not on screen; the hand points where it pointed last");
}

engine::Vec2 AUiBasicTutorialStep::PointOf(const engine::Node* point) {
  return point ? point->Transform().WorldPosition() : engine::Vec2{};
}

}  // namespace game
