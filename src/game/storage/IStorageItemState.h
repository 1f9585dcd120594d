// What an item on the merge grid is (its family and level), where it is (its save record) and what
// it is worth. Item states are identified by object identity: two items merge when their
// CurrentLevelData is the same level entry object (same family, same level).
// The events pass the state itself, as `const IStorageItemState*`, as the sender.
#pragma once

#include <string>
#include <vector>

#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"
#include "game/core/StorageEnums.h"

namespace game {

class IStorageItemLevelData;
class Chest;

class IStorageItemState {
 public:
  virtual ~IStorageItemState() = default;
  virtual Event& OnStateUpdate() = 0;  // OnStateUpdateArgs
  virtual Event& OnItemLevelUp() = 0;  // OnItemLevelUpArgs
  virtual StorageItemType Type() const = 0;
  virtual bool IsChest() const = 0;
  // The family's entry for the current level; nullptr when the family has none.
  virtual const IStorageItemLevelData* CurrentLevelData() const = 0;
  virtual StorageItemSave& GetSave() = 0;
  virtual const StorageItemSave& GetSave() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual const std::vector<const IStorageItemLevelData*>& Levels() const = 0;
  virtual bool IsLastLevel() const = 0;
  virtual const std::string& FamilyName() const = 0;
  // One level up (saves, then raises OnStateUpdate and OnItemLevelUp); false at the last level.
  virtual bool TryLevelUp() = 0;
  // Only the record's grid position follows (StorageManager::MoveItem saves).
  virtual void MoveItem(int gridPosition) = 0;
};

// Implemented by the chest states (basic and picture chests).
class IChestStorageItemState {
 public:
  virtual ~IChestStorageItemState() = default;
  // The chests document's entry for the current level's RemoteDataChestId; nullptr (and an error
  // line) when the document has no such chest.
  virtual const Chest* CurrentLevelRemoteData() const = 0;
};

// Implemented by the coins state.
class ICoinsStorageItemState {
 public:
  virtual ~ICoinsStorageItemState() = default;
  // The coins document's value for the current level's Id; 0 when it is not listed.
  virtual int CoinsValue() const = 0;
};

inline const IChestStorageItemState* AsChestState(const IStorageItemState* state) {
  return dynamic_cast<const IChestStorageItemState*>(state);
}
inline const ICoinsStorageItemState* AsCoinsState(const IStorageItemState* state) {
  return dynamic_cast<const ICoinsStorageItemState*>(state);
}

}  // namespace game
