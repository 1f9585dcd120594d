// Rewarded, interstitial and banner adverts.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class UiController;

class AdsManager final : public IAdsManager, public IManager {
 public:
  void Init(IRemoteConfigManager* remoteConfig, IAnalyticsManager* analyticsManager, ISaveManager* saveManager,
            UiController* uiController, IPopupManager* popupManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  bool IsInit() const override { return isInit_; }
  void ShowBanner() override;
  void ShowInterstitial() override;
  void ShowInterstitialAfterCongratulationPopup() override;
  void ShowRewarded(std::function<void(bool)> onRewardedCallback) override;
  void UpdatePolicyAgreement(bool isAccepted) override;
  void OnAppPause(bool pauseStatus) override;
  bool CanShowRewardedByAvailability() const override;
  bool CanShowRewardedByLimit() const override;
  void BlockAdsShowing(bool blockAds) override;

 private:
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  UiController* uiController_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  bool isInit_ = false;
};

}  // namespace game
