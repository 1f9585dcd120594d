/*
 * Finds a coins item's worth by looking up its current level's Id in the remote coins data,
 * storing nothing itself.
 */
#include "game/storage/CoinsStorageItemState.h"

#include "engine/platform/Log.h"
#include "game/config/CoinsRemoteData.h"
#include "game/core/ManagerHandler.h"

namespace game {

CoinsStorageItemState::CoinsStorageItemState(const IStorageItemData* data, std::shared_ptr<StorageItemSave> save,
                                             ISaveManager* saveManager)
    : AStorageItemState(data, std::move(save), saveManager) {}

// Returns 0 when the registry, its configuration manager or the level entry is missing;
// CoinItemPopup then hides its collect button.
int CoinsStorageItemState::CoinsValue() const {
  const IStorageItemLevelData* level = CurrentLevelData();
  const ManagerHandler* registry = ManagerHandler::Instance();
  IRemoteConfigManager* remoteConfig = registry ? registry->RemoteConfigManager() : nullptr;
  if (!level || !remoteConfig) {
    // If both are missing, the message names only the level data.
    engine::Log::Warning("[StorageItemState] No coins value without " +
                         std::string(level ? "the remote configuration" : "level data"));
    return 0;
  }
  return remoteConfig->Coins().ValueOf(level->Id());
}

}  // namespace game
