// The grid over the first-play state (or a record a test changes before Start()), with an
// in-memory save that counts its writes, and helpers to add items and read the analytics.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/save/FirstPlayState.h"
#include "game/storage/StorageWorld.h"

namespace game::storage_test {

class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    SetUpFirstGamePlay(save.save);
    save.save.gameCount = 1;
    save.save.isPrivacyPolicyAccepted = true;
  }

  void Start() {
    world.Load();
    session = std::make_unique<StorageSession>(world, save);
    save.saveables = {&session->collection, &session->storage};
    world.analytics.ResolveDependencies(&save);
    world.analyticsService.Clear();
    save.saves = 0;
  }

  StorageManager& Storage() { return session->storage; }
  StorageItemStatePtr At(int cell) { return Storage().ItemsInStorage().at(cell); }
  StorageGridCellLockLevel Lock(int cell) { return Storage().CellsState().at(cell).lockLevel; }
  const IStorageItemData& PictureChests() { return session->collection.CurrentPicture()->Data()->Chests(); }

  // Puts a new item of `family` at `level` on the lowest empty cell, as a spin does.
  void Add(const IStorageItemData& family, int level, int tray = 0) {
    StorageItemSave record;
    record.type = family.GetType();
    record.level = level;
    Storage().TryAddNewItemToStorage(&family, record, tray);
  }

  std::vector<sdk::RecordingAnalyticsService::LoggedEvent> Events(const std::string& name) const {
    std::vector<sdk::RecordingAnalyticsService::LoggedEvent> found;
    for (const auto& event : world.analyticsService.Events())
      if (event.name == name) found.push_back(event);
    return found;
  }

  StorageWorld world;
  testing::MemorySaveManager save;
  std::unique_ptr<StorageSession> session;
};

template <typename T>
T Param(const sdk::RecordingAnalyticsService::LoggedEvent& event, const std::string& name) {
  for (const auto& parameter : event.parameters)
    if (parameter.name == name) return std::get<T>(parameter.value);
  ADD_FAILURE() << "no parameter " << name << " in " << event.name;
  return T{};
}

}  // namespace game::storage_test
