// A placeholder manager: its Init and Load complete at once. The boot does not create it.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class PlayerManager final : public IManager, public IPlayerManager {
 public:
  void Init() {}
  engine::Task<> Load(engine::CancellationToken) override { return engine::CompletedTask(); }
};

}  // namespace game
