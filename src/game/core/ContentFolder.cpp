#include "game/core/ContentFolder.h"

#include <cstdlib>

#include "engine/platform/Log.h"

namespace game {

std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir,
                                           const std::filesystem::path& executableDir) {
  if (overrideDir && !overrideDir->empty()) return *overrideDir;
  if (const char* fromEnvironment = std::getenv(kContentDirEnvironmentVariable);
      fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  std::filesystem::path nextToExecutable = executableDir / "content";
  std::error_code ec;
  if (!std::filesystem::is_directory(nextToExecutable, ec))
    engine::Log::Warning("[ContentFolder] No content folder at " + nextToExecutable.string() +
                         "; pass --content DIR");
  return nextToExecutable;
}

}  // namespace game
