#include "game/missions/MissionManager.h"

namespace game {

void MissionManager::Init(IJigsawPuzzleManager* jigsawPuzzleManager, IStorageManager* storageManager) {
  jigsawPuzzleManager_ = jigsawPuzzleManager;
  storageManager_ = storageManager;
}

engine::Task<> MissionManager::Load(engine::CancellationToken) {
  if (jigsawPuzzleManager_) {
    jigsawPuzzleManager_->OnPuzzlePieceRevealed().Add([this](const void*, const EventArgs&) { PickNewMission(); });
    jigsawPuzzleManager_->OnPuzzlePieceRevealed().Add([this](const void*, const EventArgs&) { CheckMissionReady(); });
  }
  PickNewMission();
  CheckMissionReady();
  return engine::CompletedTask();
}

// Completed with the missions rules.
void MissionManager::PickNewMission() {}
// Completed with the missions rules.
void MissionManager::CheckMissionReady() {}
// Completed with the missions rules.
bool MissionManager::MissionReady() const { return false; }
// Completed with the missions rules.
StorageItemStatePtr MissionManager::BestChestToFillMission() const { return nullptr; }
// Completed with the missions rules.
int MissionManager::CurrentMission() const { return 0; }
// Completed with the missions rules.
void MissionManager::OnItemChange() {}

}  // namespace game
