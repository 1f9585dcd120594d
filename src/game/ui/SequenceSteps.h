// Two steps for designed sequences: playing a particle emitter for a while, and switching a node
// on or off at a moment of the sequence.
#pragma once

#include "engine/scene/ParticleEmitter.h"
#include "game/ui/AnimationSequence.h"

namespace engine {
class Node;
}

namespace game {

// Starts the emitter, waits `duration` seconds, then stops its emission when stopEmittingWhenOver.
class PlayParticle final : public AnimationStep {
 public:
  explicit PlayParticle(engine::ParticleEmitter* particleSystem, double durationSeconds = 1.0,
                        bool stopEmittingWhenOver = false);

  engine::ParticleEmitter* ParticleSystem() const { return particleSystem_; }
  void SetParticleSystem(engine::ParticleEmitter* particleSystem) { particleSystem_ = particleSystem; }
  double Duration() const { return duration_; }
  void SetDuration(double seconds) { duration_ = seconds; }
  bool StopEmittingWhenOver() const { return stopEmittingWhenOver_; }
  void SetStopEmittingWhenOver(bool stop) { stopEmittingWhenOver_ = stop; }

  // The sequence starts after this step's delay; the emitter plays (appended or joined), the
  // step lasts `duration`, then FinishParticles.
  void AddTweenToSequence(const engine::SequencePtr& animationSequence) override;
  void ResetToInitialState() override {}
  void FinishParticles();
  // Replaces the emitter.
  void SetTarget(engine::ParticleEmitter* newTarget) { particleSystem_ = newTarget; }

 private:
  engine::ParticleEmitter* particleSystem_;
  double duration_;
  bool stopEmittingWhenOver_;
};

// Sets the target's active flag to `active` after the step's delay; remembers the flag it had
// when the sequence was built so that ResetToInitialState can put it back.
class SetObjectActiveStep final : public AnimationStep {
 public:
  SetObjectActiveStep(engine::Node* targetObject, bool active, StepFlowType flow = StepFlowType::Append,
                      double delaySeconds = 0.0);

  engine::Node* TargetObject() const;
  bool Active() const { return active_; }
  bool WasActive() const { return wasActive_; }

  void AddTweenToSequence(const engine::SequencePtr& animationSequence) override;
  void ResetToInitialState() override;

 private:
  std::weak_ptr<engine::Node> targetObject_;
  bool active_;
  bool wasActive_ = false;
};

}  // namespace game
