/*
 * Derives the mission from the jigsaw manager's current part and the storage's chests, and tells
 * the widgets through three events. Load subscribes to piece reveals and sends the first state;
 * later updates come from reveals and from OnItemChange. The sending methods get the part through
 * PartOrAnnounceFinished, which handles a completed collection in one place. Init has to come
 * before Load, because Load subscribes through the pointers Init stores.
 */
#include "game/missions/MissionManager.h"

#include "engine/platform/Log.h"
#include "game/missions/ChestOdds.h"
#include "game/missions/MissionEventArgs.h"
#include "game/missions/MissionHighlightRule.h"
#include "game/pictures/IPicturePartState.h"

namespace game {

void MissionManager::Init(IJigsawPuzzleManager* jigsawPuzzleManager, IStorageManager* storageManager) {
  _jigsawPuzzleManager = jigsawPuzzleManager;
  _storageManager = storageManager;
}

engine::Task<> MissionManager::Load(engine::CancellationToken) {
  // The flag keeps a repeated Load from adding the handlers twice. They capture this and are not
  // removed here, so the manager must live as long as that event can fire.
  if (_jigsawPuzzleManager && !subscribed_) {
    subscribed_ = true;
    _jigsawPuzzleManager->OnPuzzlePieceRevealed().Add([this](const void*, const EventArgs&) { SetNewMission(); });
    _jigsawPuzzleManager->OnPuzzlePieceRevealed().Add(
        [this](const void*, const EventArgs&) { CheckIfMissionReady(); });
  } else if (!_jigsawPuzzleManager) {
    engine::Log::Error(std::string(kTag) + "No jigsaw manager; the mission cannot follow the reveals");
  }
  SetNewMission();
  CheckIfMissionReady();
  ChangeHighlight();
  return engine::CompletedTask();
}

IPicturePartState* MissionManager::CurrentPart() const {
  return _jigsawPuzzleManager ? _jigsawPuzzleManager->CurrentPartState() : nullptr;
}

IPicturePartState* MissionManager::PartOrAnnounceFinished() {
  IPicturePartState* part = CurrentPart();
  if (part) {
    finishedAnnounced_ = false;
    return part;
  }
  if (!finishedAnnounced_) {
    // Set before the events go out, so a handler that calls back into the manager cannot start a
    // second announcement.
    finishedAnnounced_ = true;
    onMissionReady_.Invoke(this, OnMissionReadyEventArgs(false));
    onUpdateHighlightElements_.Invoke(this, OnUpdateHighlightElementsEventArgs({}));
  }
  return nullptr;
}

void MissionManager::SetNewMission() {
  IPicturePartState* part = PartOrAnnounceFinished();
  if (!part) return;
  const PieceRarity lowest = part->GetLowestRarityToReveal();
  if (lowest != currentMission_) {
    // Stored before the highlight event, so its handlers already read the new mission from
    // CurrentMission.
    currentMission_ = lowest;
    ChangeHighlight();
  }
  onNewMission_.Invoke(this, OnNewMissionEventArgs(currentMission_));
}

void MissionManager::ChangeHighlight() {
  IPicturePartState* part = PartOrAnnounceFinished();
  if (!part) return;
  onUpdateHighlightElements_.Invoke(this, OnUpdateHighlightElementsEventArgs(part->GetAllRarityToReveal()));
}

void MissionManager::CheckIfMissionReady() {
  if (!PartOrAnnounceFinished()) return;
  onMissionReady_.Invoke(this, OnMissionReadyEventArgs(MissionReady()));
}

bool MissionManager::MissionReady() const {
  // Uses CurrentPart rather than PartOrAnnounceFinished, so asking for readiness never sends
  // events.
  IPicturePartState* part = CurrentPart();
  if (!part || !_storageManager) return false;
  return _storageManager->IsChestWithPossibleRarity(part->GetAllRarityToReveal());
}

void MissionManager::OnItemChange() {
  CheckIfMissionReady();
  ChangeHighlight();
}

StorageItemStatePtr MissionManager::BestChestToFillMission() const {
  if (!_storageManager) return nullptr;
  const std::vector<StorageItemStatePtr> chests = _storageManager->GetAllChests();
  if (chests.empty()) return nullptr;

  // The rarest piece any chest offers (each chest offers the last rarity of its odds).
  std::optional<PieceRarity> target;
  for (const auto& chest : chests) {
    const ChestRarityOdds* odds = ChestOddsOf(chest.get());
    if (!odds) continue;
    const std::optional<PieceRarity> offered = OfferedRarity(*odds);
    if (offered && (!target || static_cast<int>(*offered) > static_cast<int>(*target))) target = offered;
  }

  // The first chest is the fallback when no chest has usable odds or a positive share for the
  // target.
  StorageItemStatePtr best = chests.front();
  if (!target) return best;
  double bestShare = 0.0;
  for (const auto& chest : chests) {
    const ChestRarityOdds* odds = ChestOddsOf(chest.get());
    if (!odds) continue;
    const int* weight = odds->Find(*target);
    if (!weight) continue;
    long long total = 0;
    for (const auto& [rarity, value] : *odds) total += value;
    if (total <= 0) continue;  // odds that can never be drawn give no chance
    // Shares are compared, not raw weights: a weight of 10 in a total of 100 gives 0.1, while 10
    // in a total of 50 gives 0.2 and wins.
    const double share = static_cast<double>(*weight) / static_cast<double>(total);
    if (share > bestShare) {  // ties keep the earlier chest
      best = chest;
      bestShare = share;
    }
  }
  return best;
}

}  // namespace game
