/*
 * Reads a file's bytes into a string after checking that the path names an existing regular file;
 * each failure stores its message and yields nullopt through one helper.
 */
#include "engine/json/FileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {
std::optional<std::string> Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}
}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* error) {
  // Passing an error_code makes the filesystem checks return false on trouble instead of throwing.
  std::error_code status;
  if (!std::filesystem::exists(path, status)) {
    return Fail(error, "'" + path.string() + "' does not exist");
  }
  if (!std::filesystem::is_regular_file(path, status)) {
    return Fail(error, "'" + path.string() + "' is not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open '" + path.string() + "': " + std::strerror(errno));
  std::ostringstream text;
  // An empty file sets failbit on `text`, not `in`, and still returns an empty string.
  text << in.rdbuf();
  if (in.bad()) return Fail(error, "cannot read '" + path.string() + "'");
  return text.str();
}

}  // namespace engine
