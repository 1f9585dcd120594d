/*
 * Simulates an ad network whose load and show requests check their conditions at once and leave
 * the resulting events to the DelayedActions queue. A full-screen ad passes through one slot per
 * unit: LoadFullScreen marks it loading, FinishFullScreenLoad draws the fill and stores an advert,
 * and ShowFullScreen takes the advert out and gives the presenter a view with callbacks. Banners
 * have no slot; a generation counter lets only the latest request finish. A unit must have gone
 * through Init before it can load.
 */
#include "sdk/ads/HouseAdNetwork.h"

#include "engine/platform/Log.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[AdNetwork] ";

void Debug(const std::string& message) { engine::Log::Debug(kTag + message); }

}  // namespace

HouseAdNetwork::HouseAdNetwork(AdNetworkSettings settings, IAdPresenter* presenter, engine::Scheduler* scheduler,
                               engine::Random* random)
    : settings_(std::move(settings)),
      presenter_(presenter),
      random_(random ? *random : engine::Random::Shared()),
      later_(scheduler),
      self_(std::make_shared<HouseAdNetwork*>(this)) {}

// Callbacks held by an overlay or banner test this pointer after locking it, so a tap from here on
// raises nothing. Actions still queued in later_ capture plain this instead and are dropped with
// that member.
HouseAdNetwork::~HouseAdNetwork() { *self_ = nullptr; }

void HouseAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
  metaData_[key] = value;
  Debug("Metadata " + key + " = " + value);
}

std::optional<std::string> HouseAdNetwork::MetaData(const std::string& key) const {
  const auto it = metaData_.find(key);
  if (it == metaData_.end()) return std::nullopt;
  return it->second;
}

void HouseAdNetwork::Init(const std::string& appKey, AdUnit adUnit) {
  // A refused key changes no state and raises no event, so a later call with a valid key can still
  // initialise the unit.
  if (!IsValidAdAppKey(appKey)) {
    engine::Log::Error(std::string(kTag) + "The application key is not 9 lowercase hexadecimal characters; " +
                       AdUnitName(adUnit) + " is not initialised");
    return;
  }
  // For a unit not seen before, operator[] inserts a zero value, which is None. A second Init is
  // ignored both while the first is pending and after it.
  if (units_[adUnit] != UnitState::None) {
    Debug(std::string(AdUnitName(adUnit)) + " is already initialised");
    return;
  }
  units_[adUnit] = UnitState::Initialising;
  later_.After(settings_.initMillis, [this, adUnit] {
    // Set before the event, so a listener that asks IsUnitInitialised gets true.
    units_[adUnit] = UnitState::Initialised;
    engine::Log::Info(std::string(kTag) + AdUnitName(adUnit) + " initialised");
    events_.initializationCompleted.Raise();
  });
}

bool HouseAdNetwork::IsUnitInitialised(AdUnit unit) const {
  const auto it = units_.find(unit);
  return it != units_.end() && it->second == UnitState::Initialised;
}

void HouseAdNetwork::SetConsent(bool consent) {
  consent_ = consent;
  Debug(std::string("Consent ") + (consent ? "given" : "refused"));
}

void HouseAdNetwork::OnApplicationPause(bool isPaused) {
  paused_ = isPaused;
  Debug(isPaused ? "Paused" : "Resumed");
}

bool HouseAdNetwork::IsCapped(const std::string& placement) const {
  // One set of names serves every ad unit: a capped name is capped for interstitials, rewarded
  // videos and banners alike.
  return settings_.cappedPlacements.contains(placement);
}
bool HouseAdNetwork::IsInterstitialPlacementCapped(const std::string& placement) const { return IsCapped(placement); }
bool HouseAdNetwork::IsRewardedVideoPlacementCapped(const std::string& placement) const { return IsCapped(placement); }
bool HouseAdNetwork::IsBannerPlacementCapped(const std::string& placement) const { return IsCapped(placement); }

// Initialising counts: the unit is ready before any load delay has run out.
bool HouseAdNetwork::CanLoad(AdUnit unit) const {
  const auto it = units_.find(unit);
  return it != units_.end() && it->second != UnitState::None;
}

void HouseAdNetwork::LoadInterstitial() { LoadFullScreen(AdUnit::Interstitial); }
void HouseAdNetwork::LoadRewardedVideo() { LoadFullScreen(AdUnit::RewardedVideo); }

