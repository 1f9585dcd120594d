// The tutorial's messages: each shows a step object and waits for a click on its continue button.
#pragma once

#include "game/tutorial/ATutorialStep.h"

namespace engine {
class Node;
}

namespace game {

// A message step: no restrictions, reset when it ends.
class AMessageTutorialStep : public ABasicTutorialStep {
 public:
  using ABasicTutorialStep::ABasicTutorialStep;
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 protected:
  // Shows the message when the step is created (none by default) …
  virtual engine::Node* ShowOnCreate() { return nullptr; }
  // … or, when that shows none, once the step waits.
  virtual engine::Node* ShowOnProgress() { return nullptr; }

 private:
  engine::Node* _shown = nullptr;
};

// About the chest won on the grid.
class BasicTutorialStep7_0 final : public AMessageTutorialStep {
 public:
  using AMessageTutorialStep::AMessageTutorialStep;
  std::string StepName() const override { return "step_7_0"; }

 protected:
  engine::Node* ShowOnCreate() override;
};

// About the puzzle board.
class BasicTutorialStep8_1 final : public AMessageTutorialStep {
 public:
  using AMessageTutorialStep::AMessageTutorialStep;
  std::string StepName() const override { return "step_8_1"; }

 protected:
  engine::Node* ShowOnProgress() override;
};

// Circles the board's first common covering piece (the board's centre when none is left).
class BasicTutorialStep8_2 final : public AMessageTutorialStep {
 public:
  using AMessageTutorialStep::AMessageTutorialStep;
  std::string StepName() const override { return "step_8_2"; }

 protected:
  engine::Node* ShowOnProgress() override;
};

// Holds the opened chest's pieces on the reward screen until the player goes on.
class BasicTutorialStep10_2 final : public AMessageTutorialStep {
 public:
  using AMessageTutorialStep::AMessageTutorialStep;
  std::string StepName() const override { return "step_10_2"; }
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 protected:
  engine::Node* ShowOnCreate() override;
};

}  // namespace game
