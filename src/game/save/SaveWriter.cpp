/*
 * Puts together the chain that carries a save to disk: a writer that decides on which thread to
 * write, a file writer that makes the folder, and the file writer that replaces the file. Each
 * owns the next, and a failure travels back as a false result with its reason until the save's own
 * callback receives it.
 */
#include "game/save/SaveWriter.h"

#include <utility>

#include "game/save/ThreadedSaveWriter.h"

namespace game {
namespace {

// The game's save folder may not exist yet (a first launch, a cleared folder): it is made first.
class FolderMakingFileWriter final : public ISaveFileWriter {
 public:
  explicit FolderMakingFileWriter(std::unique_ptr<ISaveFileWriter> fileWriter) : fileWriter_(std::move(fileWriter)) {}
  bool Replace(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
               std::string& error) override {
    std::error_code folderError;
    // A folder that already exists is no error here, so later saves pass straight on to the
    // replacement.
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) {
      error = "cannot create the save folder " + path.parent_path().string() + ": " + folderError.message();
      return false;
    }
    return fileWriter_->Replace(path, bytes, error);
  }

 private:
  std::unique_ptr<ISaveFileWriter> fileWriter_;
};

}  // namespace

SynchronousSaveWriter::SynchronousSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter)
    : fileWriter_(std::move(fileWriter)) {}

void SynchronousSaveWriter::Write(SaveWrite save) {
  std::string error;
  if (!fileWriter_->Replace(save.path, save.bytes, error) && save.onFailed) save.onFailed(error);
}

std::unique_ptr<ISaveWriter> MakeSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter) {
  if (!fileWriter) fileWriter = std::make_unique<AtomicSaveFileWriter>();
  fileWriter = std::make_unique<FolderMakingFileWriter>(std::move(fileWriter));
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // Emscripten without pthreads cannot start a thread, so the disk work happens inside Write.
  return std::make_unique<SynchronousSaveWriter>(std::move(fileWriter));
#else
  return std::make_unique<ThreadedSaveWriter>(std::move(fileWriter));
#endif
}

}  // namespace game
