// The tutorial's guided merges: each opens a few cells of the grid and waits for one merge.
#pragma once

#include "game/tutorial/ATutorialStep.h"

namespace game {

// A merge step whose flag is reset when it prepares and set by the next merge.
class AMergeTutorialStep : public ABasicTutorialStep {
 public:
  using ABasicTutorialStep::ABasicTutorialStep;
  engine::Task<> PrepareStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 protected:
  bool _isMergeStart = false;
};

// The first merge, between cells 12 and 13, shown with a drag; counted from the boot on.
class BasicTutorialStep2_1 final : public ABasicTutorialStep {
 public:
  BasicTutorialStep2_1(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_2_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> ProgressStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;

 private:
  bool _isMergeStart = false;
};

// A merge of the player's choice in cells 7, 12 and 13.
class BasicTutorialStep3_1 final : public AMergeTutorialStep {
 public:
  using AMergeTutorialStep::AMergeTutorialStep;
  std::string StepName() const override { return "step_3_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
};

// The same in cells 7, 11, 12 and 13.
class BasicTutorialStep3_2 final : public AMergeTutorialStep {
 public:
  using AMergeTutorialStep::AMergeTutorialStep;
  std::string StepName() const override { return "step_3_2"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
};

// The same in cells 7, 11, 12, 13 and 17; double taps work again once it ends.
class BasicTutorialStep3_3 final : public AMergeTutorialStep {
 public:
  BasicTutorialStep3_3(int stepNumber, TutorialUi* tutorialUi);
  std::string StepName() const override { return "step_3_3"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;
};

// The spin's chest dragged onto the chest beside it (cells 17 and 22), double taps held off.
class BasicTutorialStep6_1 final : public AMergeTutorialStep {
 public:
  using AMergeTutorialStep::AMergeTutorialStep;
  std::string StepName() const override { return "step_6_1"; }
  engine::Task<> CreateStep(engine::CancellationToken ct) override;
  engine::Task<> FinishStep(engine::CancellationToken ct) override;
};

}  // namespace game
