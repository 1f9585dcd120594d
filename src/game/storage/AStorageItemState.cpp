/*
 * Keeps an item's level, its save record and its listeners in step. A level-up runs through
 * SetCurrentLevel, which writes the record before StateUpdate saves the game and raises the update
 * event. The level-up event follows last, so its listeners run after the save.
 */
#include "game/storage/AStorageItemState.h"

#include "engine/platform/Log.h"
#include "game/storage/StorageEventArgs.h"

namespace game {
namespace {
constexpr const char* kTag = "[StorageItemState] ";
}

// Members initialise in declaration order, so the level is read through save before the pointer is
// moved into _save. Declaring _save ahead of _currentLevel would break that.
AStorageItemState::AStorageItemState(const IStorageItemData* data, std::shared_ptr<StorageItemSave> save,
                                     ISaveManager* saveManager)
    : _currentLevel(save->level == 0 ? 1 : save->level),
      _data(data),
      _save(std::move(save)),
      _saveManager(saveManager) {}

bool AStorageItemState::IsChest() const {
  const StorageItemType type = Type();
  return type == StorageItemType::BasicChest || type == StorageItemType::PictureChest;
}

// Matches on the entry's own Level(), not on its position in the list.
const IStorageItemLevelData* AStorageItemState::CurrentLevelData() const {
  for (const IStorageItemLevelData* level : _data->Levels())
    if (level->Level() == _currentLevel) return level;
  return nullptr;
}

// Counts entries, so it relies on levels numbered from 1 without gaps: with 5 entries, level 5 is
// the last.
bool AStorageItemState::IsLastLevel() const {
  return _currentLevel >= static_cast<int>(_data->Levels().size());
}

bool AStorageItemState::TryLevelUp() {
  if (IsLastLevel()) return false;
  SetCurrentLevel(_currentLevel + 1);
  _save->ignoreFromPossession = false;
  return true;
}

void AStorageItemState::UpdateSave() {
  _save->type = Type();
  _save->level = _currentLevel;
}

void AStorageItemState::SetCurrentLevel(int level) {
  const int oldLevel = _currentLevel;
  _currentLevel = level;
  _save->level = level;
  StateUpdate();
  if (oldLevel < level) LevelAnnouncement();
}

std::string AStorageItemState::CurrentLevelId() const {
  const IStorageItemLevelData* level = CurrentLevelData();
  if (level) return level->Id();
  engine::Log::Error(std::string(kTag) + "Family " + _data->Id() + " has no level " +
                     std::to_string(_currentLevel));
  return {};
}

void AStorageItemState::StateUpdate() {
  if (_saveManager) _saveManager->Save();
  // With no listener the arguments are not built, which also skips the error line CurrentLevelId
  // writes for an unknown level.
  if (onStateUpdate_.Count() > 0) onStateUpdate_.Invoke(Sender(), OnStateUpdateArgs(CurrentLevelId()));
}

void AStorageItemState::LevelAnnouncement() {
  if (onItemLevelUp_.Count() == 0) return;
  const IStorageItemLevelData* level = CurrentLevelData();
  const std::string sprite = level ? level->Sprite() : std::string();
  onItemLevelUp_.Invoke(Sender(), OnItemLevelUpArgs(CurrentLevelId(), sprite, _save->gridPosition));
}

}  // namespace game
