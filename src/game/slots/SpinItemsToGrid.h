// Puts the storage items of a spin on the merge grid: for each reel i, in order, whose symbol is a
// storage item, a new record at the symbol's level of its family's type is added with tray number
// i. Signs are skipped. The grid drops items that find no free cell.
#pragma once

#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"

namespace game {

class ISlotStorageItem;

// The record a reel's storage item lands with (other fields at their defaults).
StorageItemSave SlotStorageItemSave(const ISlotStorageItem& item);

// Returns how many storage items were handed to the grid.
int AddSpinItemsToGrid(const ISlotResult& result, IStorageManager& storageManager);

}  // namespace game
