#include "engine/platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string SystemError(const char* what, const std::filesystem::path& file) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// The length of the file up to and including its last line break (0 when it holds none): where a
// cut last line starts. Read backwards a block at a time; a cut line is one record long.
off_t EndOfLastWholeLine(int fd, off_t size) {
  std::array<char, 4096> block{};
  off_t end = size;
  while (end > 0) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(block.size()));
    const ssize_t n = ::pread(fd, block.data(), static_cast<std::size_t>(end - start), start);
    if (n <= 0) return size;  // unreadable: leave the file as it is
    for (ssize_t i = n; i > 0; --i) {
      if (block[static_cast<std::size_t>(i - 1)] == '\n') return start + i;
    }
    end = start;
  }
  return 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool AppendWholeLine(const std::filesystem::path& file, std::string_view line, std::string& error) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = SystemError("cannot open", file);
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    error = SystemError("cannot inspect", file);
    ::close(fd);
    return false;
  }
  off_t before = status.st_size;
  if (before > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, before - 1) == 1 && last != '\n') {
      before = EndOfLastWholeLine(fd, before);
      if (::ftruncate(fd, before) != 0) {
        error = SystemError("cannot cut the unfinished last line of", file);
        ::close(fd);
        return false;
      }
    }
  }
  std::string text(line);
  text += '\n';
  if (!WriteAll(fd, text)) {
    error = SystemError("cannot write to", file);
    // Cut back whatever part of the line reached the file.
    if (::ftruncate(fd, before) != 0) error += "; the cut line stays until the next append";
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = SystemError("cannot close", file);
    if (::truncate(file.c_str(), before) != 0) error += "; the cut line stays until the next append";
    return false;
  }
  return true;
}

}  // namespace engine
