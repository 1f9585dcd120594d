// One reel: a short column of symbol slots that turns like a conveyor. Every full step moves each
// slot one recorded position down; the bottom slot then jumps to the top and becomes the first of
// the list. A spin runs a start jolt, a number of steps, then puts the won symbol just above the
// reward position so that the last step brings it to rest there, and a stop jolt.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/core/ManagerInterfaces.h"
#include "game/slots/ReelsLoopSound.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class TrayElement;

class Tray final : public engine::Component {
 public:
  struct Settings {
    double startSpinDurationInSeconds = 0.1;
    double spinDurationInSeconds = 0.1;
    double stopSpinDurationInSeconds = 0.1;
    int spinsNumber = 10;
    engine::EaseFunction startSpinEase;  // empty: linear
    engine::EaseFunction spinEase;
    engine::EaseFunction endSpinEase;
    int waitBeforeMoveInMilliseconds = 2000;
    int oneBeforeRewardPosition = 1;
    int rewardPosition = 2;
  };
  static constexpr int kSignRewardWaitMs = 200;

  Tray(std::vector<TrayElement*> trayElements, engine::ParticleEmitter* rewardParticles,
       engine::ParticleEmitter* shineBack, Settings settings)
      : trayElements_(std::move(trayElements)),
        rewardParticles_(rewardParticles),
        shineBack_(shineBack),
        settings_(std::move(settings)) {}

  // Records the world position of every slot, in list order.
  void Init();
  // The reels of one machine share their loop sound (not owned; it must outlive the tray). A tray
  // on its own plays its own.
  void SetLoopSound(ReelsLoopSound* loopSound) { loopSound_ = loopSound ? loopSound : &ownLoopSound_; }
  // Every slot but the shown middle one gets a symbol drawn uniformly from `possibleItems`.
  void SetPossibleResults(const std::vector<SlotItemPtr>& possibleItems);
  // Every slot, the middle one too, gets a symbol drawn from `symbols` (the reel's first look).
  void FillWith(const std::vector<SlotItemPtr>& symbols);
  // Shows or hides the slot at the reward position.
  void TurnRewardImage(bool isEnable);
  // The slot at the reward position shows `symbol`.
  void ShowOnReward(const SlotItemPtr& symbol);
  // One spin ending on `reward` (may be empty: the reel stops on an empty face).
  engine::Task<> Spin(SlotItemPtr reward);
  // The reward effect for the symbol the reel stopped on, then the wait before the reel is done.
  engine::Task<> RewardParticles(SlotItemPtr reward);
  void ShineBack(bool isOn);

  // The slots in their current list order (top first) and the recorded positions.
  const std::vector<TrayElement*>& Elements() const { return trayElements_; }
  const std::vector<engine::Vec2>& ElementsPositions() const { return elementsPositions_; }
  TrayElement* RewardElement() const;
  int SpinCounter() const { return spinCounter_; }
  bool IsShining() const;
  const Settings& GetSettings() const { return settings_; }

 private:
  int MiddleIndex() const { return static_cast<int>(trayElements_.size()) / 2; }
  engine::SequencePtr MoveSlots(const engine::EaseFunction& ease, double duration);
  engine::Task<> FullStep();

  std::vector<TrayElement*> trayElements_;
  engine::ParticleEmitter* rewardParticles_;
  engine::ParticleEmitter* shineBack_;
  Settings settings_;
  std::vector<engine::Vec2> elementsPositions_;
  int spinCounter_ = 0;
  ReelsLoopSound ownLoopSound_;
  ReelsLoopSound* loopSound_ = &ownLoopSound_;
};

}  // namespace game
