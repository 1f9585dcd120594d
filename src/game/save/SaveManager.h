// The owner of the save record. Load reads and deciphers "gameSave.dat" in the data folder, or
// starts a first play when there is no readable save; Save lets every registered saveable manager
// copy its state into the record, then enciphers the indented JSON and replaces the file
// atomically. Saving is held off until the boot hands over the saveable list, and while the
// tutorial says CanSave(false).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"
#include "game/save/SaveFileWriter.h"

namespace game {

class SaveManager final : public ISaveManager, public IManager {
 public:
  static constexpr const char* kLogTag = "[SaveManager] ";
  static constexpr const char* kSaveFileName = "gameSave.dat";
  // Appended to the save's name for the copy kept of a save that could not be read.
  static constexpr const char* kUnreadableSuffix = ".unreadable";

  explicit SaveManager(std::filesystem::path dataFolder);
  // `fileWriter` replaces the file on each save (the atomic writer by default).
  SaveManager(std::filesystem::path dataFolder, std::unique_ptr<ISaveFileWriter> fileWriter);

  // Keeps the remote configuration (for the start balance) and creates the save cipher.
  void Init(IRemoteConfigManager* remoteConfigManager);
  // Completes at once: the record from the file, or a new first-play record.
  engine::Task<> Load(engine::CancellationToken ct) override;
  // Boot step 27.1: a first launch gets the configured start balance; the launch is counted.
  void ResolveDependencies();
  void SetManagersToSave(std::vector<ISaveable*> savableManagers);

  GameSave& CurrentSave() override { return _currentSave; }
  bool IsInit() const override { return _isInit; }
  void Save() override;
  void CanSave(bool canSave) override { _canSave = canSave; }

  const std::filesystem::path& SavePath() const { return savePath_; }
  static std::filesystem::path SavePathIn(const std::filesystem::path& dataFolder);

  // Developer operation: replaces the save with an empty file, so the next launch starts afresh.
  static void ClearSave(const std::filesystem::path& dataFolder);

 private:
  std::optional<GameSave> ReadSaveFile();
  void KeepUnreadableSave();

  GameSave _currentSave;
  std::unique_ptr<IObfuscationSystem> _obfuscationSystem;
  std::vector<ISaveable*> _savableManagers;
  bool hasSavableManagers_ = false;
  IRemoteConfigManager* _remoteConfigManager = nullptr;
  bool _isInit = false;
  bool _canSave = true;

  std::filesystem::path savePath_;
  std::unique_ptr<ISaveFileWriter> fileWriter_;
};

}  // namespace game
