/*
 * Runs two tutorial steps that each wait on a bool raised by a game event. The first subscribes in
 * its constructor, so a currency animation raised before its turn already counts. The second
 * subscribes in CreateStep and drops the handler in FinishStep, so it sees only what happens in
 * between.
 */
#include "game/tutorial/BasicTutorialCoinSteps.h"

#include "game/core/ManagerHandler.h"
#include "game/storage/StoragePanel.h"
#include "game/tutorial/TutorialUi.h"
#include "game/shell/TopBar.h"

namespace game {

// ---- 4_1 ----------------------------------------------------------------------------------------
BasicTutorialStep4_1::BasicTutorialStep4_1(int stepNumber, TutorialUi* tutorialUi)
    : ABasicTutorialStep(stepNumber, tutorialUi) {
  if (ICurrencyManager* currency = Managers() ? Managers()->CurrencyManager() : nullptr)
    ListenOnce(currency->OnMoveCurrencyAnimation(), [this] { _currencyIsAdding = true; });
}

engine::Task<> BasicTutorialStep4_1::CreateStep(engine::CancellationToken) {
  Ui().TurnOnStep4_1();
  OpenCells({17});
  // Step 4_1 ends through a double tap on the item in cell 17, so the shared block must be off
  // while it waits.
  StoragePanel::BlockDoubleTap = false;
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep4_1::ProgressStep(engine::CancellationToken ct) {
  return WaitForFlag(_currencyIsAdding, ct);
}

engine::Task<> BasicTutorialStep4_1::FinishStep(engine::CancellationToken) {
  StoragePanel::BlockDoubleTap = false;
  Ui().ResetSteps();
  UnlockCells();
  return engine::CompletedTask();
}

// ---- 4_2 ----------------------------------------------------------------------------------------
engine::Task<> BasicTutorialStep4_2::CreateStep(engine::CancellationToken) {
  // Listening starts before the overlay is shown, and the handler id is kept for FinishStep to
  // remove.
  finishedHandler_ = Listen(TopBar::OnCurrencyAddingAnimationFinished(), [this] { _currencyAnimationFinished = true; });
  Ui().TurnOnStep4_2();
  return engine::CompletedTask();
}

engine::Task<> BasicTutorialStep4_2::ProgressStep(engine::CancellationToken ct) {
  return WaitForFlag(_currencyAnimationFinished, ct);
}

engine::Task<> BasicTutorialStep4_2::FinishStep(engine::CancellationToken) {
  Unlisten(TopBar::OnCurrencyAddingAnimationFinished(), finishedHandler_);
  Ui().ResetSteps();
  return engine::CompletedTask();
}

}  // namespace game
