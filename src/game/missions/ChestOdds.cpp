/*
 * Follows an item to its chest state, then to that level's data, and returns a borrowed pointer
 * the caller must not free.
 */
#include "game/missions/ChestOdds.h"

#include "game/config/ChestsRemoteData.h"
#include "game/storage/IStorageItemState.h"

namespace game {

const ChestRarityOdds* ChestOddsOf(const IStorageItemState* item) {
  const IChestStorageItemState* chest = AsChestState(item);
  if (!chest) return nullptr;
  const Chest* remoteData = chest->CurrentLevelRemoteData();
  return remoteData ? &remoteData->jpPieceRarities() : nullptr;
}

}  // namespace game
