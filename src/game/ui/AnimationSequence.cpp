/*
 * Turns a stored list of steps into a new engine sequence on each Play, so one AnimationSequence
 * can be played many times. Steps are asked for their part in list order, which matters because a
 * joined step starts with the piece placed before it. Only the latest run is remembered, and
 * Complete and Kill act on that run alone.
 */
#include "game/ui/AnimationSequence.h"

#include <utility>

#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"

namespace game {

void AnimationStep::Place(const engine::SequencePtr& animationSequence, engine::TweenPtr piece) const {
  if (!piece) return;
  if (flowType == StepFlowType::Join) {
    animationSequence->Join(std::move(piece));
  } else {
    animationSequence->Append(std::move(piece));
  }
}

TweenStep::TweenStep(Factory factory, StepFlowType flow, double delaySeconds) : factory_(std::move(factory)) {
  flowType = flow;
  delay = delaySeconds;
}

void TweenStep::AddTweenToSequence(const engine::SequencePtr& animationSequence) {
  if (!factory_) return;
  // The factory runs at every build, so each run gets its own tween; a null result drops the step
  // together with its delay.
  engine::TweenPtr piece = factory_();
  if (!piece) return;
  if (delay > 0.0) piece->SetDelay(delay);
  Place(animationSequence, std::move(piece));
}

AnimationSequence& AnimationSequence::Add(std::unique_ptr<AnimationStep> step) {
  if (step) steps_.push_back(std::move(step));
  return *this;
}

engine::SequencePtr AnimationSequence::Play() {
  Kill();
  engine::SequencePtr sequence = engine::tween::NewSequence();
  for (const auto& step : steps_) step->AddTweenToSequence(sequence);
  running_ = sequence;
  return sequence;
}

engine::Task<> AnimationSequence::PlayAndWait(engine::CancellationToken ct) {
  // The local pointer stays in the coroutine frame, so a later Play or Kill that resets running_
  // does not take away the sequence awaited here.
  engine::SequencePtr sequence = Play();
  co_await engine::AwaitCompletion(sequence, ct);
}

engine::SequencePtr AnimationSequence::Running() const {
  return running_ && !running_->IsDone() ? running_ : nullptr;
}

void AnimationSequence::Complete() {
  if (engine::SequencePtr sequence = Running()) sequence->Complete();
}

void AnimationSequence::Kill() {
  if (engine::SequencePtr sequence = Running()) sequence->Kill();
  running_.reset();
}

void AnimationSequence::ResetToInitialState() {
  // Going backwards lets the earliest of several steps that changed the same thing restore it
  // last, so the oldest value wins.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) (*step)->ResetToInitialState();
}

}  // namespace game
