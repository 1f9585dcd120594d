/*
 * Answers advert requests by posting tasks that raise the mediation events. For full-screen
 * adverts a load sets the ready flag and a show uses it up, so each show needs a load before it.
 * The tasks hold a plain pointer to this object, which must therefore outlive them.
 */
#include "game/simulation/SimulatedAdNetwork.h"

namespace game::simulation {

sdk::AdInfo SimulatedAdNetwork::Info(sdk::AdUnit unit, const std::string& placement) const {
  sdk::AdInfo info;
  info.adUnit = unit;
  info.adNetwork = kNetworkName;
  info.instanceName = kNetworkName;
  info.placement = placement;
  return info;
}

void SimulatedAdNetwork::Init(const std::string&, sdk::AdUnit) {
  // Later calls, also for other units, raise no second event.
  if (initialisationReported_) return;
  initialisationReported_ = true;
  scheduler_.Post([this] { events_.initializationCompleted.Raise(); });
}

void SimulatedAdNetwork::LoadInterstitial() {
  // Repeated loads before the answer give a single ready event.
  if (interstitialReady_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  scheduler_.Post([this] {
    interstitialLoading_ = false;
    interstitialReady_ = true;
    events_.interstitialReady.Raise(Info(sdk::AdUnit::Interstitial));
  });
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& placement) {
  if (!interstitialReady_) return;
  // Cleared at once, not in the task, so a second show in the same frame does nothing.
  interstitialReady_ = false;
  scheduler_.Post([this, placement] {
    const sdk::AdInfo info = Info(sdk::AdUnit::Interstitial, placement);
    events_.interstitialShowSucceeded.Raise(info);
    events_.interstitialClosed.Raise(info);
  });
}

void SimulatedAdNetwork::LoadRewardedVideo() {
  if (rewardedReady_ || rewardedLoading_) return;
  rewardedLoading_ = true;
  scheduler_.Post([this] {
    // The flags change before the event, so a handler already sees the advert as available.
    rewardedLoading_ = false;
    rewardedReady_ = true;
    events_.rewardedReady.Raise(Info(sdk::AdUnit::RewardedVideo));
  });
}

void SimulatedAdNetwork::ShowRewardedVideo(const std::string& placement) {
  if (!rewardedReady_) return;
  rewardedReady_ = false;
  ++rewardedShown_;
  // The placement is copied, since the caller's string may be gone when the task runs.
  scheduler_.Post([this, placement] {
    const sdk::AdInfo info = Info(sdk::AdUnit::RewardedVideo, placement);
    events_.rewardedOpened.Raise(info);
    events_.rewardedRewarded.Raise(info);
    events_.rewardedClosed.Raise(info);
  });
}

void SimulatedAdNetwork::LoadBanner(sdk::BannerSize, sdk::BannerPosition, const std::string& placement) {
  scheduler_.Post([this, placement] {
    const sdk::AdInfo info = Info(sdk::AdUnit::Banner, placement);
    events_.bannerLoaded.Raise(info);
    events_.bannerScreenPresented.Raise(info);
  });
}

}  // namespace game::simulation
