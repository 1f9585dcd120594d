// The save file as the next launch would read it. The game writes its saves off the frame loop,
// so the writing save manager is flushed first: the running game's (through the registry) unless
// the test names its own.
#pragma once

#include <filesystem>

#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"

namespace testing_support {

inline void FlushSaves(game::ISaveManager* writing = nullptr) {
  if (!writing) {
    game::ManagerHandler* registry = game::ManagerHandler::Instance();
    writing = registry ? registry->SaveManager() : nullptr;
  }
  if (writing) writing->Flush();
}

inline game::GameSave SaveOnDisk(const std::filesystem::path& dataFolder, game::ISaveManager* writing = nullptr) {
  FlushSaves(writing);
  game::SaveManager reader(dataFolder);
  reader.Init(nullptr);
  reader.Load({}).Result();
  return reader.CurrentSave();
}

}  // namespace testing_support
