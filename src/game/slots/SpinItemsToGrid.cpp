/*
 * Turns the storage symbols of a spin into save records and offers them to the grid.
 */
#include "game/slots/SpinItemsToGrid.h"

#include "game/core/DataRecords.h"
#include "game/slots/ISlotItem.h"
#include "game/slots/ISlotResult.h"

namespace game {

StorageItemSave SlotStorageItemSave(const ISlotStorageItem& item) {
  StorageItemSave save;
  save.level = item.Level();
  // Without a family the type keeps its default.
  if (item.StorageItemData()) save.type = item.StorageItemData()->GetType();
  return save;
}

int AddSpinItemsToGrid(const ISlotResult& result, IStorageManager& storageManager) {
  int handed = 0;
  const auto& symbols = result.Result();
  for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
    const auto* item = dynamic_cast<const ISlotStorageItem*>(symbols[reel].get());
    if (!item) continue;
    // The tray number is the reel's index, not a running count: sign, item, item gives trays 1 and
    // 2.
    storageManager.TryAddNewItemToStorage(item->StorageItemData(), SlotStorageItemSave(*item),
                                          static_cast<int>(reel));
    // Counts items offered, whether or not the grid placed them.
    ++handed;
  }
  return handed;
}

}  // namespace game
