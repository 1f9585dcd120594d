// Replacing the save file so that a crash or power loss at any moment leaves either the old file or
// the new one, never a torn or empty one: the bytes go to a temporary file in the same folder, are
// flushed to the disk, and the temporary file is then renamed over the old one (and the folder
// flushed so the rename itself is kept). A temporary file left by an interrupted save is simply
// overwritten by the next one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class ISaveFileWriter {
 public:
  virtual ~ISaveFileWriter() = default;
  // False (and `error` says why) when the file could not be replaced; the old file is then intact.
  virtual bool Replace(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                       std::string& error) = 0;
};

class AtomicSaveFileWriter : public ISaveFileWriter {
 public:
  bool Replace(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
               std::string& error) override;

  // The temporary file a save of `path` goes through first.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

 protected:
  // The steps of Replace, apart so that a test can stop between them as a crash would.
  virtual bool WriteTemporary(const std::filesystem::path& temporary,
                              const std::vector<std::uint8_t>& bytes, std::string& error);
  virtual bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& path,
                      std::string& error);
};

}  // namespace game
