/*
 * Runs the two guided spins, each split into a pair of steps. The first of a pair (1_1, 5_1)
 * subscribes to the spin start and forces the symbols in PrepareStep, then ends once a spin
 * starts. The second (1_2, 5_2) clears the overlay and waits for the storage panel to report that
 * the new item's move has finished. Both second steps subscribe to that same event in their
 * constructors, so they can hear each other's landings.
 */
#include "game/tutorial/BasicTutorialSpinSteps.h"

#include "game/core/ManagerHandler.h"
#include "game/storage/StoragePanel.h"
#include "game/tutorial/TutorialUi.h"

namespace game {
// ---- shared spin wait ---------------------------------------------------------------------------
engine::Task<> ASpinTutorialStep::PrepareStep(engine::CancellationToken) {
  // Subscribed here and not in a constructor, so spins started before PrepareStep do not count.
  // Without a slot manager nothing sets the flag, though the symbols are still forced.
  if (ISlotManager* slot = Managers() ? Managers()->SlotManager() : nullptr)
    ListenOnce(slot->OnSpinStart(), [this] { _spinStart = true; });
  ForceNextSpin(ForcedSymbols());
  return engine::CompletedTask();
}

engine::Task<> ASpinTutorialStep::ProgressStep(engine::CancellationToken ct) { return WaitForFlag(_spinStart, ct); }

engine::Task<> ASpinTutorialStep::FinishStep(engine::CancellationToken) {
  Ui().ResetSteps();
  return engine::CompletedTask();
}

// ---- 1_1 ----------------------------------------------------------------------------------------
engine::Task<> BasicTutorialStep1_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep1_1();
  return engine::CompletedTask();
}

// ---- 1_2 ----------------------------------------------------------------------------------------
BasicTutorialStep1_2::BasicTutorialStep1_2(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  // Subscribed early and never reset, so an item that lands before CreateStep runs is not missed.
  ListenOnce(StoragePanel::OnNewItemFromSlotMoveFinished, [this] { _newItemMoveFinished = true; });
}

engine::Task<> BasicTutorialStep1_2::CreateStep(engine::CancellationToken) {
  Ui().ResetSteps();
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep1_2::ProgressStep(engine::CancellationToken ct) {
  return WaitForFlag(_newItemMoveFinished, ct);
}

engine::Task<> BasicTutorialStep1_2::FinishStep(engine::CancellationToken) {
  // This step opens no cells itself; the call lifts a lock that was set before it.
  UnlockCells();
  return engine::CompletedTask();
}

// ---- 5_1 ----------------------------------------------------------------------------------------
// The cells stay locked when the spin starts, until the merge step replaces the lock.
engine::Task<> BasicTutorialStep5_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep5_1();
  OpenCells({17});
  return engine::CompletedTask();
}

// ---- 5_2 ----------------------------------------------------------------------------------------
BasicTutorialStep5_2::BasicTutorialStep5_2(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  landedHandler_ = Listen(StoragePanel::OnNewItemFromSlotMoveFinished, [this] { _newItemMoveFinished = true; });
}

engine::Task<> BasicTutorialStep5_2::CreateStep(engine::CancellationToken) {
  // Needed because the coin item's landing, awaited in 1_2, raises the same event and may already
  // have set this flag. Without the reset the step would end before the chest arrives.
  _newItemMoveFinished = false;
  Ui().ResetSteps();
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep5_2::ProgressStep(engine::CancellationToken ct) {
  return WaitForFlag(_newItemMoveFinished, ct);
}

engine::Task<> BasicTutorialStep5_2::FinishStep(engine::CancellationToken) {
  // Unlike 1_2, this ending leaves the cells alone: the list with only cell 17 from 5_1 stays
  // until step 6_1 opens 17 and 22.
  Unlisten(StoragePanel::OnNewItemFromSlotMoveFinished, landedHandler_);
  return engine::CompletedTask();
}

}  // namespace game
