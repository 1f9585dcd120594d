/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. Replace
 * runs WriteTemporary, then Commit, and the order matters: the bytes must be on the disk before
 * the rename makes them visible under the real name. Whichever step fails fills `error`, and the
 * temporary file is removed.
 */
#include "game/save/SaveFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace game {
namespace {

// Reads errno, so it must be called right after the failed call; a close in between could
// overwrite the reason.
std::string SystemError(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Flushes a folder's entries (the rename) to the disk; a failure here is not fatal to the save.
void SyncFolder(const std::filesystem::path& folder) {
  // A path without a folder part has an empty parent, which means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path AtomicSaveFileWriter::TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appends to the whole name, keeping the extension and the folder; rename can't move a file
  // between file systems.
  temporary += ".tmp";
  return temporary;
}

bool AtomicSaveFileWriter::Replace(const std::filesystem::path& path,
                                   const std::vector<std::uint8_t>& bytes, std::string& error) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  if (!WriteTemporary(temporary, bytes, error)) {
    std::error_code ignored;
    // The error_code overload doesn't throw when there is no file to remove, and `error` keeps the
    // first reason.
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return Commit(temporary, path, error);
}

bool AtomicSaveFileWriter::WriteTemporary(const std::filesystem::path& temporary,
                                          const std::vector<std::uint8_t>& bytes, std::string& error) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = SystemError("cannot create", temporary);
    return false;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than offered: if 6 of 10 go out, the next round offers the last 4
    // from offset 6.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are offered
      // again.
      if (errno == EINTR) continue;
      error = SystemError("cannot write", temporary);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // Without the flush, the rename could reach the disk before the data, and a power loss would
  // leave a torn file under the real name.
  if (::fsync(fd) != 0) {
    error = SystemError("cannot flush", temporary);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = SystemError("cannot close", temporary);
    return false;
  }
  return true;
}

bool AtomicSaveFileWriter::Commit(const std::filesystem::path& temporary,
                                  const std::filesystem::path& path, std::string& error) {
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = SystemError("cannot rename the temporary file over", path);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  // The new file is already in place, so a failed folder flush doesn't turn the result into false.
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace game
