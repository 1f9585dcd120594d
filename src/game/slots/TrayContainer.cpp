/*
 * Runs the reels as one machine: it fills them, starts them staggered, and joins them before the
 * reward effects and again after. Init must come before the first Spin, since it makes each reel
 * record its positions.
 */
#include "game/slots/TrayContainer.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "game/slots/Tray.h"

namespace game {

void TrayContainer::Init() {
  for (Tray* tray : trays_) tray->Init();
}

// Both lists are taken by value, so the coroutine owns them across its waits.
engine::Task<> TrayContainer::Spin(std::vector<SlotItemPtr> rewards, std::vector<SlotItemPtr> possibleItems) {
  if (rewards.size() < trays_.size()) {
    engine::Log::Error("[SlotPanel] A spin brought " + std::to_string(rewards.size()) + " symbols for " +
                       std::to_string(trays_.size()) + " reels; the others stop on an empty face");
    // The added entries are null pointers, which the reels accept; surplus rewards are ignored.
    rewards.resize(trays_.size());
  }
  spinning_ = true;
  for (Tray* tray : trays_) tray->SetPossibleResults(possibleItems);
  std::vector<engine::Task<>> spins;
  for (std::size_t i = 0; i < trays_.size(); ++i) {
    spins.push_back(trays_[i]->Spin(rewards[i]));
    // No wait follows the last reel: three reels at a delay of 100 ms start at about 0, 100 and
    // 200 ms.
    if (i + 1 < trays_.size()) co_await engine::Delay(delayBetweenSpinsInMilliseconds_, DestroyToken());
  }
  co_await engine::WhenAll(std::move(spins));
  std::vector<engine::Task<>> effects;
  for (std::size_t i = 0; i < trays_.size(); ++i) effects.push_back(trays_[i]->RewardParticles(rewards[i]));
  co_await engine::WhenAll(std::move(effects));
  // IsSpinning() stays true through the reward effects, not just while the reels turn.
  spinning_ = false;
}

engine::Vec2 TrayContainer::GetTrayPosition(int tray) const {
  // An unknown reel number yields the container's own position.
  if (tray < 0 || tray >= static_cast<int>(trays_.size())) return GetNode()->Transform().WorldPosition();
  return trays_[tray]->GetNode()->Transform().WorldPosition();
}

void TrayContainer::TurnOffImageInTray(int tray) {
  if (tray >= 0 && tray < static_cast<int>(trays_.size())) trays_[tray]->TurnRewardImage(false);
}

void TrayContainer::ParticleShineBack(bool isOn) {
  for (Tray* tray : trays_) tray->ShineBack(isOn);
}

}  // namespace game
