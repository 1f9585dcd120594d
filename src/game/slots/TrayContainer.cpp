/*
 * Runs the reels as one machine: staggers their spins, waits for them together and picks the signs
 * they rest on. Init comes before the first spin, since it records the slot positions and hands
 * every reel the shared loop sound. ShowSigns fills the sign list that TurnOffImageInTray later
 * draws from.
 */
#include "game/slots/TrayContainer.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "game/slots/ISlotItem.h"
#include "game/slots/Tray.h"
#include "game/slots/TrayElement.h"

namespace game {

void TrayContainer::Init() {
  for (Tray* tray : trays_) {
    tray->Init();
    tray->SetLoopSound(&loopSound_);
  }
}

engine::Task<> TrayContainer::Spin(std::vector<SlotItemPtr> rewards, std::vector<SlotItemPtr> possibleItems) {
  // Missing rewards become null pointers, so rewards[i] below is valid for every reel; surplus
  // rewards are ignored.
  if (rewards.size() < trays_.size()) {
    engine::Log::Error("[SlotPanel] A spin brought " + std::to_string(rewards.size()) + " symbols for " +
                       std::to_string(trays_.size()) + " reels; the others stop on an empty face");
    rewards.resize(trays_.size());
  }
  // Stays set through the reward effects too, not just while the reels turn.
  spinning_ = true;
  for (Tray* tray : trays_) tray->SetPossibleResults(possibleItems);
  std::vector<engine::Task<>> spins;
  for (std::size_t i = 0; i < trays_.size(); ++i) {
    spins.push_back(trays_[i]->Spin(rewards[i]));
    // No pause follows the last reel: three reels take two pauses.
    if (i + 1 < trays_.size()) co_await engine::Delay(delayBetweenSpinsInMilliseconds_, DestroyToken());
  }
  co_await engine::WhenAll(std::move(spins));
  std::vector<engine::Task<>> effects;
  for (std::size_t i = 0; i < trays_.size(); ++i) effects.push_back(trays_[i]->RewardParticles(rewards[i]));
  co_await engine::WhenAll(std::move(effects));
  spinning_ = false;
}

engine::Vec2 TrayContainer::GetTrayPosition(int tray) const {
  if (tray < 0 || tray >= static_cast<int>(trays_.size())) return GetNode()->Transform().WorldPosition();
  return trays_[tray]->GetNode()->Transform().WorldPosition();
}

void TrayContainer::ShowSigns(const std::vector<SlotItemPtr>& possibleItems) {
  signs_.clear();
  for (const SlotItemPtr& symbol : possibleItems)
    if (symbol && symbol->IsSign() && !symbol->IsEmpty()) signs_.push_back(symbol);
  if (signs_.empty()) {
    engine::Log::Error("[SlotPanel] The reels know no sign to rest on; they show what a spin may bring");
    for (Tray* tray : trays_) tray->FillWith(possibleItems);
    return;
  }
  for (Tray* tray : trays_) tray->FillWith(signs_);
  // Reels are settled in order, each against what the others show now. With signs A and B and a
  // random row A A B, reel 0 may turn to B; reel 1 then faces B and B and must take A.
  for (std::size_t i = 0; i < trays_.size(); ++i) trays_[i]->ShowOnReward(RestingSignFor(i));
}

void TrayContainer::TurnOffImageInTray(int tray) {
  if (tray < 0 || tray >= static_cast<int>(trays_.size())) return;
  if (SlotItemPtr sign = RestingSignFor(static_cast<std::size_t>(tray))) trays_[tray]->ShowOnReward(sign);
  else trays_[tray]->TurnRewardImage(false);
}

SlotItemPtr TrayContainer::RestingSignFor(std::size_t tray) const {
  if (signs_.empty()) return nullptr;
  // The sign every other reel shows on its reward row, when they all show the same one.
  const std::string* rowSign = nullptr;
  // A lone reel has no row to match, and rowSign would still be null where it is read below.
  bool rowAlike = trays_.size() > 1;
  for (std::size_t i = 0; i < trays_.size() && rowAlike; ++i) {
    if (i == tray) continue;
    const TrayElement* face = trays_[i]->RewardElement();
    const SlotItemPtr shown = face && face->IsOn() ? face->Item() : nullptr;
    // One face that is hidden, empty, not a sign or different rules out a full match, so any sign
    // may follow. rowSign may outlive `shown` because the slot still holds the item.
    if (!shown || !shown->IsSign() || shown->IsEmpty() || (rowSign && *rowSign != shown->Sprite())) rowAlike = false;
    else rowSign = &shown->Sprite();
  }
  std::vector<SlotItemPtr> choices;
  for (const SlotItemPtr& sign : signs_)
    if (!rowAlike || sign->Sprite() != *rowSign) choices.push_back(sign);
  // Every sign has the row's sprite here, so a repeat is accepted rather than drawing from an
  // empty list.
  if (choices.empty()) choices = signs_;
  return choices[engine::Random::Shared().Range(0, static_cast<int>(choices.size()))];
}

void TrayContainer::ParticleShineBack(bool isOn) {
  for (Tray* tray : trays_) tray->ShineBack(isOn);
}

}  // namespace game
