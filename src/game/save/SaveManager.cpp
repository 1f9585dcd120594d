#include "game/save/SaveManager.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/Log.h"
#include "game/config/BasicRemoteData.h"
#include "game/save/FirstPlayState.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"

namespace game {
namespace {

void LogError(const std::string& message) { engine::Log::Error(SaveManager::kLogTag + message); }
void LogInfo(const std::string& message) { engine::Log::Info(SaveManager::kLogTag + message); }

// Nothing when the file is missing or cannot be read; an empty vector for a 0-byte file.
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LogError("cannot open " + path.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    LogError("cannot read " + path.string());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

SaveManager::SaveManager(std::filesystem::path dataFolder)
    : SaveManager(std::move(dataFolder), std::make_unique<AtomicSaveFileWriter>()) {}

SaveManager::SaveManager(std::filesystem::path dataFolder, std::unique_ptr<ISaveFileWriter> fileWriter)
    : savePath_(SavePathIn(dataFolder)), fileWriter_(std::move(fileWriter)) {}

std::filesystem::path SaveManager::SavePathIn(const std::filesystem::path& dataFolder) {
  return dataFolder / kSaveFileName;
}

void SaveManager::Init(IRemoteConfigManager* remoteConfigManager) {
  _remoteConfigManager = remoteConfigManager;
  _obfuscationSystem = std::make_unique<Rijndael>();
}

engine::Task<> SaveManager::Load(engine::CancellationToken) {
  if (!_obfuscationSystem) _obfuscationSystem = std::make_unique<Rijndael>();
  if (std::optional<GameSave> save = ReadSaveFile()) {
    _currentSave = std::move(*save);
  } else {
    KeepUnreadableSave();
    _currentSave = GameSave{};
    SetUpFirstGamePlay(_currentSave);
    LogInfo("no readable save; starting a first play");
  }
  _isInit = true;
  co_return;
}

// A save that exists but cannot be read is about to be replaced by a first play; a copy stays
// beside it so that the player's progress can still be recovered by hand.
void SaveManager::KeepUnreadableSave() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(savePath_, error) || std::filesystem::file_size(savePath_, error) == 0) {
    return;
  }
  std::filesystem::path copy = savePath_;
  copy += kUnreadableSuffix;
  std::filesystem::copy_file(savePath_, copy, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    LogError("cannot keep the unreadable save as " + copy.string() + ": " + error.message());
  } else {
    engine::Log::Warning(std::string(kLogTag) + "the unreadable save is kept as " + copy.string());
  }
}

std::optional<GameSave> SaveManager::ReadSaveFile() {
  std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(savePath_);
  if (!bytes || bytes->empty()) return std::nullopt;
  // The cipher logs its own "Error: " line on failure.
  std::optional<std::string> text = _obfuscationSystem->Decrypt(*bytes);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<GameSave> save = ReadGameSaveJson(*text, &error);
  if (!save) LogError("the save file is not a readable save (" + error + ")");
  return save;
}

void SaveManager::ResolveDependencies() {
  if (_currentSave.gameCount == 0) {
    if (_remoteConfigManager) {
      _currentSave.basicCurrency = _remoteConfigManager->GetBasicRemoteData().StartCurrency();
    } else {
      LogError("no remote configuration for the start balance; the balance stays " +
               std::to_string(_currentSave.basicCurrency));
    }
  }
  _currentSave.gameCount += 1;
}

void SaveManager::SetManagersToSave(std::vector<ISaveable*> savableManagers) {
  _savableManagers = std::move(savableManagers);
  hasSavableManagers_ = true;
}

void SaveManager::Save() {
  if (!hasSavableManagers_ || !_canSave) return;
  try {
    for (ISaveable* manager : _savableManagers) {
      if (manager) manager->Save();
    }
  } catch (const std::exception& error) {
    LogError(std::string("a manager failed to save its state (") + error.what() + "); the file is not written");
    return;
  }

  const std::string json = WriteGameSaveJson(_currentSave);
  std::error_code folderError;
  std::filesystem::create_directories(savePath_.parent_path(), folderError);
  if (folderError) {
    LogError("cannot create the save folder " + savePath_.parent_path().string() + ": " + folderError.message());
    return;
  }
  if (!_obfuscationSystem) _obfuscationSystem = std::make_unique<Rijndael>();
  std::optional<std::vector<std::uint8_t>> bytes = _obfuscationSystem->Encrypt(json);
  if (!bytes) {
    LogError("the save could not be enciphered; the file is left as it was");
    return;
  }
  std::string writeError;
  if (!fileWriter_->Replace(savePath_, *bytes, writeError)) {
    LogError("the save was not written (" + writeError + "); the file is left as it was");
  }
}

void SaveManager::ClearSave(const std::filesystem::path& dataFolder) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  const std::filesystem::path path = SavePathIn(dataFolder);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) LogError("cannot clear the save at " + path.string());
}

}  // namespace game
