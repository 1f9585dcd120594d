// The cloud cover of one locked grid cell (a scene component), in two layers: a locked cell shows
// both, a cell waiting for a merge (needMerge) only the second. Unlocking a level plays its
// designed reveal, which blows that layer away.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/StorageEnums.h"
#include "game/ui/AnimationSequence.h"

namespace engine {
class Node;
}

namespace game {

class Cloud final : public engine::Component {
 public:
  Cloud(AnimationSequence firstLevelRevealAnim, AnimationSequence secondLevelRevealAnim,
        engine::Node* firstLevelGraphic);

  // needMerge hides the first layer; other levels change nothing.
  void SetLevel(StorageGridCellLockLevel lockLevel);
  // locked → needMerge: the first layer goes.
  void UnlockFirstLevel();
  // needMerge → unlocked: the second layer goes.
  void UnlockSecondLevel();

  engine::Node* FirstLevelGraphic() const { return _firstLevelGraphic; }
  bool IsRevealing() const { return _firstLevelRevealAnim.IsPlaying() || _secondLevelRevealAnim.IsPlaying(); }

 private:
  AnimationSequence _firstLevelRevealAnim;
  AnimationSequence _secondLevelRevealAnim;
  engine::Node* _firstLevelGraphic;
};

}  // namespace game
