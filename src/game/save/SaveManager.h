// The owner of the save record. Load reads and deciphers "gameSave.dat" in the data folder, or
// starts a first play when there is no readable save; Save lets every registered saveable manager
// copy its state into the record, enciphers the indented JSON and hands the bytes to the save
// writer, which replaces the file atomically off the frame loop (SaveWriter.h: saves are written
// in order, coalesced while the disk is busy; Flush waits for them, as the pause and the exit do,
// and the manager's end writes what is still pending). Saving is held off until the boot hands
// over the saveable list, and while the tutorial says CanSave(false).
//
// A save that its own reader would refuse (larger than kMaxSaveFileBytes) is not written: the file
// keeps the last save. A save that cannot be written (a read-only folder, a full disk) leaves the
// old file too; each failure is logged, and SaveFailedNotice tells the player once it happened.
//
// A save that is there but cannot be read (not deciphered, not a record, larger than any real
// save, or not even opened) is copied aside under a name of its own before the first play may
// write over it. When it can be neither read nor copied, saving stays off for the whole run, so
// that the player's progress is never lost to a passing fault; IsSavingDisabled and the reason say
// so to the loading screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/time/TimeSource.h"
#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"
#include "game/save/SaveFileWriter.h"
#include "game/save/SaveWriter.h"

namespace game {

class SaveManager final : public ISaveManager, public IManager {
 public:
  static constexpr const char* kLogTag = "[SaveManager] ";
  static constexpr const char* kSaveFileName = "gameSave.dat";
  // A real save is a few kilobytes; a file above this is not read at all.
  static constexpr std::uintmax_t kMaxSaveFileBytes = 4 * 1024 * 1024;
  // How many copies of unreadable saves are kept beside the save (the newest).
  static constexpr std::size_t kKeptUnreadableCopies = 5;
  static constexpr const char* kSavingDisabledReason =
      "Your saved game could not be opened. Progress from this session will not be saved.";
  static constexpr const char* kSaveFailedNotice =
      "Your progress could not be saved: the device's storage may be full or read-only. "
      "The game tries again with every move.";

  explicit SaveManager(std::filesystem::path dataFolder);
  // `time` names the copies of unreadable saves (the system clock when empty).
  SaveManager(std::filesystem::path dataFolder, const engine::TimeSource* time);
  // `fileWriter` replaces the file on each save (the atomic writer by default), on the build's
  // save writer (MakeSaveWriter).
  SaveManager(std::filesystem::path dataFolder, std::unique_ptr<ISaveFileWriter> fileWriter,
              const engine::TimeSource* time = nullptr);
  // `writer` takes every save.
  SaveManager(std::filesystem::path dataFolder, std::unique_ptr<ISaveWriter> writer,
              const engine::TimeSource* time = nullptr);
  // Writes what is still pending first.
  ~SaveManager() override;
  SaveManager(const SaveManager&) = delete;
  SaveManager& operator=(const SaveManager&) = delete;

  // Keeps the remote configuration (for the start balance) and creates the save cipher.
  void Init(IRemoteConfigManager* remoteConfigManager);
  // Completes at once: the record from the file, or a new first-play record.
  engine::Task<> Load(engine::CancellationToken ct) override;
  // Boot step 27.1: a first launch gets the configured start balance; the launch is counted (up to
  // the largest count the record holds).
  void ResolveDependencies();
  void SetManagersToSave(std::vector<ISaveable*> savableManagers);

  GameSave& CurrentSave() override { return _currentSave; }
  bool IsInit() const override { return _isInit; }
  void Save() override;
  void Flush() override;
  void CanSave(bool canSave) override { _canSave = canSave; }
  bool IsSavingDisabled() const override { return savingDisabled_; }
  std::string SavingDisabledReason() const override { return savingDisabled_ ? kSavingDisabledReason : ""; }
  std::string SaveFailedNotice() const override;

  const std::filesystem::path& SavePath() const { return savePath_; }
  static std::filesystem::path SavePathIn(const std::filesystem::path& dataFolder);

  // Developer operation: replaces the save with an empty file, so the next launch starts afresh.
  static void ClearSave(const std::filesystem::path& dataFolder);

 private:
  struct SaveFileRead;
  SaveFileRead ReadSaveFile();
  // False (and `error` says why) when the unreadable save could not be copied aside.
  bool KeepUnreadableSave(std::string& error);
  // A save did not reach the file (any thread): logged, and remembered for the notice.
  void SaveFailed(const std::string& why);

  GameSave _currentSave;
  std::unique_ptr<IObfuscationSystem> _obfuscationSystem;
  std::vector<ISaveable*> _savableManagers;
  bool hasSavableManagers_ = false;
  IRemoteConfigManager* _remoteConfigManager = nullptr;
  bool _isInit = false;
  bool _canSave = true;
  bool savingDisabled_ = false;

  std::filesystem::path savePath_;
  const engine::TimeSource* time_ = nullptr;
  std::unique_ptr<engine::TimeSource> ownedTime_;
  mutable std::mutex failureMutex_;
  bool saveFailed_ = false;
  // Last: the writer's thread may report failures until it is gone.
  std::unique_ptr<ISaveWriter> writer_;
};

}  // namespace game
