// The tutorial's chest and tab steps: the merged chest double-tapped over to the puzzle board,
// a chest opened from the queue, and a last tab press.
#pragma once

#include "game/tutorial/ATutorialStep.h"

namespace game {

// A double tap on the chest in cell 22; only double taps during the step count.
class BasicTutorialStep7_1 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep7_1(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_7_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _doubleTaped = false;
  int doubleTapHandler_ = 0;
};

// A chest of the queue starts opening (counted from the boot on); single taps open no popup.
class BasicTutorialStep10_1 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep10_1(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_10_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _waitForOpeningChest = false;
  int openingHandler_ = 0;
};

// Any tab press, the selected tab's included (counted from the boot on); the queue keeps its
// no-chest notice back meanwhile.
class BasicTutorialStep11_1 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep11_1(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_11_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _changeTab = false;
};

}  // namespace game
