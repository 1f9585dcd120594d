// The ad-mediation service of a simulated player: every unit initialises, every load is filled
// and every full-screen advert is watched to its end, each answer arriving at the start of the
// next frame (never inside the call that asked). No screen is involved; the player's policy
// decides how long an advert takes by moving the clock.
#pragma once

#include <map>
#include <string>

#include "engine/tasks/Scheduler.h"
#include "sdk/ads/AdMediationService.h"

namespace game::simulation {

class SimulatedAdNetwork final : public sdk::IAdMediationService {
 public:
  static constexpr const char* kNetworkName = "simulated";

  explicit SimulatedAdNetwork(engine::Scheduler& scheduler) : scheduler_(scheduler) {}

  sdk::AdMediationEvents& Events() override { return events_; }

  void SetMetaData(const std::string& key, const std::string& value) override { metaData_[key] = value; }
  void Init(const std::string& appKey, sdk::AdUnit adUnit) override;
  void SetConsent(bool) override {}
  void OnApplicationPause(bool) override {}

  bool IsInterstitialReady() const override { return interstitialReady_; }
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsInterstitialPlacementCapped(const std::string&) const override { return false; }

  bool IsRewardedVideoAvailable() const override { return rewardedReady_; }
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placement) override;
  bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }

  void LoadBanner(sdk::BannerSize size, sdk::BannerPosition position, const std::string& placement) override;
  void DestroyBanner() override {}
  bool IsBannerPlacementCapped(const std::string&) const override { return false; }

  int RewardedShown() const { return rewardedShown_; }

 private:
  sdk::AdInfo Info(sdk::AdUnit unit, const std::string& placement = {}) const;

  engine::Scheduler& scheduler_;
  sdk::AdMediationEvents events_;
  std::map<std::string, std::string> metaData_;
  bool initialisationReported_ = false;
  bool interstitialReady_ = false;
  bool interstitialLoading_ = false;
  bool rewardedReady_ = false;
  bool rewardedLoading_ = false;
  int rewardedShown_ = 0;
};

}  // namespace game::simulation
