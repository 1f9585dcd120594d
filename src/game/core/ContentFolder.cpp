/*
 * Picks the content folder by trying candidates in a fixed order. The shorter overloads fill in
 * the built-in source folder and the running program's folder, and the three-argument one does the
 * choosing. A path comes back even when no candidate exists, so callers still have to cope with a
 * missing folder.
 */
#include "game/core/ContentFolder.h"

#include <cstdlib>
#include <system_error>

#include "BuildSettings.h"
#include "engine/platform/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "[ContentFolder] ";

// The error_code form does not throw: a path that cannot be examined counts as no folder.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::filesystem::path Chosen(const std::filesystem::path& folder, const char* source) {
  if (!IsFolder(folder))
    engine::Log::Warning(std::string(kTag) + "No content folder at " + folder.string() + " (" + source + ")");
  return folder;
}

}  // namespace

std::filesystem::path RunningProgramFolder() {
  std::error_code ec;
  // This link exists on Linux; where it cannot be resolved, the current folder is used instead.
  const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", ec);
  if (!ec) return executable.parent_path();
  return std::filesystem::current_path(ec);
}

std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir,
                                           const std::filesystem::path& executableDir,
                                           const std::filesystem::path& sourceTreeContent) {
  if (overrideDir && !overrideDir->empty()) return Chosen(*overrideDir, "--content");
  // A variable that is set but empty counts as not set, like an empty option above.
  if (const char* fromEnvironment = std::getenv(kContentDirEnvironmentVariable);
      fromEnvironment && *fromEnvironment)
    return Chosen(fromEnvironment, kContentDirEnvironmentVariable);
  const std::filesystem::path nextToProgram = executableDir / "content";
  if (IsFolder(nextToProgram)) return nextToProgram;
  // Folds ".." by text alone, without touching the disk: /a/bin/../share becomes /a/share.
  const std::filesystem::path installed =
      (executableDir / build_settings::kInstalledContentFromProgram).lexically_normal();
  if (IsFolder(installed)) return installed;
  if (!sourceTreeContent.empty() && IsFolder(sourceTreeContent)) return sourceTreeContent;
  engine::Log::Warning(std::string(kTag) + "No content folder at " + nextToProgram.string() + " nor at " +
                       sourceTreeContent.string() + "; pass --content DIR");
  return nextToProgram;
}

std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir,
                                           const std::filesystem::path& executableDir) {
  return ResolveContentFolder(overrideDir, executableDir, build_settings::kSourceContentFolder);
}

std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir) {
  return ResolveContentFolder(overrideDir, RunningProgramFolder());
}

}  // namespace game
