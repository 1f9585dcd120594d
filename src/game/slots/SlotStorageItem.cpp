/*
 * Finds the sprite once, in the constructor, so Sprite() needs no search afterwards.
 */
#include "game/slots/SlotStorageItem.h"

#include "game/core/DataRecords.h"

namespace game {

SlotStorageItem::SlotStorageItem(const IStorageItemData* storageItemData, int level)
    : storageItemData_(storageItemData), level_(level) {
  // With no family, the level is still kept.
  if (!storageItemData_) return;
  for (const IStorageItemLevelData* levelData : storageItemData_->Levels()) {
    if (levelData && levelData->Level() == level_) {
      sprite_ = levelData->Sprite();
      return;
    }
  }
}

}  // namespace game
