// The simulated ad network ("house ads"): the ad-mediation service over our own adverts, with
// its behaviour (fill rate, load delay, show failures, ad length, banner failures, capped
// placements) taken from AdNetworkSettings so that every event path can be produced on purpose.
//
// - Init initialises one ad unit; it completes (initializationCompleted) on a later frame. An
//   application key that is not 9 lowercase hexadecimal characters is refused with an error line.
// - A load of an ad unit that was never initialised fails; otherwise after load_ms the request
//   is filled (ready / loaded) with a chance of `fill`, else fails with "no fill".
// - Showing a full-screen ad puts the overlay on screen through the presenter; the ad then
//   reports shown (or opened), its impression data, a click on the artwork, the reward when its
//   countdown ends (rewarded videos only), and closed. A show fails with a chance of show_fail,
//   without a ready ad, at a capped placement or without a screen.
// - A banner loads after load_ms (failing with a chance of banner_fail), then is put at the
//   bottom of the screen and reports loaded, screen presented and its impression.
// Every event is raised on the main thread, never inside the call that caused it (user taps on
// the overlay are delivered as they happen).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/Random.h"
#include "engine/tasks/Scheduler.h"
#include "sdk/ads/AdMediationService.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/ads/DelayedActions.h"

namespace sdk {

class HouseAdNetwork final : public IAdMediationService {
 public:
  // Without a scheduler the current one is used; without a random generator the shared one.
  // The presenter may be null (every full-screen show and banner then fails: no screen).
  HouseAdNetwork(AdNetworkSettings settings, IAdPresenter* presenter, engine::Scheduler* scheduler = nullptr,
                 engine::Random* random = nullptr);
  ~HouseAdNetwork() override;

  AdMediationEvents& Events() override { return events_; }

  void SetMetaData(const std::string& key, const std::string& value) override;
  void Init(const std::string& appKey, AdUnit adUnit) override;
  void SetConsent(bool consent) override;
  void OnApplicationPause(bool isPaused) override;

  bool IsInterstitialReady() const override { return interstitial_.loaded.has_value(); }
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsInterstitialPlacementCapped(const std::string& placement) const override;

  bool IsRewardedVideoAvailable() const override { return rewarded_.loaded.has_value(); }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placement) override;
  bool IsRewardedVideoPlacementCapped(const std::string& placement) const override;

  void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) override;
  void DestroyBanner() override;
  bool IsBannerPlacementCapped(const std::string& placement) const override;

  // What the game told the service.
  std::optional<std::string> MetaData(const std::string& key) const;
  std::optional<bool> Consent() const { return consent_; }
  bool IsUnitInitialised(AdUnit unit) const;
  bool IsPaused() const { return paused_; }
  const AdNetworkSettings& Settings() const { return settings_; }

 private:
  enum class UnitState { None, Initialising, Initialised };
  struct FullScreenSlot {
    bool loading = false;
    std::optional<AdInfo> loaded;
    const HouseAdCreative* creative = nullptr;
  };

  bool IsCapped(const std::string& placement) const;
  bool CanLoad(AdUnit unit) const;
  void LoadFullScreen(AdUnit unit);
  void FinishFullScreenLoad(AdUnit unit);
  void ShowFullScreen(AdUnit unit, const std::string& placement);
  void FailShow(AdUnit unit, AdError error, AdInfo info);
  void FinishBannerLoad(std::uint64_t generation, BannerPosition position, std::string placement);
  void ReportImpression(const AdInfo& info);
  FullScreenSlot& Slot(AdUnit unit) { return unit == AdUnit::RewardedVideo ? rewarded_ : interstitial_; }

  AdNetworkSettings settings_;
  IAdPresenter* presenter_;
  engine::Random& random_;
  AdMediationEvents events_;
  DelayedActions later_;
  std::map<std::string, std::string> metaData_;
  std::optional<bool> consent_;
  bool paused_ = false;
  std::map<AdUnit, UnitState> units_;
  FullScreenSlot interstitial_;
  FullScreenSlot rewarded_;
  bool bannerLoading_ = false;
  std::uint64_t bannerGeneration_ = 0;
  // Cleared when the network goes, so overlay callbacks left on screen do nothing.
  std::shared_ptr<HouseAdNetwork*> self_;
};

}  // namespace sdk
