// Where the shipped content (catalogue, art, sounds) is read from: the --content DIR option, else
// the STARSPIN_CONTENT_DIR environment variable, else the "content" folder next to the executable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

inline constexpr const char* kContentDirEnvironmentVariable = "STARSPIN_CONTENT_DIR";

std::filesystem::path ResolveContentFolder(const std::optional<std::string>& overrideDir,
                                           const std::filesystem::path& executableDir);

}  // namespace game
