// The tutorial's two guided spins: each forces the next spin's symbols, waits for the spin to
// start, then for the won item to land on the grid.
#pragma once

#include "game/tutorial/ATutorialStep.h"

namespace game {

// A guided spin: the next spin is forced to the step's symbols, and the step ends when a spin
// starts; the overlay goes, the cells stay as the step left them.
class ASpinTutorialStep : public ABasicTutorialStep {
 public:
  using ABasicTutorialStep::ABasicTutorialStep;
  engine::Task<> PrepareStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 protected:
  virtual std::vector<std::string> ForcedSymbols() const = 0;

 private:
  bool _spinStart = false;
};

// Points at the spin button; the spin shows sign, sign and a coin item.
class BasicTutorialStep1_1 final : public ASpinTutorialStep {
 public:
  using ASpinTutorialStep::ASpinTutorialStep;
  std::string StepName() const override { return "step_1_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;

 protected:
  std::vector<std::string> ForcedSymbols() const override { return {"sign", "sign", "coin"}; }
};

// Waits, with nothing shown, until the coin item has landed (counted from the boot on).
class BasicTutorialStep1_2 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep1_2(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_1_2"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _newItemMoveFinished = false;
};

// Points at the spin button again with only cell 17 open; the spin shows sign, basic chest, sign.
class BasicTutorialStep5_1 final : public ASpinTutorialStep {
 public:
  using ASpinTutorialStep::ASpinTutorialStep;
  std::string StepName() const override { return "step_5_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;

 protected:
  std::vector<std::string> ForcedSymbols() const override { return {"sign", "basic_chest", "sign"}; }
};

// Waits until the chest of that spin has landed; only landings during the step count.
class BasicTutorialStep5_2 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep5_2(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_5_2"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _newItemMoveFinished = false;
  int landedHandler_ = 0;
};

}  // namespace game
