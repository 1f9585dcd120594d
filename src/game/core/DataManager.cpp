/*
 * Serves design data from the tree Init() selects, either one handed to the constructor or one
 * read from disk. Until Init() succeeds, the accessors go through Data() to an empty tree, so the
 * references they return are valid from construction on.
 */
#include "game/core/DataManager.h"

#include "engine/platform/Log.h"
#include "game/core/CatalogueReader.h"

namespace game {

DataManager::DataManager(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {
  // StorageDataSo defaults to a 5 by 5 grid, so without this the empty catalogue would report 25
  // merge cells.
  empty_._storageData._gridSize = {0, 0};
  empty_.Load();
}

DataManager::DataManager(std::filesystem::path contentFolder, std::shared_ptr<const InGameDataSo> catalogue)
    : DataManager(std::move(contentFolder)) {
  readAlready_ = std::move(catalogue);
}

bool DataManager::Init() {
  if (readAlready_) {
    _inGameDataSo = readAlready_;
    _inGameData = _inGameDataSo.get();
    loadError_.clear();
    return true;
  }
  std::string error;
  std::shared_ptr<const InGameDataSo> data = ReadCatalogueFile(contentFolder_ / kCatalogueFileName, error);
  if (!data) {
    // Only the error changes here: if an earlier Init() succeeded, its tree stays in use and
    // IsLoaded() remains true.
    loadError_ = error;
    engine::Log::Error("[DataManager] The catalogue could not be loaded: " + error);
    return false;
  }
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
