// The per-app persistent data folder: the --data-dir override, or SDL's per-user preference path.
// The folder is created if missing. The data folder's log file lives at <data>/logs/starspin.log.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

// Thrown when the data folder cannot be found or created; the message names the path and reason.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kDataFolderOrganisation = "Starspin";
inline constexpr const char* kDataFolderApplication = "starspin";

// Returns the data folder (an absolute path), creating it when missing. Throws DataFolderError
// (after logging an error line) when it cannot be created or is not a folder.
std::filesystem::path ResolveDataFolder(std::optional<std::string> overrideDir);

// Opens <dataFolder>/logs/starspin.log (creating logs/) and attaches it to the log. Returns the
// sink so the caller can detach it, or nullptr (with a warning line) when the file cannot be opened.
std::shared_ptr<FileLogSink> AttachDataFolderLog(const std::filesystem::path& dataFolder);

}  // namespace engine
