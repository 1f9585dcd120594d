/*
 * Holds two prepared reveal animations and plays the one for the level being unlocked; SetLevel
 * instead sets the starting look without animation.
 */
#include "game/ui/Cloud.h"

#include <utility>

#include "engine/scene/Node.h"

namespace game {

Cloud::Cloud(AnimationSequence firstLevelRevealAnim, AnimationSequence secondLevelRevealAnim,
             engine::Node* firstLevelGraphic)
    : _firstLevelRevealAnim(std::move(firstLevelRevealAnim)),
      _secondLevelRevealAnim(std::move(secondLevelRevealAnim)),
      _firstLevelGraphic(firstLevelGraphic) {}

void Cloud::SetLevel(StorageGridCellLockLevel lockLevel) {
  // This only ever hides the layer, so a later call with another level does not bring it back.
  if (lockLevel == StorageGridCellLockLevel::needMerge && _firstLevelGraphic) _firstLevelGraphic->SetActive(false);
}

void Cloud::UnlockFirstLevel() { _firstLevelRevealAnim.Play(); }

void Cloud::UnlockSecondLevel() { _secondLevelRevealAnim.Play(); }

}  // namespace game
