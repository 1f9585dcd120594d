// Document "pieces_to_reward_transfer": the coins paid, by rarity, for a rewarded piece that finds
// no free position on the current part.
#pragma once

#include <optional>
#include <string>

#include "game/config/OrderedMap.h"
#include "game/config/RemoteDocumentReader.h"

namespace game {

class TransferPiecesToRewardData {
 public:
  const OrderedMap<PieceRarity, int>& RarityToGoldTransfer() const { return _rarityToGoldTransfer; }

  static std::optional<TransferPiecesToRewardData> Parse(const RemoteJson& document,
                                                         std::string& error);

 private:
  OrderedMap<PieceRarity, int> _rarityToGoldTransfer;
};

}  // namespace game
