// Where the save manager hands each enciphered save: the writer replaces the file with it (through
// an ISaveFileWriter, atomically), at once or a little later. Whichever it is, the saves of one
// writer reach the file in the order they were handed over; a save handed over while an older one
// still waits replaces it, so only the newest is written; and Flush returns only once everything
// handed over has been written or has failed.
//
// The game writes on a thread of its own (ThreadedSaveWriter.h), so that the disk flush never
// holds up a frame; a build without threads writes in place (SynchronousSaveWriter), behind the
// same interface. MakeSaveWriter picks the build's choice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/save/SaveFileWriter.h"

namespace game {

// One save to write: the bytes for the file at `path`, and what to call (on the writing thread)
// with the reason when they could not be written; the old file is then intact.
struct SaveWrite {
  std::filesystem::path path;
  std::vector<std::uint8_t> bytes;
  std::function<void(const std::string& error)> onFailed;
};

class ISaveWriter {
 public:
  virtual ~ISaveWriter() = default;
  // Hands over the newest save. Every save handed to one writer is for the same file.
  virtual void Write(SaveWrite save) = 0;
  // Returns once every save handed over so far has been written or has failed.
  virtual void Flush() = 0;
};

// Writes each save before Write returns.
class SynchronousSaveWriter final : public ISaveWriter {
 public:
  explicit SynchronousSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter);
  void Write(SaveWrite save) override;
  void Flush() override {}

 private:
  std::unique_ptr<ISaveFileWriter> fileWriter_;
};

// The build's writer over `fileWriter` (the atomic file writer when empty): a writing thread, or
// in place where the build has no threads. A missing save folder is made before each write.
std::unique_ptr<ISaveWriter> MakeSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter = nullptr);

}  // namespace game
