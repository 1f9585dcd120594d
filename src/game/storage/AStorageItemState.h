// The common base of the item states: the family data, the current level and the item's save
// record. Every change writes the record, saves the game and raises OnStateUpdate; a rise to a new
// level entry also raises OnItemLevelUp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/save/GameSave.h"
#include "game/storage/IStorageItemState.h"

namespace game {

class AStorageItemState : public IStorageItemState {
 public:
  // The level is the record's, or 1 for a stored 0 (the record keeps its 0 until the next change).
  AStorageItemState(const IStorageItemData* data, std::shared_ptr<StorageItemSave> save,
                    ISaveManager* saveManager);

  Event& OnStateUpdate() final { return onStateUpdate_; }
  Event& OnItemLevelUp() final { return onItemLevelUp_; }
  StorageItemType Type() const final { return _data->GetType(); }
  bool IsChest() const final;
  const IStorageItemLevelData* CurrentLevelData() const final;
  StorageItemSave& GetSave() final { return *_save; }
  const StorageItemSave& GetSave() const final { return *_save; }
  int CurrentLevel() const final { return _currentLevel; }
  const std::vector<const IStorageItemLevelData*>& Levels() const final { return _data->Levels(); }
  bool IsLastLevel() const final;
  const std::string& FamilyName() const final { return _data->FamilyName(); }
  bool TryLevelUp() final;
  void MoveItem(int gridPosition) final { _save->gridPosition = gridPosition; }

  int GridPosition() const { return _save->gridPosition; }
  const IStorageItemData* Data() const { return _data; }

 protected:
  // Writes the type and level into the record.
  virtual void UpdateSave();
  // Saves the game, then raises OnStateUpdate.
  void StateUpdate();
  // Raises OnItemLevelUp with the current level's id, sprite and the grid position.
  void LevelAnnouncement();
  const void* Sender() const { return static_cast<const IStorageItemState*>(this); }

  int _currentLevel = 1;
  const IStorageItemData* _data = nullptr;
  std::shared_ptr<StorageItemSave> _save;
  ISaveManager* _saveManager = nullptr;

 private:
  void SetCurrentLevel(int level);
  std::string CurrentLevelId() const;

  Event onStateUpdate_;
  Event onItemLevelUp_;
};

}  // namespace game
