#include "game/save/SaveWriter.h"

#include <utility>

#include "game/save/ThreadedSaveWriter.h"

namespace game {

SynchronousSaveWriter::SynchronousSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter)
    : fileWriter_(std::move(fileWriter)) {}

void SynchronousSaveWriter::Write(SaveWrite save) {
  std::string error;
  if (!fileWriter_->Replace(save.path, save.bytes, error) && save.onFailed) save.onFailed(error);
}

std::unique_ptr<ISaveWriter> MakeSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter) {
  if (!fileWriter) fileWriter = std::make_unique<AtomicSaveFileWriter>();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return std::make_unique<SynchronousSaveWriter>(std::move(fileWriter));
#else
  return std::make_unique<ThreadedSaveWriter>(std::move(fileWriter));
#endif
}

}  // namespace game
