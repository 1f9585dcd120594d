/*
 * Moves the save record between memory and its file. Loading checks the file, reads it, deciphers
 * it and parses the JSON; a failure at one of these steps becomes a described problem, and the
 * unreadable file is copied aside before a new record takes over. Saving runs the other way: the
 * managers update the record, which becomes JSON, then ciphertext, then a job for the writer. Load
 * has to come before ResolveDependencies because it replaces the whole record, and Save does
 * nothing until SetManagersToSave has been called.
 */
#include "game/save/SaveManager.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/platform/Log.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/CoinGrants.h"
#include "game/save/FirstPlayState.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"
#include "game/save/UnreadableSaveCopies.h"

namespace game {
namespace {

void LogError(const std::string& message) { engine::Log::Error(SaveManager::kLogTag + message); }
void LogInfo(const std::string& message) { engine::Log::Info(SaveManager::kLogTag + message); }

}  // namespace

// What Load found at the save's path: no save (no file, or an empty one), a record, or a file that
// is there but could not be read (`problem` says why; `logged` when the cipher has said so).
struct SaveManager::SaveFileRead {
  std::optional<GameSave> save;
  std::string problem;
  bool logged = false;
};

SaveManager::SaveManager(std::filesystem::path dataFolder)
    : SaveManager(std::move(dataFolder), std::make_unique<AtomicSaveFileWriter>()) {}

SaveManager::SaveManager(std::filesystem::path dataFolder, const engine::TimeSource* time)
    : SaveManager(std::move(dataFolder), std::make_unique<AtomicSaveFileWriter>(), time) {}

SaveManager::SaveManager(std::filesystem::path dataFolder, std::unique_ptr<ISaveFileWriter> fileWriter,
                         const engine::TimeSource* time)
    : SaveManager(std::move(dataFolder), MakeSaveWriter(std::move(fileWriter)), time) {}

SaveManager::SaveManager(std::filesystem::path dataFolder, std::unique_ptr<ISaveWriter> writer,
                         const engine::TimeSource* time)
    : savePath_(SavePathIn(dataFolder)), time_(time), writer_(std::move(writer)) {
  // A caller's clock is only borrowed and has to outlive the manager; without one the manager owns
  // a real clock and points time_ at it.
  if (!time_) {
    ownedTime_ = std::make_unique<engine::RealTimeSource>();
    time_ = ownedTime_.get();
  }
}

// The writer goes first, while the mutex and flag that its failure callback uses are still alive.
SaveManager::~SaveManager() { writer_.reset(); }

std::filesystem::path SaveManager::SavePathIn(const std::filesystem::path& dataFolder) {
  return dataFolder / kSaveFileName;
}

void SaveManager::Init(IRemoteConfigManager* remoteConfigManager) {
  _remoteConfigManager = remoteConfigManager;
  _obfuscationSystem = std::make_unique<Rijndael>();
}

engine::Task<> SaveManager::Load(engine::CancellationToken) {
  if (!_obfuscationSystem) _obfuscationSystem = std::make_unique<Rijndael>();
  SaveFileRead read = ReadSaveFile();
  if (read.save) {
    _currentSave = std::move(*read.save);
  } else {
    // An empty problem means there was no file or an empty one, so there is nothing to copy aside.
    if (!read.problem.empty()) {
      if (!read.logged) LogError("the save file cannot be read (" + read.problem + ")");
      std::string copyError;
      if (!KeepUnreadableSave(copyError)) {
        savingDisabled_ = true;
        LogError("the save at " + savePath_.string() + " can be neither read nor copied aside (" + copyError +
                 "); this run does not save, so that it is not overwritten");
      }
    }
    // Reached for a missing, empty or unreadable save alike; the game gets a usable record even
    // when saving is off.
    _currentSave = GameSave{};
    SetUpFirstGamePlay(_currentSave);
    LogInfo("no readable save; starting a first play");
  }
  _isInit = true;
  co_return;
}

// A save that is there but cannot be read is about to be replaced by a first play; a copy stays
// beside it so that the player's progress can still be recovered by hand.
bool SaveManager::KeepUnreadableSave(std::string& error) {
  const std::optional<std::filesystem::path> copy =
      KeepUnreadableCopy(savePath_, time_->UtcNow(), kKeptUnreadableCopies, error);
  if (!copy) return false;
  engine::Log::Warning(std::string(kLogTag) + "the unreadable save is kept as " + copy->string());
  return true;
}

SaveManager::SaveFileRead SaveManager::ReadSaveFile() {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(savePath_, error);
  // Tested before the error code, which may also be set for a missing file; a first launch would
  // otherwise count as an unreadable save.
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (error) return {std::nullopt, "cannot look at " + savePath_.string() + ": " + error.message()};
  if (status.type() != std::filesystem::file_type::regular) {
    return {std::nullopt, savePath_.string() + " is not a file"};
  }
  const std::uintmax_t size = std::filesystem::file_size(savePath_, error);
  if (error) return {std::nullopt, "cannot look at " + savePath_.string() + ": " + error.message()};
  if (size == 0) return {};  // a cleared save
  // Checked before the buffer is allocated, so an oversized file costs no memory. Exactly 4 MiB
  // (4194304 bytes) still passes, matching the limit in Save.
  if (size > kMaxSaveFileBytes) {
    return {std::nullopt, "it has " + std::to_string(size) + " bytes, more than any save (" +
                              std::to_string(kMaxSaveFileBytes) + ")"};
  }

  std::ifstream file(savePath_, std::ios::binary);
  if (!file) return {std::nullopt, "cannot open " + savePath_.string() + ": " + std::strerror(errno)};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read, such as from a file that shrank after its size was taken, must not reach the
  // cipher as if it were complete.
  if (file.gcount() != static_cast<std::streamsize>(bytes.size()) || file.bad()) {
    return {std::nullopt, "cannot read " + savePath_.string()};
  }
  // The cipher logs its own "Error: " line on failure.
  std::optional<std::string> text = _obfuscationSystem->Decrypt(bytes);
  if (!text) return {std::nullopt, "it does not decipher", true};
  std::string jsonError;
  std::optional<GameSave> save = ReadGameSaveJson(*text, &jsonError);
  if (!save) return {std::nullopt, "not a readable save: " + jsonError};
  return {std::move(save), {}};
}

void SaveManager::ResolveDependencies() {
  // A count of 0 marks a first launch. The count is raised below, so a second call would no longer
  // set the start balance.
  if (_currentSave.gameCount == 0) {
    if (_remoteConfigManager) {
      _currentSave.basicCurrency =
          CheckedCoinGrant(_remoteConfigManager->GetBasicRemoteData(), CoinGrant::StartCurrency, kLogTag);
    } else {
      LogError("no remote configuration for the start balance; the balance stays " +
               std::to_string(_currentSave.basicCurrency));
    }
  }
  // Stays at the largest int, because signed overflow is undefined.
  if (_currentSave.gameCount < std::numeric_limits<int>::max()) _currentSave.gameCount += 1;
}

void SaveManager::SetManagersToSave(std::vector<ISaveable*> savableManagers) {
  _savableManagers = std::move(savableManagers);
  // Kept apart from the list itself, so that handing over an empty list also turns saving on.
  hasSavableManagers_ = true;
}

void SaveManager::Save() {
  if (!hasSavableManagers_ || !_canSave || savingDisabled_) return;
  try {
    for (ISaveable* manager : _savableManagers) {
      if (manager) manager->Save();
    }
  } catch (const std::exception& error) {
    // Managers that ran before the exception have already changed the record in memory; only the
    // file stays untouched, and the next Save asks them all again.
    LogError(std::string("a manager failed to save its state (") + error.what() + "); the file is not written");
    return;
  }

  const std::string json = WriteGameSaveJson(_currentSave);
  if (!_obfuscationSystem) _obfuscationSystem = std::make_unique<Rijndael>();
  std::optional<std::vector<std::uint8_t>> bytes = _obfuscationSystem->Encrypt(json);
  if (!bytes) {
    SaveFailed("the save could not be enciphered");
    return;
  }
  // The next launch would refuse it unread and start a first play: the last save stays instead.
  if (bytes->size() > kMaxSaveFileBytes) {
    SaveFailed("the save has " + std::to_string(bytes->size()) + " bytes, more than a save may have (" +
               std::to_string(kMaxSaveFileBytes) + ")");
    return;
  }
  // The callback captures this and may run on the writer's thread after Save has returned, which
  // is why SaveFailed takes a mutex.
  writer_->Write({savePath_, std::move(*bytes),
                  [this](const std::string& error) { SaveFailed("the save was not written (" + error + ")"); }});
}

void SaveManager::Flush() { writer_->Flush(); }

void SaveManager::SaveFailed(const std::string& why) {
  LogError(why + "; the file is left as it was");
  std::lock_guard lock(failureMutex_);
  // Stays set for the life of the manager, so one failure is enough to keep the notice available.
  saveFailed_ = true;
}

std::string SaveManager::SaveFailedNotice() const {
  std::lock_guard lock(failureMutex_);
  return saveFailed_ ? kSaveFailedNotice : "";
}

// Leaves a file of 0 bytes, which ReadSaveFile reports as no save and no problem, so the next Load
// starts a first play and keeps no copy. A folder that could not be made shows up as the failed
// open.
void SaveManager::ClearSave(const std::filesystem::path& dataFolder) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  const std::filesystem::path path = SavePathIn(dataFolder);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) LogError("cannot clear the save at " + path.string());
}

}  // namespace game
