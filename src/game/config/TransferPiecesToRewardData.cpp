/*
 * Reads the rarity-to-coins map through a RemoteDocumentReader and checks for failure once
 * afterwards, so the caller gets either the map or nullopt with the reason in error.
 */
#include "game/config/TransferPiecesToRewardData.h"

namespace game {

std::optional<TransferPiecesToRewardData> TransferPiecesToRewardData::Parse(const RemoteJson& document,
                                                                            std::string& error) {
  RemoteDocumentReader reader;
  TransferPiecesToRewardData data;
  if (reader.RequireObject(document, "the document")) {
    data._rarityToGoldTransfer = reader.RarityToIntMap(document, "RarityToGoldTransfer");
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
