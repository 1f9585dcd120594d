/*
 * Builds the text labels by which a problem report points at a record of the loaded catalogue, and
 * pairs item families with those labels. AllFamilies flattens basic families and picture chests
 * into one list so that a check can treat them alike in a single loop. The remaining functions
 * format one label or classify an item type. Positions in the labels count from 0, like the
 * vectors they index.
 */
#include "game/validation/CatalogueLocations.h"

#include "game/core/StorageEnums.h"

namespace game {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The entries point into `data`, so the list must not outlive it or be used after its family or
// picture vectors change.
std::vector<FamilyLocation> AllFamilies(const InGameDataSo& data) {
  std::vector<FamilyLocation> families;
  const auto& basic = data._storageData._basicStorageItems;
  for (std::size_t i = 0; i < basic.size(); ++i)
    families.push_back({&basic[i], "storage.basicStorageItems[" + std::to_string(i) + "] " + Quoted(basic[i]._id),
                        nullptr});
  for (std::size_t i = 0; i < data._pictures.size(); ++i) {
    const PictureDataSo& picture = data._pictures[i];
    families.push_back({&picture._chests, "pictures[" + std::to_string(i) + "].chests " + Quoted(picture._chests._id),
                        &picture});
  }
  return families;
}

std::string PictureRecord(const InGameDataSo& data, std::size_t pictureIndex) {
  return "pictures[" + std::to_string(pictureIndex) + "] " + Quoted(data._pictures[pictureIndex]._id);
}

std::string PartRecord(const InGameDataSo& data, std::size_t pictureIndex, std::size_t partIndex) {
  return "pictures[" + std::to_string(pictureIndex) + "].parts[" + std::to_string(partIndex) + "] (picture " +
         Quoted(data._pictures[pictureIndex]._id) + ")";
}

std::string LevelMember(std::size_t levelIndex, const char* member) {
  return "levels[" + std::to_string(levelIndex) + "]." + member;
}

bool IsChest(StorageItemType type) {
  return type == StorageItemType::BasicChest || type == StorageItemType::PictureChest;
}

const char* ItemTypeName(StorageItemType type) {
  switch (type) {
    case StorageItemType::BasicChest: return "BasicChest";
    case StorageItemType::PictureChest: return "PictureChest";
    case StorageItemType::Coins: return "Coins";
  }
  return "unknown";
}

}  // namespace game
