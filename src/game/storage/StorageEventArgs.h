// The argument records of the storage events: the item states' own events and the grid's.
#pragma once

#include <string>
#include <utility>

#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

// IStorageItemState::OnStateUpdate: a change of the item was saved.
struct OnStateUpdateArgs final : EventArgs {
  explicit OnStateUpdateArgs(std::string itemId_) : itemId(std::move(itemId_)) {}
  const std::string itemId;  // the current level's Id
};

// IStorageItemState::OnItemLevelUp: the item reached a new level entry (merge or chest swap).
struct OnItemLevelUpArgs final : EventArgs {
  OnItemLevelUpArgs(std::string itemId_, std::string levelSprite_, int gridPosition_)
      : itemId(std::move(itemId_)), levelSprite(std::move(levelSprite_)), gridPosition(gridPosition_) {}
  const std::string itemId;       // the new level's Id
  const std::string levelSprite;  // the new level's sprite
  const int gridPosition;
};

// IStorageManager::OnItemAddedFromSlot.
struct OnNewItemArgs final : EventArgs {
  OnNewItemArgs(StorageItemStatePtr itemState, int storagePosition, int trayNumber)
      : ItemState(std::move(itemState)), StoragePosition(storagePosition), TrayNumber(trayNumber) {}
  const StorageItemStatePtr ItemState;
  const int StoragePosition;  // cell index
  const int TrayNumber;       // reel index 0–2
};

// IStorageManager::OnItemRemoved.
struct OnItemRemovedEventArgs final : EventArgs {
  explicit OnItemRemovedEventArgs(StorageItemStatePtr itemState) : ItemState(std::move(itemState)) {}
  const StorageItemStatePtr ItemState;
};

// IStorageManager::OnNewItemUnlocked: a level was reached for the first time by a level-up.
struct OnNewItemUnlockedEventArgs final : EventArgs {
  OnNewItemUnlockedEventArgs(std::string itemId_, std::string itemSprite_, int gridPosition_)
      : itemId(std::move(itemId_)), itemSprite(std::move(itemSprite_)), gridPosition(gridPosition_) {}
  const std::string itemId;
  const std::string itemSprite;
  const int gridPosition;
};

}  // namespace game
