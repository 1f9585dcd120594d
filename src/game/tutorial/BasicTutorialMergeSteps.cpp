/*
 * Runs the guided merges, which share one event, the storage panel's merge start. Most steps
 * inherit the wait: PrepareStep clears the flag and subscribes for one merge, CreateStep shows the
 * overlay and opens cells, ProgressStep waits, and FinishStep resets the overlay and unlocks the
 * cells. Step 2_1 stands apart with its own flag and a subscription made in its constructor. Steps
 * 3_3 and 6_1 also release the double-tap switch before the shared ending.
 */
#include "game/tutorial/BasicTutorialMergeSteps.h"

#include "game/storage/StoragePanel.h"
#include "game/tutorial/TutorialUi.h"

namespace game {

// ---- shared merge wait --------------------------------------------------------------------------
engine::Task<> AMergeTutorialStep::PrepareStep(engine::CancellationToken) {
  // Step 3_3 needs this reset: its constructor's subscription may have set the flag during an
  // earlier merge, such as the one in 2_1, and the wait would then end without a new merge.
  _isMergeStart = false;
  ListenOnce(StoragePanel::OnItemMergeStart, [this] { _isMergeStart = true; });
  return engine::CompletedTask();
}

engine::Task<> AMergeTutorialStep::ProgressStep(engine::CancellationToken ct) { return WaitForFlag(_isMergeStart, ct); }

engine::Task<> AMergeTutorialStep::FinishStep(engine::CancellationToken) {
  Ui().ResetSteps();
  UnlockCells();
  return engine::CompletedTask();
}

// ---- 2_1 ----------------------------------------------------------------------------------------
BasicTutorialStep2_1::BasicTutorialStep2_1(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  ListenOnce(StoragePanel::OnItemMergeStart, [this] { _isMergeStart = true; });
}

engine::Task<> BasicTutorialStep2_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep2_1();
  OpenCells({12, 13});
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep2_1::ProgressStep(engine::CancellationToken ct) { return WaitForFlag(_isMergeStart, ct); }

engine::Task<> BasicTutorialStep2_1::FinishStep(engine::CancellationToken) {
  Ui().ResetSteps();
  UnlockCells();
  return engine::CompletedTask();
}

// ---- 3_1, 3_2 -----------------------------------------------------------------------------------
engine::Task<> BasicTutorialStep3_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep3_1();
  // Each step passes its full list, because the previous merge step's FinishStep unlocked the
  // cells. The lists grow by one: 7, 12, 13 here, then 11 is added in 3_2 and 17 in 3_3.
  OpenCells({7, 12, 13});
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep3_2::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep3_2();
  OpenCells({7, 11, 12, 13});
  return engine::CompletedTask();
}

// ---- 3_3 ----------------------------------------------------------------------------------------
// Its first subscription only answers the boot-time merge listeners' first merge; the wait itself
// counts merges from PrepareStep on, like the other merge steps.
BasicTutorialStep3_3::BasicTutorialStep3_3(int stepNumber, TutorialUi* tutorialUi)
    : AMergeTutorialStep(stepNumber, tutorialUi) {
  ListenOnce(StoragePanel::OnItemMergeStart, [this] { _isMergeStart = true; });
}

engine::Task<> BasicTutorialStep3_3::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep3_3();
  OpenCells({7, 11, 12, 13, 17});
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep3_3::FinishStep(engine::CancellationToken ct) {
  // This step never sets the switch itself; it lifts any block already in force.
  StoragePanel::BlockDoubleTap = false;
  return AMergeTutorialStep::FinishStep(ct);
}

// ---- 6_1 ----------------------------------------------------------------------------------------
engine::Task<> BasicTutorialStep6_1::CreateStep(engine::CancellationToken) {
  // Set before the cells open, so that a double tap cannot act on a chest that is meant to be
  // merged.
  StoragePanel::BlockDoubleTap = true;
  Ui().TurnOnStep6_1();
  OpenCells({17, 22});
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep6_1::FinishStep(engine::CancellationToken ct) {
  StoragePanel::BlockDoubleTap = false;
  return AMergeTutorialStep::FinishStep(ct);
}

}  // namespace game
