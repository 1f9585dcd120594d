/*
 * Runs three tutorial steps that wait for a player action on a chest or a tab. Each constructor
 * subscribes a callback that only sets a flag. CreateStep then shows the overlay object and sets
 * the input switches, ProgressStep waits on the flag, and FinishStep puts the switches back and
 * resets the overlay. The switches are static members of the storage panel and the chest queue, so
 * a value left behind would outlive the step.
 */
#include "game/tutorial/BasicTutorialChestSteps.h"

#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestRewards.h"
#include "game/storage/StoragePanel.h"
#include "game/tutorial/TutorialUi.h"
#include "game/ui/TabButton.h"

namespace game {

// ---- 7_1 ----------------------------------------------------------------------------------------
BasicTutorialStep7_1::BasicTutorialStep7_1(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  // The id is kept so that FinishStep can unsubscribe. Until then each double tap sets the flag,
  // even one made before the step begins.
  doubleTapHandler_ = Listen(StoragePanel::OnDoubleTap, [this] { _doubleTaped = true; });
}

engine::Task<> BasicTutorialStep7_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep7_1();
  OpenCells({22});
  // Forgets double taps made since construction; otherwise an earlier one would end the wait at
  // once.
  _doubleTaped = false;
  // The awaited gesture has to get through, whatever an earlier step left in the shared switch.
  StoragePanel::BlockDoubleTap = false;
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep7_1::ProgressStep(engine::CancellationToken ct) { return WaitForFlag(_doubleTaped, ct); }

engine::Task<> BasicTutorialStep7_1::FinishStep(engine::CancellationToken) {
  Unlisten(StoragePanel::OnDoubleTap, doubleTapHandler_);
  StoragePanel::BlockDoubleTap = false;
  Ui().ResetSteps();
  UnlockCells();
  return engine::CompletedTask();
}

// ---- 10_1 ---------------------------------------------------------------------------------------
BasicTutorialStep10_1::BasicTutorialStep10_1(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  openingHandler_ = Listen(ChestRewards::OnOpeningChestStart, [this] { _waitForOpeningChest = true; });
}

engine::Task<> BasicTutorialStep10_1::CreateStep(engine::CancellationToken) {
  // Holds for the whole wait and is released only in FinishStep.
  ChestQueue::BlockSingleTap = true;
  Ui().TurnOnStep10_1();
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep10_1::ProgressStep(engine::CancellationToken ct) {
  // CreateStep does not clear this flag, so an opening that began earlier already satisfies the
  // wait.
  return WaitForFlag(_waitForOpeningChest, ct);
}

engine::Task<> BasicTutorialStep10_1::FinishStep(engine::CancellationToken) {
  ChestQueue::BlockSingleTap = false;
  Unlisten(ChestRewards::OnOpeningChestStart, openingHandler_);
  Ui().ResetSteps();
  return engine::CompletedTask();
}

// ---- 11_1 ---------------------------------------------------------------------------------------
BasicTutorialStep11_1::BasicTutorialStep11_1(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  Listen(TabButton::OnTabButtonClicked(), [this] { _changeTab = true; });
}

engine::Task<> BasicTutorialStep11_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep11_1();
  ChestQueue::DontShowNoChestPopup = true;
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep11_1::ProgressStep(engine::CancellationToken ct) { return WaitForFlag(_changeTab, ct); }

engine::Task<> BasicTutorialStep11_1::FinishStep(engine::CancellationToken) {
  ChestQueue::DontShowNoChestPopup = false;
  Ui().ResetSteps();
  return engine::CompletedTask();
}

}  // namespace game
