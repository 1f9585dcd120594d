// Designed animation sequences built in code: a list of steps that each add their part to a fresh
// engine Sequence when the animation plays. A step has a delay and a flow type (appended after the
// steps before it, or joined to the start of the previous one). Views build these; behaviours
// play them.
//
//   AnimationSequence reveal;
//   reveal.Add(std::make_unique<TweenStep>([layer] { return tween::Fade(layer, 0.0f, 0.3); }));
//   reveal.Add(std::make_unique<SetObjectActiveStep>(layerNode, false));
//   reveal.Play();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace game {

enum class StepFlowType { Append, Join };

class AnimationStep {
 public:
  virtual ~AnimationStep() = default;
  // Adds this step's part to `animationSequence`.
  virtual void AddTweenToSequence(const engine::SequencePtr& animationSequence) = 0;
  // Puts what the step changed back as it was before the sequence was built.
  virtual void ResetToInitialState() = 0;

  double delay = 0.0;  // seconds
  StepFlowType flowType = StepFlowType::Append;

 protected:
  // Appends or joins `piece` by the flow type.
  void Place(const engine::SequencePtr& animationSequence, engine::TweenPtr piece) const;
};

// A step that plays one tween made when the sequence is built (a move, a scale, a fade…).
class TweenStep final : public AnimationStep {
 public:
  using Factory = std::function<engine::TweenPtr()>;
  explicit TweenStep(Factory factory, StepFlowType flow = StepFlowType::Append, double delaySeconds = 0.0);

  void AddTweenToSequence(const engine::SequencePtr& animationSequence) override;
  void ResetToInitialState() override {}

 private:
  Factory factory_;
};

class AnimationSequence {
 public:
  AnimationSequence() = default;
  AnimationSequence(AnimationSequence&&) noexcept = default;
  AnimationSequence& operator=(AnimationSequence&&) noexcept = default;

  AnimationSequence& Add(std::unique_ptr<AnimationStep> step);
  std::size_t StepCount() const { return steps_.size(); }

  // Builds a fresh sequence from the steps and plays it (a run still going is killed first).
  engine::SequencePtr Play();
  // Plays and completes when the run ends (at once for an empty sequence).
  engine::Task<> PlayAndWait(engine::CancellationToken ct = {});
  // The run in progress (nullptr when none).
  engine::SequencePtr Running() const;
  bool IsPlaying() const { return Running() != nullptr; }
  void Complete();
  void Kill();
  // Every step back to its initial state, last step first.
  void ResetToInitialState();

 private:
  std::vector<std::unique_ptr<AnimationStep>> steps_;
  engine::SequencePtr running_;
};

}  // namespace game