void HouseAdNetwork::LoadFullScreen(AdUnit unit) {
  FullScreenSlot& slot = Slot(unit);
  if (slot.loading || slot.loaded) return;  // one ad per unit at a time
  if (!CanLoad(unit)) {
    // The slot is left as it was, so the load can be tried again once Init has run. Each such call
    // queues a failure of its own.
    later_.After(0, [this, unit] {
      const AdError error{ad_error::kNotInitialised, std::string(AdUnitName(unit)) + " is not initialised"};
      if (unit == AdUnit::RewardedVideo) {
        events_.rewardedLoadFailed.Raise(error);
      } else {
        events_.interstitialLoadFailed.Raise(error);
      }
    });
    return;
  }
  slot.loading = true;
  Debug(std::string("Loading ") + AdUnitName(unit));
  later_.After(settings_.loadMillis, [this, unit] { FinishFullScreenLoad(unit); });
}

void HouseAdNetwork::FinishFullScreenLoad(AdUnit unit) {
  FullScreenSlot& slot = Slot(unit);
  // Cleared before any event is raised: LoadFullScreen ignores calls while it is set, and a
  // listener may ask for the next ad from its failure handler.
  slot.loading = false;
  // With a fill of 0.8, a draw of 0.79 is filled and one of 0.80 is not.
  if (random_.Value() >= settings_.fill) {
    const AdError error{ad_error::kNoFill, "No fill"};
    if (unit == AdUnit::RewardedVideo) {
      events_.rewardedLoadFailed.Raise(error);
    } else {
      events_.interstitialLoadFailed.Raise(error);
    }
    return;
  }
  const HouseAdCreative& creative = PickCreative(FullScreenCreatives(), random_);
  slot.creative = &creative;
  // The placement stays empty here; it is known only when the ad is shown.
  slot.loaded = AdInfo{unit, creative.adNetwork, creative.instanceName, {}};
  if (unit == AdUnit::RewardedVideo) {
    events_.rewardedReady.Raise(*slot.loaded);
  } else {
    events_.interstitialReady.Raise(*slot.loaded);
  }
}

void HouseAdNetwork::ShowInterstitial(const std::string& placement) { ShowFullScreen(AdUnit::Interstitial, placement); }
void HouseAdNetwork::ShowRewardedVideo(const std::string& placement) {
  ShowFullScreen(AdUnit::RewardedVideo, placement);
}

// Takes the error and the info by value and moves them into the action, because the caller's
// locals are gone when it runs on a later frame.
void HouseAdNetwork::FailShow(AdUnit unit, AdError error, AdInfo info) {
  later_.After(0, [this, unit, error = std::move(error), info = std::move(info)] {
    if (unit == AdUnit::RewardedVideo) {
      events_.rewardedShowFailed.Raise(error, info);
    } else {
      events_.interstitialShowFailed.Raise(error, info);
    }
  });
}

// The order of the checks decides what becomes of the loaded ad. A capped placement or another ad
// on screen leaves it in the slot for a later attempt; the random show failure and a missing
// screen come after the slot is emptied, so a new load is needed.
void HouseAdNetwork::ShowFullScreen(AdUnit unit, const std::string& placement) {
  FullScreenSlot& slot = Slot(unit);
  if (!slot.loaded) return FailShow(unit, {ad_error::kNoAdToShow, "No ad to show"}, AdInfo{unit, {}, {}, placement});
  AdInfo info = *slot.loaded;
  info.placement = placement;
  if (IsCapped(placement)) return FailShow(unit, {ad_error::kPlacementCapped, "Placement " + placement + " is capped"}, info);
  if (presenter_ && presenter_->IsFullScreenShowing()) {
    return FailShow(unit, {ad_error::kAlreadyShowing, "Another ad is on screen"}, info);
  }
  // From here the loaded ad is used up, shown or not.
  const HouseAdCreative creative = *slot.creative;
  slot.loaded.reset();
  slot.creative = nullptr;
  // With a showFail of 0.1, a draw of 0.05 fails and one of 0.1 goes on.
  if (random_.Value() < settings_.showFail) return FailShow(unit, {ad_error::kShowFailed, "Show failed"}, info);

  FullScreenAdView view;
  view.adUnit = unit;
  view.creative = creative;
  view.lengthSeconds = settings_.lengthSeconds;
  // The scene holds the overlay, which can outlast this network, so its callbacks must not capture
  // this.
  std::weak_ptr<HouseAdNetwork*> weak = self_;
  view.onClicked = [weak, unit, info] {
    auto self = weak.lock();
    if (!self || !*self) return;
    if (unit == AdUnit::RewardedVideo) {
      (*self)->events_.rewardedClicked.Raise(info);
    } else {
      (*self)->events_.interstitialClicked.Raise(info);
    }
  };
  // An interstitial leaves this callback empty, and the overlay skips an empty one at the end of
  // the countdown.
  if (unit == AdUnit::RewardedVideo) {
    view.onWatchedToEnd = [weak, info] {
      auto self = weak.lock();
      if (self && *self) (*self)->events_.rewardedRewarded.Raise(info);
    };
  }
  view.onClosed = [weak, unit, info] {
    auto self = weak.lock();
    if (!self || !*self) return;
    if (unit == AdUnit::RewardedVideo) {
      (*self)->events_.rewardedClosed.Raise(info);
    } else {
      (*self)->events_.interstitialClosed.Raise(info);
    }
  };
  // A null presenter passes the earlier check and fails here. The view is moved from, so nothing
  // below may read it.
  if (!presenter_ || !presenter_->ShowFullScreen(std::move(view))) {
    return FailShow(unit, {ad_error::kNoScreen, "No screen to show the ad on"}, info);
  }
  Debug(std::string("Showing ") + AdUnitName(unit) + " " + info.instanceName + " at " + placement);
  // One action raises both events, which fixes their order: opened or shown first, then the
  // impression.
  later_.After(0, [this, unit, info] {
    if (unit == AdUnit::RewardedVideo) {
      events_.rewardedOpened.Raise(info);
    } else {
      events_.interstitialShowSucceeded.Raise(info);
    }
    ReportImpression(info);
  });
}

