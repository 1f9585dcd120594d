// Records and file helpers shared by the save tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/save/GameSave.h"

namespace game::save_testing {

// A record in which every member differs from a new record's value.
inline GameSave EveryMemberSet() {
  GameSave save;
  save.gameCount = 7;
  save.pictureStates = {
      {"taurus", {{true, true, {0, 5, 3}}, {true, false, {2}}, {false, false, {}}}},
      {"gemini", {{true, false, {}}}},
  };
  save.storageCellStates = {{StorageGridCellLockLevel::unlocked},
                            {StorageGridCellLockLevel::needMerge},
                            {StorageGridCellLockLevel::locked}};
  save.storageItemStates = {
      {StorageItemType::Coins, 3, 0, true, false, 0},
      {StorageItemType::PictureChest, 2, 1, false, true, 4},
      {StorageItemType::BasicChest, 0, 2, false, false, 1},
  };
  save.settings = {true, true, true};
  save.basicCurrency = 1234;
  save.nextRefillTime = 1767225600.0;
  save.unlockedElements = {"coin_1", "basic_chest_2", "name with \"quotes\" \\ and ünïcode"};
  save.isPrivacyPolicyAccepted = true;
  save.congratulationsPopupCounter = 3;
  save.isBaseTutorialCompleted = true;
  save.adCapReachedTime = 46023.0;
  save.rewardAdWatched = 5;
  return save;
}

// A record as a player has it halfway through the game: a full 5 x 5 grid with 24 items, three
// pictures with progress and a few dozen discovered levels.
inline GameSave MidGame() {
  GameSave save;
  save.gameCount = 42;
  const char* pictures[] = {"taurus", "gemini", "cancer"};
  for (int p = 0; p < 3; ++p) {
    PictureStateSave picture{pictures[p], {}};
    for (int part = 0; part < 4; ++part) {
      PicturePartSave partSave;
      partSave.isUnlock = p < 2 || part == 0;
      partSave.isRevealed = p == 0;
      const int revealed = p == 0 ? 16 : (p == 1 && part < 2 ? 9 : 3);
      for (int position = 0; position < revealed; ++position) partSave.revealedPositions.push_back((position * 7) % 16);
      picture.partsStates.push_back(partSave);
    }
    save.pictureStates.push_back(picture);
  }
  for (int cell = 0; cell < 25; ++cell) {
    save.storageCellStates.push_back({cell % 3 == 0 ? StorageGridCellLockLevel::needMerge : StorageGridCellLockLevel::unlocked});
  }
  for (int position = 0; position < 25; ++position) {
    if (position == 12) continue;
    save.storageItemStates.push_back({static_cast<StorageItemType>(position % 3), 1 + position % 7, position,
                                      position % 5 == 0, position % 11 == 0, position % 11 == 0 ? 2 : 0});
  }
  save.settings = {false, true, true};
  save.basicCurrency = 18250;
  save.nextRefillTime = 1767229200.0;
  for (const char* family : {"coin", "basic_chest", "picture_taurus_chest", "picture_gemini_chest"}) {
    for (int level = 1; level <= 5; ++level) save.unlockedElements.push_back(std::string(family) + "_" + std::to_string(level));
  }
  save.isPrivacyPolicyAccepted = true;
  save.congratulationsPopupCounter = 6;
  save.isBaseTutorialCompleted = true;
  save.adCapReachedTime = 46024.0;
  save.rewardAdWatched = 2;
  return save;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace game::save_testing
