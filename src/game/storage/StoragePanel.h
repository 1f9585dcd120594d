// The storage tab: the slot panel above the 5 x 5 merge grid, the dragged item and the merge
// suggestions. The window builds it with BuildStoragePanel (StoragePanelView.h), calls Init once,
// Load with its open-chest action, then Show whenever the tab comes up.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

class IStorageItemState;

class StoragePanel : public engine::Component {
 public:
  // What a double tap on a chest does (the window opens the puzzle tab on it).
  using OpenChestAction = std::function<void(const IStorageItemState&)>;

  // Reads the managers from the registry and builds the grid cells.
  virtual void Init();
  // Places the saved items on the grid and keeps the open-chest action.
  virtual void Load(OpenChestAction openChestAction);
  // Brings the tab up to date with the model (items, clouds, coins) each time it is shown.
  virtual void Show();
};

}  // namespace game
