// The tutorial's coin collection: a double tap on the coin item in cell 17, then the counter's
// count-up.
#pragma once

#include "game/tutorial/ATutorialStep.h"

namespace game {

// Done when coins are granted with the fly animation (counted from the boot on).
class BasicTutorialStep4_1 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep4_1(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_4_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _currencyIsAdding = false;
};

// Done when the top bar's counter has finished counting up.
class BasicTutorialStep4_2 final : public ABasicTutorialStep {
 public:
  using ABasicTutorialStep::ABasicTutorialStep;
  std::string StepName() const override { return "step_4_2"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _currencyAnimationFinished = false;
  int finishedHandler_ = 0;
};

}  // namespace game
