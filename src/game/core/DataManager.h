// The design-time data catalogue (a scene component): Init() reads content/catalogue.json from
// the content folder and hands the tree out through IDataManager. When the catalogue cannot be
// read, IsLoaded() is false, LoadError() says why, and the accessors show an empty catalogue.
// A catalogue read already (the simulator reads it once for all the games a process plays) can be
// handed over instead; the tree is never changed once read, so games may share it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class DataManager final : public engine::Component, public IDataManager, public IManager {
 public:
  explicit DataManager(std::filesystem::path contentFolder);
  // Init() takes `catalogue` (read from that folder) instead of reading the file.
  DataManager(std::filesystem::path contentFolder, std::shared_ptr<const InGameDataSo> catalogue);

  // Reads and loads the catalogue; true when it was read. Errors are logged.
  bool Init();
  engine::Task<> Load(engine::CancellationToken ct) override;

  bool IsLoaded() const { return _inGameData != nullptr; }
  const std::string& LoadError() const { return loadError_; }
  const std::filesystem::path& ContentFolder() const { return contentFolder_; }

  const std::vector<const IPieceData*>& AllPiecesData() const override;
  const PieceTemplate* GetPieceTemplate() const override;
  const std::vector<const IPictureData*>& PicturesData() const override;
  const IStorageData& StorageData() const override;
  const IAudioData& AudioData() const override;

 private:
  const IInGameData& Data() const { return _inGameData ? *_inGameData : empty_; }

  std::filesystem::path contentFolder_;
  std::shared_ptr<const InGameDataSo> _inGameDataSo;
  std::shared_ptr<const InGameDataSo> readAlready_;
  const IInGameData* _inGameData = nullptr;
  InGameDataSo empty_;
  std::string loadError_;
};

}  // namespace game
