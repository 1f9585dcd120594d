// The ad-mediation service the game talks to: metadata, initialisation per ad unit, consent,
// pause and resume, and the three ad kinds (interstitial, rewarded video, banner), each with its
// load, show and placement-cap queries. Results arrive as events, always on the main thread and
// never inside the call that caused them.
#pragma once

#include <optional>
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdTypes.h"

namespace sdk {

struct AdMediationEvents {
  AdEvent<> initializationCompleted;
  // Empty when the service has no data for the impression.
  AdEvent<std::optional<ImpressionData>> impressionDataReady;

  AdEvent<AdInfo> interstitialReady;
  AdEvent<AdError> interstitialLoadFailed;
  AdEvent<AdInfo> interstitialShowSucceeded;
  AdEvent<AdError, AdInfo> interstitialShowFailed;
  AdEvent<AdInfo> interstitialClicked;
  AdEvent<AdInfo> interstitialClosed;

  AdEvent<AdInfo> bannerLoaded;
  AdEvent<AdError> bannerLoadFailed;
  AdEvent<AdInfo> bannerScreenPresented;
  AdEvent<AdInfo> bannerClicked;

  AdEvent<AdInfo> rewardedReady;
  AdEvent<AdInfo> rewardedOpened;
  AdEvent<AdInfo> rewardedRewarded;
  AdEvent<AdInfo> rewardedClicked;
  AdEvent<AdError, AdInfo> rewardedShowFailed;
  AdEvent<AdError> rewardedLoadFailed;
  AdEvent<AdInfo> rewardedClosed;
};

class IAdMediationService {
 public:
  virtual ~IAdMediationService() = default;

  virtual AdMediationEvents& Events() = 0;

  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void Init(const std::string& appKey, AdUnit adUnit) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placement) const = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsBannerPlacementCapped(const std::string& placement) const = 0;
};

}  // namespace sdk
