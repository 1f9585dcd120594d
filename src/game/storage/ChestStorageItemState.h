// A chest on the grid (basic or picture chest). A picture chest can be swapped for a basic chest
// when its picture is finished; the grid then shows the swap once.
#pragma once

#include "game/storage/AStorageItemState.h"

namespace game {

class ChestStorageItemState final : public AStorageItemState, public IChestStorageItemState {
 public:
  // The swap flag and the previous level start cleared whatever the record says.
  ChestStorageItemState(const IStorageItemData* data, std::shared_ptr<StorageItemSave> save,
                        ISaveManager* saveManager, IRemoteConfigManager* remoteConfig);

  const Chest* CurrentLevelRemoteData() const override;

  // Becomes a chest of `newData` at `level`, keeps its cell and record, flags the swap animation,
  // saves and announces the new level (whatever it is compared with the old one).
  void SwapChests(const IStorageItemData* newData, int level);
  // The grid has shown the swap: clears the flag (and the previous level) in the record and saves.
  void SwapAnimationShowed();

  bool NeedShowSwapAnimation() const { return _needShowSwapAnimation; }
  int PrevLevel() const { return _prevLevel; }
  const IStorageItemData* PrevData() const { return _prevData; }

 protected:
  void UpdateSave() override;

 private:
  const IStorageItemData* _prevData = nullptr;
  int _prevLevel = 0;
  bool _needShowSwapAnimation = false;
  IRemoteConfigManager* _remoteConfig = nullptr;
};

}  // namespace game
