// A stand-in storage item for chest opening: a family of one level whose chest id a test chooses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/save/GameSave.h"
#include "game/storage/IStorageItemState.h"

namespace game::testing {

// Answers the storage item interface from fixed values, so a test can open a chest without a real
// item behind it. The constructor fills one level record with the given chest id, and both the
// current level and the level list lead back to that record. A move is written to the save record
// alone, and levelling up is refused.
class FakeItemState final : public IStorageItemState {
 public:
  FakeItemState(StorageItemType type, std::string remoteDataChestId) : type_(type) {
    level_._id = "item_1";
    level_._remoteDataChestId = std::move(remoteDataChestId);
    // The list points into this same object, so the pointer holds only while the object stays
    // where it was built.
    levels_.push_back(&level_);
  }
  static std::shared_ptr<FakeItemState> Chest(const std::string& chestId) {
    return std::make_shared<FakeItemState>(StorageItemType::BasicChest, chestId);
  }

  // Both event accessors hand out the same event, and nothing in this class raises it.
  Event& OnStateUpdate() override { return unused_; }
  Event& OnItemLevelUp() override { return unused_; }
  StorageItemType Type() const override { return type_; }
  bool IsChest() const override { return type_ != StorageItemType::Coins; }
  const IStorageItemLevelData* CurrentLevelData() const override { return &level_; }
  StorageItemSave& GetSave() override { return save_; }
  const StorageItemSave& GetSave() const override { return save_; }
  int CurrentLevel() const override { return 1; }
  const std::vector<const IStorageItemLevelData*>& Levels() const override { return levels_; }
  bool IsLastLevel() const override { return true; }
  const std::string& FamilyName() const override { return family_; }
  bool TryLevelUp() override { return false; }
  void MoveItem(int gridPosition) override { save_.gridPosition = gridPosition; }

 private:
  StorageItemType type_;
  StorageItemLevelDataSo level_;
  std::vector<const IStorageItemLevelData*> levels_;
  StorageItemSave save_;
  std::string family_ = "test chests";
  Event unused_;
};

}  // namespace game::testing
