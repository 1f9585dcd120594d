// The player's whole progress: one record, kept in memory by the SaveManager and written to the
// enciphered save file. Members are declared in the order the file writes them; the initial values
// are those of a new record (a first play before its grid is laid out).
#pragma once

#include <string>
#include <vector>

#include "game/core/StorageEnums.h"

namespace game {

struct PicturePartSave {
  bool isUnlock = false;               // the part is open for play
  bool isRevealed = false;             // every piece of the part is placed
  std::vector<int> revealedPositions;  // board positions of the placed pieces, in placing order

  bool operator==(const PicturePartSave&) const = default;
};

struct PictureStateSave {
  std::string pictureId;                     // the picture's id in the design-time data
  std::vector<PicturePartSave> partsStates;  // one per part, in the picture's part order

  bool operator==(const PictureStateSave&) const = default;
};

struct StorageItemSave {
  StorageItemType type = StorageItemType::BasicChest;
  int level = 0;                       // 1 is the lowest; the grid reads a stored 0 as 1
  int gridPosition = 0;                // row-major cell index, from 0
  bool ignoreFromPossession = false;   // not recorded as obtained, not counted as possessed
  bool needShowSwapAnimation = false;  // swapped for another chest kind; animate once
  int prevLevel = 0;                   // the level before that swap

  bool operator==(const StorageItemSave&) const = default;
};

struct StorageCellSave {
  StorageGridCellLockLevel lockLevel = StorageGridCellLockLevel::locked;

  bool operator==(const StorageCellSave&) const = default;
};

struct SettingsSave {
  bool isSoundMuted = false;
  bool isMusicMuted = false;
  bool isNotificationOn = false;

  bool operator==(const SettingsSave&) const = default;
};

struct GameSave {
  int gameCount = 0;  // launches past the self-exclusion gate; 0 while the first is in progress
  std::vector<PictureStateSave> pictureStates;
  std::vector<StorageCellSave> storageCellStates;  // one per grid cell, by cell index
  std::vector<StorageItemSave> storageItemStates;  // the items on the grid
  SettingsSave settings;
  int basicCurrency = 0;
  double nextRefillTime = 0.0;  // whole UTC Unix seconds of the next refill; 0 = none pending
  std::vector<std::string> unlockedElements;  // ids of the item levels already obtained
  bool isPrivacyPolicyAccepted = false;
  int congratulationsPopupCounter = 0;
  bool isBaseTutorialCompleted = false;
  double adCapReachedTime = 0.0;  // OLE Automation date of the UTC day the ad cap was hit; 0 = none
  int rewardAdWatched = 0;

  bool operator==(const GameSave&) const = default;
};

}  // namespace game
