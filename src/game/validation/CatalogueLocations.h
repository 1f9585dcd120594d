// Where the records of a loaded catalogue stand in catalogue.json, so that a problem can name the
// record as a designer finds it in the file ("pictures[1].chests \"picture_gemini_chest\"").
#pragma once

#include <string>
#include <vector>

#include "game/core/DataRecords.h"

namespace game {

struct FamilyLocation {
  const StorageItemSo* family = nullptr;
  std::string record;                    // "storage.basicStorageItems[0] \"coin\""
  const PictureDataSo* picture = nullptr;  // the picture owning a picture-chest family; else null
};

// The basic families in order, then each picture's chest family in picture order.
std::vector<FamilyLocation> AllFamilies(const InGameDataSo& data);

std::string PictureRecord(const InGameDataSo& data, std::size_t pictureIndex);
std::string PartRecord(const InGameDataSo& data, std::size_t pictureIndex, std::size_t partIndex);
std::string LevelMember(std::size_t levelIndex, const char* member);
std::string Quoted(const std::string& text);

bool IsChest(StorageItemType type);
const char* ItemTypeName(StorageItemType type);

}  // namespace game
