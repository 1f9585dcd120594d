/*
 * Adds particle playback and node switching to a sequence as callbacks that run later. Those
 * callbacks capture values and weak node references, never the step itself, so a built sequence
 * outlives its step and skips nodes that have gone. Changing a step's settings after
 * AddTweenToSequence therefore does not affect the sequence already built.
 */
#include "game/ui/SequenceSteps.h"

#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Factories.h"

namespace game {

PlayParticle::PlayParticle(engine::ParticleEmitter* particleSystem, double durationSeconds, bool stopEmittingWhenOver)
    : particleSystem_(particleSystem), duration_(durationSeconds), stopEmittingWhenOver_(stopEmittingWhenOver) {}

void PlayParticle::AddTweenToSequence(const engine::SequencePtr& animationSequence) {
  // The delay goes on the shared sequence itself, so it holds back the other steps in it too,
  // unlike in SetObjectActiveStep.
  animationSequence->SetDelay(delay);
  // The emitter may go with its node before the sequence reaches it.
  std::weak_ptr<engine::Node> node = particleSystem_ ? particleSystem_->GetNode()->Weak() : std::weak_ptr<engine::Node>();
  engine::ParticleEmitter* emitter = particleSystem_;
  // The raw emitter pointer is used only while its node can be locked and is not marked destroyed;
  // an empty weak reference, from a null emitter, makes the callback do nothing.
  auto play = [node, emitter] {
    if (const auto alive = node.lock(); alive && !alive->IsDestroyed()) emitter->Play();
  };
  if (flowType == StepFlowType::Join) {
    animationSequence->JoinCallback(play);
  } else {
    animationSequence->AppendCallback(play);
  }
  animationSequence->AppendInterval(duration_);
  // What FinishParticles does, on values: the step may be gone before the sequence ends.
  const bool stop = stopEmittingWhenOver_;
  animationSequence->AppendCallback([node, emitter, stop] {
    if (const auto alive = node.lock(); stop && alive && !alive->IsDestroyed()) emitter->Stop();
  });
}

void PlayParticle::FinishParticles() {
  if (stopEmittingWhenOver_ && particleSystem_) particleSystem_->Stop();
}

SetObjectActiveStep::SetObjectActiveStep(engine::Node* targetObject, bool active, StepFlowType flow, double delaySeconds)
    : targetObject_(targetObject ? targetObject->Weak() : std::weak_ptr<engine::Node>()), active_(active) {
  flowType = flow;
  delay = delaySeconds;
}

// The temporary lock ends on return, so the pointer does not keep the node alive; it is null once
// the node has gone.
engine::Node* SetObjectActiveStep::TargetObject() const { return targetObject_.lock().get(); }

void SetObjectActiveStep::AddTweenToSequence(const engine::SequencePtr& animationSequence) {
  const std::shared_ptr<engine::Node> target = targetObject_.lock();
  // Read while the sequence is being built, before the callback can change the flag; a missing
  // target counts as inactive.
  wasActive_ = target && target->ActiveSelf();
  // A nested sequence carries the delay, so only this step waits.
  engine::SequencePtr step = engine::tween::NewSequence();
  step->SetDelay(delay);
  std::weak_ptr<engine::Node> weak = targetObject_;
  const bool active = active_;
  step->AppendCallback([weak, active] {
    if (const auto alive = weak.lock(); alive && !alive->IsDestroyed()) alive->SetActive(active);
  });
  Place(animationSequence, step);
}

// Needs an earlier AddTweenToSequence: until then wasActive_ is false and the target would be
// switched off.
void SetObjectActiveStep::ResetToInitialState() {
  if (const auto target = targetObject_.lock()) target->SetActive(wasActive_);
}

}  // namespace game
