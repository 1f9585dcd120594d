// Document "slot_items": the weights of the signs a sign reel shows and the storage items a
// storage-item reel can show.
#pragma once

#include <optional>
#include <string>

#include "game/config/OrderedMap.h"
#include "game/config/RemoteDocumentReader.h"

namespace game {

class SlotStorageItemRemoteData {
 public:
  // The item family's id in the design-time data ("coin", "basic_chest", …).
  const std::string& StorageItemId() const { return _storageItemId; }
  int Level() const { return _level; }
  int Weight() const { return _weight; }

 private:
  friend class SlotItemRandomRemoteData;
  std::string _storageItemId;
  int _level = 0;
  int _weight = 0;
};

// The view the slot machine's draw needs.
class ISlotItemsRandomData {
 public:
  virtual ~ISlotItemsRandomData() = default;
  virtual const OrderedMap<std::string, SlotStorageItemRemoteData>& SlotStorageItems() const = 0;
  virtual int PictureSignWeight() const = 0;
  virtual int NoPictureSignWeight() const = 0;
};

class SlotItemRandomRemoteData final : public ISlotItemsRandomData {
 public:
  int PictureSignWeight() const override { return _pictureSignWeight; }
  int NoPictureSignWeight() const override { return _noPictureSignWeight; }
  // Identifier → item, in document order.
  const OrderedMap<std::string, SlotStorageItemRemoteData>& SlotStorageItems() const override {
    return _slotStorageItems;
  }

  static std::optional<SlotItemRandomRemoteData> Parse(const RemoteJson& document, std::string& error);

 private:
  int _pictureSignWeight = 0;
  int _noPictureSignWeight = 0;
  OrderedMap<std::string, SlotStorageItemRemoteData> _slotStorageItems;
};

}  // namespace game
