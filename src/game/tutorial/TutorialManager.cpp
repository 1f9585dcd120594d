#include "game/tutorial/TutorialManager.h"

#include "game/save/GameSave.h"

namespace game {

// Building the step sequence is completed with the tutorial rules.
void TutorialManager::Init(ISaveManager* saveManager, IAdsManager* adsManager) {
  saveManager_ = saveManager;
  adsManager_ = adsManager;
}

engine::Task<> TutorialManager::Load(engine::CancellationToken) {
  if (saveManager_) isBaseTutorialCompleted_ = saveManager_->CurrentSave().isBaseTutorialCompleted;
  return engine::CompletedTask();
}

// Completed with the tutorial rules.
void TutorialManager::Save() {}

}  // namespace game
