// The three reels. A spin starts them one after the other, waits for all of them to stop, then
// plays every reel's reward effect at once and waits for those.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class Tray;

class TrayContainer final : public engine::Component {
 public:
  TrayContainer(std::vector<Tray*> trays, int delayBetweenSpinsInMilliseconds)
      : trays_(std::move(trays)), delayBetweenSpinsInMilliseconds_(delayBetweenSpinsInMilliseconds) {}

  void Init();
  // `rewards`: one symbol per reel (an empty entry stops that reel on an empty face).
  engine::Task<> Spin(std::vector<SlotItemPtr> rewards, std::vector<SlotItemPtr> possibleItems);
  engine::Vec2 GetTrayPosition(int tray) const;
  void TurnOffImageInTray(int tray);
  void ParticleShineBack(bool isOn);

  const std::vector<Tray*>& Trays() const { return trays_; }
  bool IsSpinning() const { return spinning_; }

 private:
  std::vector<Tray*> trays_;
  int delayBetweenSpinsInMilliseconds_;
  bool spinning_ = false;
};

}  // namespace game
