// Document "storage_chest_transfer": which basic chest level replaces each picture chest level
// when a finished picture's chests are turned into basic chests.
#pragma once

#include <optional>
#include <string>

#include "game/config/OrderedMap.h"
#include "game/config/RemoteDocumentReader.h"

namespace game {

class IStorageTransferChestData {
 public:
  virtual ~IStorageTransferChestData() = default;
  virtual const OrderedMap<std::string, std::string>& PictureIdToBasicId() const = 0;
};

class StorageTransferChestData final : public IStorageTransferChestData {
 public:
  // Picture-chest level id → basic-chest level id, in document order.
  const OrderedMap<std::string, std::string>& PictureIdToBasicId() const override {
    return _pictureIdToBasicId;
  }
  // The basic chest for a picture chest: its entry, else the map's first value (empty text for an
  // empty map).
  std::string BasicIdFor(const std::string& pictureChestId) const {
    if (const std::string* basic = _pictureIdToBasicId.Find(pictureChestId)) return *basic;
    return _pictureIdToBasicId.empty() ? std::string() : _pictureIdToBasicId[0].second;
  }

  static std::optional<StorageTransferChestData> Parse(const RemoteJson& document, std::string& error);

 private:
  OrderedMap<std::string, std::string> _pictureIdToBasicId;
};

}  // namespace game
