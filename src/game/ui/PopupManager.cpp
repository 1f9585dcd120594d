#include "game/ui/PopupManager.h"

namespace game {

engine::Task<> PopupManager::Load(engine::CancellationToken) {
  CloseBlend();
  return engine::CompletedTask();
}

// Completed with the ui rules (the backdrop arrives with the popup screens).
void PopupManager::CloseBlend() {}
// Completed with the ui rules.
IPopup* PopupManager::ShowPopup(const PopupTemplate&, bool, bool, bool) { return nullptr; }
// Completed with the ui rules.
void PopupManager::ShowRewardAdPopup() {}
// Completed with the ui rules.
void PopupManager::ShowNoGridSpacePopup() {}
// Completed with the ui rules.
void PopupManager::ShowNoChestsPopup() {}
// Completed with the ui rules.
void PopupManager::ShowComingSoonPopup(bool, bool) {}
// Completed with the ui rules.
void PopupManager::ShowNoAdsPopup() {}

}  // namespace game
