// Paths that content names (a sprite or a sound clip in the catalogue) are relative to a content
// folder and must stay inside it: an absolute path, one that climbs out ("../../etc/passwd") or
// one with control characters in it names no content file. Decided by the path's text alone
// (".." is resolved against the components before it, links are not followed).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Whether `path` is a relative path that stays inside whatever folder it is taken against.
bool IsPathInsideFolder(std::string_view path);

// `folder` / `path` when `path` stays inside the folder; nullopt otherwise.
std::optional<std::filesystem::path> ResolveInsideFolder(const std::filesystem::path& folder, std::string_view path);

}  // namespace engine
