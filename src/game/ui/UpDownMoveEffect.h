// An item effect of the snapping scroll list: the item nearest the snapped position rises to
// selectedItemPosition, its neighbours one step away sit at unselectedItemPosition, linearly in
// between.
#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class UpDownMoveEffect {
 public:
  float selectedItemPosition = 200.0f;
  float unselectedItemPosition = 0.0f;

  // `displacement`: the item's distance from the snapped position in item steps, as the list
  // reports it. The item keeps its x.
  void OnItemUpdated(engine::RectTransform& transform, float displacement) const;
};

}  // namespace game
