/*
 * Plays the tutorial as one coroutine that awaits the steps in list order, with restrictions
 * switched on before the first step and lifted after the last. Init has to build the list and the
 * overlay has to be set before StartBaseTutorial, otherwise it logs an error and returns. The
 * restrictions are mostly static flags on the panels, but the chest queue is reached through the
 * overlay, which ties the order of the closing steps to the overlay's lifetime.
 */
#include "game/tutorial/TutorialManager.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "game/core/ManagerHandler.h"
#include "game/puzzle/ChestQueue.h"
#include "game/save/GameSave.h"
#include "game/slots/SlotPanel.h"
#include "game/storage/StoragePanel.h"
#include "game/tutorial/ATutorialStep.h"
#include "game/tutorial/BasicTutorialChestSteps.h"
#include "game/tutorial/BasicTutorialCoinSteps.h"
#include "game/tutorial/BasicTutorialMergeSteps.h"
#include "game/tutorial/BasicTutorialMessageSteps.h"
#include "game/tutorial/BasicTutorialSpinSteps.h"
#include "game/tutorial/TutorialUi.h"

namespace game {

// Defined here, where ATutorialStep is a complete type, because destroying the vector of unique
// pointers needs it.
TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

// Numbers a step by its position in the list, counting from 1, not by its class name:
// BasicTutorialStep7_0 is added twelfth and gets 12.
template <typename Step>
void TutorialManager::AddStep() {
  auto step = std::make_unique<Step>(static_cast<int>(_baseTutorialSteps.size()) + 1, _tutorialUi);
  step->SetTimeSource(time_);
  _baseTutorialSteps.push_back(std::move(step));
}

void TutorialManager::Init(ISaveManager* saveManager, IAdsManager* adsManager) {
  _saveManager = saveManager;
  _adsManager = adsManager;
  // Clearing first lets a repeated Init start numbering from 1 again. The order of the calls below
  // is the order of play.
  _baseTutorialSteps.clear();
  AddStep<BasicTutorialStep1_1>();
  AddStep<BasicTutorialStep1_2>();
  AddStep<BasicTutorialStep2_1>();
  AddStep<BasicTutorialStep3_1>();
  AddStep<BasicTutorialStep3_2>();
  AddStep<BasicTutorialStep3_3>();
  AddStep<BasicTutorialStep4_1>();
  AddStep<BasicTutorialStep4_2>();
  AddStep<BasicTutorialStep5_1>();
  AddStep<BasicTutorialStep5_2>();
  AddStep<BasicTutorialStep6_1>();
  AddStep<BasicTutorialStep7_0>();
  AddStep<BasicTutorialStep7_1>();
  AddStep<BasicTutorialStep8_1>();
  AddStep<BasicTutorialStep8_2>();
  AddStep<BasicTutorialStep10_1>();
  AddStep<BasicTutorialStep10_2>();
  AddStep<BasicTutorialStep11_1>();
  _initialized = true;
}

// Works before or after Init: steps already built are updated here, and later ones receive the
// stored pointer in AddStep.
void TutorialManager::SetTutorialUi(TutorialUi* tutorialUi) {
  _tutorialUi = tutorialUi;
  for (auto& step : _baseTutorialSteps) step->SetTutorialUi(tutorialUi);
}

void TutorialManager::SetTimeSource(const engine::TimeSource* time) {
  time_ = time;
  for (auto& step : _baseTutorialSteps) step->SetTimeSource(time);
}

// Completes without waiting. With no save manager the flag keeps its present value.
engine::Task<> TutorialManager::Load(engine::CancellationToken) {
  if (_saveManager) isBaseTutorialCompleted_ = _saveManager->CurrentSave().isBaseTutorialCompleted;
  return engine::CompletedTask();
}

// Only updates the field in the current save; the save manager does the saving.
void TutorialManager::Save() {
  if (_saveManager) _saveManager->CurrentSave().isBaseTutorialCompleted = isBaseTutorialCompleted_;
}

engine::Task<> TutorialManager::StartBaseTutorial() {
  if (isBaseTutorialCompleted_) {
    DestroyTutorialUi();
    co_return;
  }
  if (!_tutorialUi || !_initialized) {
    engine::Log::Error("[TutorialManager] No overlay or no steps; the tutorial does not start");
    co_return;
  }
  if (running_) {
    engine::Log::Warning("[TutorialManager] The tutorial is already running; it is not started twice");
    co_return;
  }
  running_ = true;
  SetRestrictions(true);
  if (_saveManager) _saveManager->CanSave(false);
  if (_tutorialUi->GetNode()) _tutorialUi->GetNode()->SetActive(true);
  if (_adsManager) _adsManager->BlockAdsShowing(true);

  // Once this object is destroyed nothing of it may be touched: a cancelled step only logs.
  const engine::CancellationToken ct = DestroyToken();
  try {
    for (auto& step : _baseTutorialSteps) {
      // Set before the wait, so CurrentStep names the step in progress while the coroutine is
      // suspended.
      _currentStep = step.get();
      co_await step->StartStep(ct);
    }
  } catch (const engine::OperationCanceled&) {
    engine::Log::Info("[TutorialManager] The tutorial stopped with its manager");
    co_return;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[TutorialManager] A tutorial step failed; the tutorial stops: ") + error.what());
    co_return;
  }
  _currentStep = nullptr;
  SaveBaseTutorialEnded();
}

// BlockSpin is only ever cleared here; switching the restrictions on leaves it as it stands.
// Without an overlay the chest queue is skipped.
void TutorialManager::SetRestrictions(bool on) {
  StoragePanel::BlockOpeningPopup = on;
  StoragePanel::BlockDoubleTap = on;
  StoragePanel::BlockMergeSuggestion = on;
  SlotPanel::BlockAutoSpin = on;
  if (!on) SlotPanel::BlockSpin = false;
  if (ChestQueue* queue = _tutorialUi ? _tutorialUi->GetChestQueue() : nullptr) queue->SetForceNotShowButtons(on);
}

// The order matters. The completion flag is raised before saving because Save copies it into the
// save, the restrictions are lifted while the overlay still gives access to the chest queue, and
// saving is allowed again before it is requested. Listeners are called last, when the overlay is
// gone and the game is unrestricted.
void TutorialManager::SaveBaseTutorialEnded() {
  isBaseTutorialCompleted_ = true;
  SetRestrictions(false);
  if (ManagerHandler* managers = ManagerHandler::Instance(); managers && managers->StorageManager())
    managers->StorageManager()->UnlockCells();
  if (_adsManager) _adsManager->BlockAdsShowing(false);
  DestroyTutorialUi();
  if (_saveManager) {
    _saveManager->CanSave(true);
    _saveManager->Save();
  }
  engine::Log::Info("[TutorialManager] The tutorial is completed");
  if (onTutorialCompleted_.Count() > 0) onTutorialCompleted_.Invoke(this);
}

// Clears the pointer as well, so a second call does nothing.
void TutorialManager::DestroyTutorialUi() {
  if (_tutorialUi && _tutorialUi->GetNode()) _tutorialUi->GetNode()->Destroy();
  _tutorialUi = nullptr;
}

}  // namespace game