void HouseAdNetwork::ReportImpression(const AdInfo& info) {
  ImpressionData data;
  data.adNetwork = info.adNetwork;
  data.instanceName = info.instanceName;
  data.adUnit = AdUnitName(info.adUnit);
  data.revenue = DrawImpressionRevenue(info.adUnit, random_);
  events_.impressionDataReady.Raise(std::optional<ImpressionData>(data));
}

void HouseAdNetwork::LoadBanner(BannerSize, BannerPosition position, const std::string& placement) {
  // Taken before the checks, so even a request that fails them abandons an earlier load. If
  // request 1 is waiting when request 2 arrives, the counter is 2 and the first finish, carrying
  // 1, returns without an event.
  const std::uint64_t generation = ++bannerGeneration_;
  if (!CanLoad(AdUnit::Banner)) {
    later_.After(0, [this] {
      events_.bannerLoadFailed.Raise(AdError{ad_error::kNotInitialised, "BANNER is not initialised"});
    });
    return;
  }
  if (IsCapped(placement)) {
    later_.After(0, [this, placement] {
      events_.bannerLoadFailed.Raise(AdError{ad_error::kPlacementCapped, "Placement " + placement + " is capped"});
    });
    return;
  }
  bannerLoading_ = true;
  later_.After(settings_.loadMillis,
               [this, generation, position, placement] { FinishBannerLoad(generation, position, placement); });
}

void HouseAdNetwork::FinishBannerLoad(std::uint64_t generation, BannerPosition position, std::string placement) {
  if (generation != bannerGeneration_) return;  // destroyed or replaced meanwhile
  bannerLoading_ = false;
  // Two separate draws, the second made only if the first passes. With a bannerFail of 0.1 and a
  // fill of 0.8, a banner gets through with a chance of 0.9 * 0.8 = 0.72.
  if (random_.Value() < settings_.bannerFail || random_.Value() >= settings_.fill) {
    events_.bannerLoadFailed.Raise(AdError{ad_error::kNoFill, "No fill"});
    return;
  }
  const HouseAdCreative& creative = PickCreative(BannerCreatives(), random_);
  AdInfo info{AdUnit::Banner, creative.adNetwork, creative.instanceName, placement};
  std::weak_ptr<HouseAdNetwork*> weak = self_;
  BannerAdView view{creative, position, [weak, info] {
                      auto self = weak.lock();
                      if (self && *self) (*self)->events_.bannerClicked.Raise(info);
                    }};
  if (!presenter_ || !presenter_->ShowBanner(std::move(view))) {
    events_.bannerLoadFailed.Raise(AdError{ad_error::kNoScreen, "No screen to show the banner on"});
    return;
  }
  // Already inside a queued action, so the events can be raised directly. They share a local info,
  // so a listener that destroys the banner on the first one does not stop the other two.
  events_.bannerLoaded.Raise(info);
  events_.bannerScreenPresented.Raise(info);
  ReportImpression(info);
}

void HouseAdNetwork::DestroyBanner() {
  // Makes a load still waiting stale; it then reports neither success nor failure.
  ++bannerGeneration_;
  bannerLoading_ = false;
  if (presenter_) presenter_->HideBanner();
}

}  // namespace sdk
