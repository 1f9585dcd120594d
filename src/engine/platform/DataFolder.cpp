/*
 * Settles the data folder and adds a log file beneath it. An override and SDL's preference path go
 * through the same creation and folder check, where a failure is logged and thrown. The log file
 * is optional: its failures only warn and yield nullptr.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <system_error>

namespace engine {
namespace {

constexpr const char* kTag = "[DataFolder] ";

[[noreturn]] void Fail(const std::string& message) {
  Log::Error(kTag + message);
  throw DataFolderError(message);
}

std::filesystem::path EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("cannot create data folder '" + folder.string() + "': " + error.message());
  // Passing the error code keeps this query from throwing a filesystem exception; a failed query
  // counts as not a folder.
  if (!std::filesystem::is_directory(folder, error)) {
    Fail("data folder '" + folder.string() + "' exists but is not a folder");
  }
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  // The working directory can change later without affecting an absolute path. Normalising works
  // on the text alone, so /a/b/../c becomes /a/c.
  return error ? folder : absolute.lexically_normal();
}

std::filesystem::path PreferencePath() {
  char* prefPath = SDL_GetPrefPath(kDataFolderOrganisation, kDataFolderApplication);
  if (!prefPath) Fail(std::string("no per-user data folder available: ") + SDL_GetError());
  std::filesystem::path path(prefPath);
  SDL_free(prefPath);
  return path;
}

}  // namespace

std::filesystem::path ResolveDataFolder(std::optional<std::string> overrideDir) {
  if (overrideDir) {
    // Only an absent override selects the preference path; an empty one is an error.
    if (overrideDir->empty()) Fail("the data folder override is empty");
    return EnsureFolder(*overrideDir);
  }
  return EnsureFolder(PreferencePath());
}

std::shared_ptr<FileLogSink> AttachDataFolderLog(const std::filesystem::path& dataFolder) {
  const std::filesystem::path logs = dataFolder / "logs";
  std::error_code error;
  std::filesystem::create_directories(logs, error);
  if (error) {
    Log::Warning(kTag + std::string("cannot create log folder '") + logs.string() +
                 "': " + error.message());
    return nullptr;
  }
  auto sink = std::make_shared<FileLogSink>((logs / "starspin.log").string());
  if (!sink->IsOpen()) {
    Log::Warning(kTag + std::string("cannot open log file in '") + logs.string() + "'");
    return nullptr;
  }
  Log::AddSink(sink);
  return sink;
}

}  // namespace engine
