/*
 * Sets an item's height from its distance to the snapped position, the same on either side.
 */
#include "game/ui/UpDownMoveEffect.h"

#include <cmath>

#include "engine/scene/RectTransform.h"

namespace game {

void UpDownMoveEffect::OnItemUpdated(engine::RectTransform& transform, float displacement) const {
  // With the default heights, a displacement of 0 gives 200, 0.25 or -0.25 gives 150, and 1 gives
  // 0.
  const float y = unselectedItemPosition + (1.0f - std::fabs(displacement)) * (selectedItemPosition - unselectedItemPosition);
  transform.SetLocalPosition({transform.LocalPosition().x, y});
}

}  // namespace game
