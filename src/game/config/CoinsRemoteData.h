// Document "coin_items": the coins a coin item of each level is worth when collected.
#pragma once

#include <optional>
#include <string>

#include "game/config/OrderedMap.h"
#include "game/config/RemoteDocumentReader.h"

namespace game {

class CoinsRemoteData {
 public:
  // Coin level id ("coin_3") → coins, in document order.
  const OrderedMap<std::string, int>& CoinsValue() const { return _coinsValue; }
  // The coins of a level; 0 for a level the document does not name.
  int ValueOf(const std::string& levelId) const {
    const int* value = _coinsValue.Find(levelId);
    return value ? *value : 0;
  }

  static std::optional<CoinsRemoteData> Parse(const RemoteJson& document, std::string& error);

 private:
  OrderedMap<std::string, int> _coinsValue;
};

}  // namespace game
