// The three reels. A spin starts them one after the other, waits for all of them to stop, then
// plays every reel's reward effect at once and waits for those. The reels share one loop sound,
// from the first reel turning until the last one stops.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/ManagerInterfaces.h"
#include "game/slots/ReelsLoopSound.h"

namespace game {

class Tray;

class TrayContainer final : public engine::Component {
 public:
  TrayContainer(std::vector<Tray*> trays, int delayBetweenSpinsInMilliseconds)
      : trays_(std::move(trays)), delayBetweenSpinsInMilliseconds_(delayBetweenSpinsInMilliseconds) {}

  void Init();
  // The machine's resting look, which promises nothing: every slot shows one of the signs among
  // `possibleItems`, and the reward row is never three alike. The signs are kept for the slots
  // whose item flies to the grid.
  void ShowSigns(const std::vector<SlotItemPtr>& possibleItems);
  // `rewards`: one symbol per reel (an empty entry stops that reel on an empty face).
  engine::Task<> Spin(std::vector<SlotItemPtr> rewards, std::vector<SlotItemPtr> possibleItems);
  engine::Vec2 GetTrayPosition(int tray) const;
  // The item on reel `tray` has left for the grid: a sign takes its place on the reward row (never
  // the third of three alike). Without any sign known the slot is hidden until the next spin.
  void TurnOffImageInTray(int tray);
  void ParticleShineBack(bool isOn);

  const std::vector<Tray*>& Trays() const { return trays_; }
  bool IsSpinning() const { return spinning_; }

 private:
  // A sign for the reward slot of reel `tray` that does not make the reward row three alike
  // (unless there is only one sign); nullptr without signs.
  SlotItemPtr RestingSignFor(std::size_t tray) const;

  std::vector<Tray*> trays_;
  int delayBetweenSpinsInMilliseconds_;
  std::vector<SlotItemPtr> signs_;
  bool spinning_ = false;
  ReelsLoopSound loopSound_;
};

}  // namespace game
