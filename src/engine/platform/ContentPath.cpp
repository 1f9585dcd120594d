#include "engine/platform/ContentPath.h"

#include <algorithm>

namespace engine {

bool IsPathInsideFolder(std::string_view path) {
  if (path.empty()) return false;
  // A NUL would end the name early for the system, after the checks below saw all of it.
  if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return false;
  const std::filesystem::path relative(path);
  if (relative.has_root_name() || relative.has_root_directory()) return false;
  const std::filesystem::path normal = relative.lexically_normal();
  return normal.empty() || *normal.begin() != "..";
}

std::optional<std::filesystem::path> ResolveInsideFolder(const std::filesystem::path& folder, std::string_view path) {
  if (!IsPathInsideFolder(path)) return std::nullopt;
  return folder / std::filesystem::path(path);
}

}  // namespace engine
