// Rewarded, interstitial and banner adverts over the ad-mediation service. The manager
// initialises the service for the three ad units, keeps one interstitial and one rewarded video
// loaded, decides when an advert may be shown, enforces the daily cap of rewarded adverts kept in
// the save (UTC days, stamped as an OLE Automation date), passes the privacy consent on and
// reports every ad step as an "ad" event (and each impression's revenue as "ad_impression").
//
// An empty "ads" document (it has no built-in default) means no advert at all: the service is
// not initialised, nothing is requested or shown, and a rewarded offer shows the no-ads popup.
//
// Log lines: the normal course of adverts (a show, a reward, a refusal while adverts cannot show,
// a video closed early) is information; what goes wrong, or refuses an advert the player asked
// for, is a warning.
//
// Created by the boot (step 7) with its services, then Init(...) with the managers; Load at boot
// load index 13. Everything runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/TimeSource.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/core/ManagerInterfaces.h"
#include "sdk/ads/AdMediationService.h"
#include "sdk/analytics/AnalyticsService.h"

namespace game {

class AdsRemoteData;
class UiController;

// What the ads manager talks to besides the other managers. None is owned; all must outlive it.
struct AdsManagerServices {
  sdk::IAdMediationService* mediation = nullptr;  // null: no advert is ever shown
  sdk::IAnalyticsService* analytics = nullptr;    // "ad_impression" goes here directly
  const engine::TimeSource* time = nullptr;       // null: the real clock
  engine::Scheduler* scheduler = nullptr;         // null: the current one
  std::string appKey = build_settings::kAdsAppKey;
};

class AdsManager final : public IAdsManager, public IManager {
 public:
  static constexpr const char* kTag = "[AdsManager] ";
  static constexpr std::int64_t INTERSTITIAL_FAIL_DELAY = 5000;  // milliseconds

  AdsManager();
  explicit AdsManager(AdsManagerServices services);
  ~AdsManager() override;
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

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
  bool IsRewardedShowing() const override { return rewardedShowing_; }

  bool IsBannerShown() const { return bannerShow_; }
  bool IsAdsBlocked() const { return blockAds_; }
  bool IsRewardAdShow() const { return isRewardAdShow_; }
  // The "ads" document has no placement and no cap: adverts are off for this run.
  bool HasNoAdsDocument() const;

 private:
  const AdsRemoteData& RemoteData() const;
  GameSave* CurrentSave() const;
  void DebugLog(const std::string& message) const;
  void DebugWarning(const std::string& message) const;
  static void AlwaysWarning(const std::string& message);

  void Subscribe();
  void Unsubscribe();
  void OnInitializationCompleted();
  void OnImpressionDataReady(const std::optional<sdk::ImpressionData>& data);

  // Interstitials.
  void LoadInterstitial();
  void ShowInterstitial(const std::string& placement);
  bool IsInterstitialAllowed();
  engine::Task<> LoadInterstitialAfterDelay();
  void OnInterstitialReady(const sdk::AdInfo& info);
  void OnInterstitialLoadFailed(const sdk::AdError& error);
  void OnInterstitialShowSucceeded(const sdk::AdInfo& info);
  void OnInterstitialShowFailed(const sdk::AdError& error, const sdk::AdInfo& info);
  void OnInterstitialClicked(const sdk::AdInfo& info);
  void OnInterstitialClosed(const sdk::AdInfo& info);

  // Banner.
  bool IsBannerAllowed() const;
  void LoadBanner();
  void OnBannerLoaded(const sdk::AdInfo& info);
  void OnBannerLoadFailed(const sdk::AdError& error);
  void OnBannerScreenPresented(const sdk::AdInfo& info);
  void OnBannerClicked(const sdk::AdInfo& info);

  // Rewarded videos.
  void LoadRewarded();
  void ResetDailyCapIfNewDay() const;
  double TodayUtcMidnightOleDate() const;
  void AnswerRewarded(bool granted);
  void OnRewardedReady(const sdk::AdInfo& info);
  void OnRewardedOpened(const sdk::AdInfo& info);
  void OnRewardedRewarded(const sdk::AdInfo& info);
  void OnRewardedClicked(const sdk::AdInfo& info);
  void OnRewardedShowFailed(const sdk::AdError& error, const sdk::AdInfo& info);
  void OnRewardedLoadFailed(const sdk::AdError& error);
  void OnRewardedClosed(const sdk::AdInfo& info);

  // "ad" reports. A "Request" raises the kind's counter first, so every report of one load
  // shares its id.
  void Report(AdType type, AdAction action, const std::string& networkId);
  int& ActionCounter(AdType type);

  AdsManagerServices services_;
  engine::RealTimeSource realTime_;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  UiController* uiController_ = nullptr;
  IPopupManager* popupManager_ = nullptr;

  bool isDebugLogOn_ = true;
  bool isInit_ = false;
  bool blockAds_ = false;
  bool isRewardAdShow_ = false;
  bool bannerShow_ = false;
  std::function<void(bool)> OnRewardedCallback;
  bool rewardGranted_ = false;    // the current rewarded video was watched to its end
  bool rewardedShowing_ = false;  // the current rewarded video is on the screen

  int interstitialAdActionId_ = 0;
  int bannerAdActionId_ = 0;
  int rewardAdActionId_ = 0;

  std::vector<std::function<void()>> unsubscribers_;
  int initSubscription_ = 0;
  engine::CancellationSource lifetime_;  // ends the pending interstitial retry with the manager
};

}  // namespace game
