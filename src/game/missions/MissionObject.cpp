/*
 * Mirrors the mission manager's events on an icon and an indicator. Init stores the manager and
 * both handler ids, which Unsubscribe needs to remove the handlers, so the manager must still
 * exist when the widget is destroyed or initialised again.
 */
#include "game/missions/MissionObject.h"

#include "engine/platform/Log.h"
#include "game/missions/MissionEventArgs.h"

namespace game {

void MissionObject::Init(IMissionManager& missionManager) {
  // Must run before the pointer and ids are overwritten, or the old handlers could no longer be
  // removed.
  Unsubscribe();
  if (_indicator) _indicator->SetActive(false);
  missionManager_ = &missionManager;
  onNewMissionId_ = missionManager.OnNewMission().AddTyped<OnNewMissionEventArgs>(
      [this](const void*, const OnNewMissionEventArgs& args) { ShowRarity(args.PieceRarity); });
  onMissionReadyId_ = missionManager.OnMissionReady().AddTyped<OnMissionReadyEventArgs>(
      [this](const void*, const OnMissionReadyEventArgs& args) {
        if (_indicator) _indicator->SetActive(args.MissionReady);
      });
}

void MissionObject::ShowRarity(PieceRarity rarity) {
  const int index = static_cast<int>(rarity);
  if (index < 0 || index >= kPieceRarityCount) {
    engine::Log::Error(std::string(kTag) + "No icon for rarity " + std::to_string(index));
    // An unknown rarity leaves the previous icon in place.
    return;
  }
  if (_icon) _icon->SetSprite(_raritySprites[static_cast<std::size_t>(index)]);
}

void MissionObject::Unsubscribe() {
  if (!missionManager_) return;
  missionManager_->OnNewMission().Remove(onNewMissionId_);
  missionManager_->OnMissionReady().Remove(onMissionReadyId_);
  missionManager_ = nullptr;
}

void MissionObject::OnDestroy() { Unsubscribe(); }

}  // namespace game
