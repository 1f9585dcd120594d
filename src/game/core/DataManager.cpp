/*
 * Holds two catalogue trees: one read by Init() and an empty one prepared in the constructor.
 * Every data accessor goes through Data(), which picks the read tree once it exists, so callers
 * get a valid reference either way.
 */
#include "game/core/DataManager.h"

#include "engine/platform/Log.h"
#include "game/core/CatalogueReader.h"

namespace game {

DataManager::DataManager(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {
  // StorageDataSo starts at 5 by 5, so the empty catalogue has to set its grid to 0 by 0.
  empty_._storageData._gridSize = {0, 0};
  empty_.Load();
}

bool DataManager::Init() {
  std::string error;
  auto data = ReadCatalogueFile(contentFolder_ / kCatalogueFileName, error);
  if (!data) {
    loadError_ = error;
    engine::Log::Error("[DataManager] The catalogue could not be loaded: " + error);
    return false;
  }
  // This destroys the tree of an earlier Init(), and pointers handed out from it, so the raw
  // pointer is refreshed right after.
  _inGameDataSo = std::move(data);
  _inGameData = _inGameDataSo.get();
  loadError_.clear();
  return true;
}

engine::Task<> DataManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

const std::vector<const IPieceData*>& DataManager::AllPiecesData() const { return Data().AllPieces(); }
const PieceTemplate* DataManager::GetPieceTemplate() const { return Data().GetPieceTemplate(); }
const std::vector<const IPictureData*>& DataManager::PicturesData() const { return Data().Pictures(); }
const IStorageData& DataManager::StorageData() const { return Data().Storage(); }
const IAudioData& DataManager::AudioData() const { return Data().Audio(); }

}  // namespace game
