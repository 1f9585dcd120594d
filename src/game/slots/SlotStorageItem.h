// A storage item on a reel. Its image is the one of the family's first level entry at `Level`
// (empty when the family has no such level); the image cannot be set.
#pragma once

#include <string>

#include "game/slots/ISlotItem.h"

namespace game {

class SlotStorageItem final : public ASlotItem, public ISlotStorageItem {
 public:
  SlotStorageItem(const IStorageItemData* storageItemData, int level);

  const std::string& Sprite() const override { return sprite_; }
  bool IsSign() const override { return false; }
  const IStorageItemData* StorageItemData() const override { return storageItemData_; }
  int Level() const override { return level_; }

 protected:
  void SetSprite(std::string) override {}

 private:
  const IStorageItemData* storageItemData_;
  int level_;
  std::string sprite_;
};

}  // namespace game
