// A coins item on the grid; its worth comes from the coins document at each call.
#pragma once

#include "game/storage/AStorageItemState.h"

namespace game {

class CoinsStorageItemState final : public AStorageItemState, public ICoinsStorageItemState {
 public:
  CoinsStorageItemState(const IStorageItemData* data, std::shared_ptr<StorageItemSave> save,
                        ISaveManager* saveManager);

  // Read from the registry's remote-configuration manager; 0 without one.
  int CoinsValue() const override;
};

}  // namespace game
