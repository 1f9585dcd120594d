// Enumerations of the storage grid, stored in the save file as their integer values; the values
// are fixed because earlier saves hold them.
#pragma once

namespace game {

enum class StorageItemType : int {
  BasicChest = 0,
  PictureChest = 1,
  Coins = 2,
};

enum class StorageGridCellLockLevel : int {
  locked = 0,     // under both cloud layers: no tap, drag or merge
  needMerge = 1,  // item visible but fixed; opens when an equal item is merged into it
  unlocked = 2,   // open: the item can be tapped, dragged, merged and cashed in
};

}  // namespace game
