/*
 * Turns a reel by tweening a fixed set of slots between recorded positions and rotating the slot
 * list to match. Init has to run first, because every move reads the positions it records. After
 * each full step the slot at list index i stands at recorded position i, so the reward position is
 * an index that names a different slot from step to step.
 */
#include "game/slots/Tray.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/slots/ISlotItem.h"
#include "game/slots/TrayElement.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {
constexpr int kRewardBurst = 24;
}

void Tray::Init() {
  elementsPositions_.clear();
  for (TrayElement* element : trayElements_)
    elementsPositions_.push_back(element->GetNode()->Transform().WorldPosition());
}

void Tray::SetPossibleResults(const std::vector<SlotItemPtr>& possibleItems) {
  if (possibleItems.empty()) {
    engine::Log::Error("[SlotPanel] A reel cannot be filled: no possible symbols");
    return;
  }
  const int count = static_cast<int>(possibleItems.size());
  for (int i = 0; i < static_cast<int>(trayElements_.size()); ++i) {
    // The middle slot keeps its face while it is shown, so the symbol in view does not change
    // before the reel turns. With five slots that is index 5 / 2 = 2; when hidden, it gets a new
    // symbol like the rest.
    if (i == MiddleIndex() && trayElements_[i]->IsOn()) continue;
    trayElements_[i]->SetItem(possibleItems[engine::Random::Shared().Range(0, count)]);
  }
}

void Tray::FillWith(const std::vector<SlotItemPtr>& symbols) {
  if (symbols.empty()) return;
  const int count = static_cast<int>(symbols.size());
  for (TrayElement* element : trayElements_) element->SetItem(symbols[engine::Random::Shared().Range(0, count)]);
}

void Tray::TurnRewardImage(bool isEnable) {
  if (TrayElement* element = RewardElement()) element->TurnImage(isEnable);
}

void Tray::ShowOnReward(const SlotItemPtr& symbol) {
  if (TrayElement* element = RewardElement()) {
    element->SetItem(symbol);
    element->TurnImage(true);
  }
}

// An index outside the list gives nullptr, which turns the reward methods into no-ops.
TrayElement* Tray::RewardElement() const {
  const int index = settings_.rewardPosition;
  return index >= 0 && index < static_cast<int>(trayElements_.size()) ? trayElements_[index] : nullptr;
}

bool Tray::IsShining() const { return shineBack_ && shineBack_->IsPlaying(); }

void Tray::ShineBack(bool isOn) {
  if (!shineBack_) return;
  if (isOn) shineBack_->Play();
  else shineBack_->Stop();
}

engine::SequencePtr Tray::MoveSlots(const engine::EaseFunction& ease, double duration) {
  auto sequence = engine::tween::NewSequence();
  const std::size_t count = trayElements_.size();
  // The last slot is not tweened; FullStep carries it to the top. The test adds to i because count
  // - 1 would wrap around on an empty reel.
  for (std::size_t i = 0; i + 1 < count && i + 1 < elementsPositions_.size(); ++i) {
    auto move = trayElements_[i]->Move(elementsPositions_[i + 1], duration);
    if (ease) move->SetEase(ease);
    sequence->Join(move);
  }
  sequence->SetTarget(GetNode());
  return sequence;
}

engine::Task<> Tray::FullStep() {
  auto sequence = MoveSlots(settings_.spinEase, settings_.spinDurationInSeconds);
  co_await engine::AwaitCompletion(sequence, DestroyToken());
  TrayElement* last = trayElements_.back();
  // The recorded positions stay put while the list rotates: slots A B C D become D A B C, and D
  // jumps only once C has reached its place. Needs at least one slot.
  last->GetNode()->Transform().SetWorldPosition(elementsPositions_.front());
  trayElements_.pop_back();
  trayElements_.insert(trayElements_.begin(), last);
}

// The reward is taken by value so that the coroutine holds its own pointer across the waits. With
// the default spinsNumber of 10 the reel makes 11 full steps, the last one outside the loop.
engine::Task<> Tray::Spin(SlotItemPtr reward) {
  spinCounter_ = 0;
  co_await engine::AwaitCompletion(MoveSlots(settings_.startSpinEase, settings_.startSpinDurationInSeconds),
                                   DestroyToken());
  loopSound_->ReelStarted();
  while (spinCounter_ < settings_.spinsNumber) {
    co_await FullStep();
    if (!trayElements_[MiddleIndex()]->IsOn()) trayElements_[MiddleIndex()]->TurnImage(true);
    ++spinCounter_;
    // The slot hidden when the last won item flew to the grid has moved on by now: show it again
    // wherever it is, so that no empty face scrolls through the window.
    if (spinCounter_ == 1)
      for (TrayElement* element : trayElements_) element->TurnImage(true);
  }
  loopSound_->ReelStopped();
  // rewardPosition has to be oneBeforeRewardPosition + 1: with 1 and 2, the step below carries
  // index 1 to index 2.
  if (settings_.oneBeforeRewardPosition >= 0 &&
      settings_.oneBeforeRewardPosition < static_cast<int>(trayElements_.size()))
    trayElements_[settings_.oneBeforeRewardPosition]->SetItem(reward);
  co_await FullStep();
  co_await engine::AwaitCompletion(MoveSlots(settings_.endSpinEase, settings_.stopSpinDurationInSeconds),
                                   DestroyToken());
}

engine::Task<> Tray::RewardParticles(SlotItemPtr reward) {
  // Only a storage item gets the sound, the burst and the longer wait, by default 2000 ms against
  // 200 ms. Several reels can be in here together, so the sound is not started while it still
  // plays.
  if (reward && !reward->IsEmpty() && !reward->IsSign()) {
    if (!IsUiSoundPlaying(SoundPlacementType::ItemAppearsOnTheReel))
      PlayUiSound(SoundPlacementType::ItemAppearsOnTheReel);
    if (rewardParticles_) rewardParticles_->Emit(kRewardBurst);
    co_await engine::Delay(settings_.waitBeforeMoveInMilliseconds, DestroyToken());
  } else {
    co_await engine::Delay(kSignRewardWaitMs, DestroyToken());
  }
}

}  // namespace game
