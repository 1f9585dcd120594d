/*
 * Adds two things to the common item state: a lookup of the chest's remote data and a swap to
 * another chest family. The swap changes the fields first, copies them to the record through
 * UpdateSave, and then lets StateUpdate save and notify.
 */
#include "game/storage/ChestStorageItemState.h"

#include "engine/platform/Log.h"
#include "game/config/ChestsRemoteData.h"

namespace game {
namespace {
constexpr const char* kTag = "[StorageItemState] ";
}

ChestStorageItemState::ChestStorageItemState(const IStorageItemData* data, std::shared_ptr<StorageItemSave> save,
                                             ISaveManager* saveManager, IRemoteConfigManager* remoteConfig)
    : AStorageItemState(data, std::move(save), saveManager), _remoteConfig(remoteConfig) {}

const Chest* ChestStorageItemState::CurrentLevelRemoteData() const {
  const IStorageItemLevelData* level = CurrentLevelData();
  if (!level) {
    engine::Log::Error(std::string(kTag) + "Chest family " + _data->Id() + " has no level " +
                       std::to_string(_currentLevel));
    return nullptr;
  }
  const Chest* chest = _remoteConfig ? _remoteConfig->Chests().Chests().Find(level->RemoteDataChestId()) : nullptr;
  if (!chest)
    engine::Log::Error(std::string(kTag) + "Chest " + level->RemoteDataChestId() +
                       " is not in the chests document");
  return chest;
}

// The old family and level are kept before being overwritten, so a level 3 chest swapped to level
// 1 records prevLevel 3 and level 1. UpdateSave must follow the change of _data, because the type
// it writes comes from there, and must precede StateUpdate, which saves the game.
void ChestStorageItemState::SwapChests(const IStorageItemData* newData, int level) {
  _prevData = _data;
  _data = newData;
  _prevLevel = _currentLevel;
  _currentLevel = level;
  _needShowSwapAnimation = true;
  UpdateSave();
  StateUpdate();
  LevelAnnouncement();
}

void ChestStorageItemState::SwapAnimationShowed() {
  _needShowSwapAnimation = false;
  UpdateSave();
  StateUpdate();
}

void ChestStorageItemState::UpdateSave() {
  AStorageItemState::UpdateSave();
  _save->needShowSwapAnimation = _needShowSwapAnimation;
  _save->prevLevel = _prevLevel;
}

}  // namespace game
