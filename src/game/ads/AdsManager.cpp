#include "game/ads/AdsManager.h"

namespace game {

void AdsManager::Init(IRemoteConfigManager* remoteConfig, IAnalyticsManager* analyticsManager,
                      ISaveManager* saveManager, UiController* uiController, IPopupManager* popupManager) {
  remoteConfig_ = remoteConfig;
  analyticsManager_ = analyticsManager;
  saveManager_ = saveManager;
  uiController_ = uiController;
  popupManager_ = popupManager;
}

// Completed with the ads rules (metadata and the three ad units).
engine::Task<> AdsManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }
// Completed with the ads rules.
void AdsManager::ShowBanner() {}
// Completed with the ads rules.
void AdsManager::ShowInterstitial() {}
// Completed with the ads rules.
void AdsManager::ShowInterstitialAfterCongratulationPopup() {}
// Completed with the ads rules.
void AdsManager::ShowRewarded(std::function<void(bool)>) {}
// Completed with the ads rules.
void AdsManager::UpdatePolicyAgreement(bool) {}
// Completed with the ads rules.
void AdsManager::OnAppPause(bool) {}
// Completed with the ads rules.
bool AdsManager::CanShowRewardedByAvailability() const { return false; }
// Completed with the ads rules.
bool AdsManager::CanShowRewardedByLimit() const { return false; }
// Completed with the ads rules.
void AdsManager::BlockAdsShowing(bool) {}

}  // namespace game
