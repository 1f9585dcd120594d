// Where the simulated network puts its adverts on screen: a full-screen overlay for
// interstitials and rewarded videos (artwork, a countdown of the ad's length, then a close
// button; a rewarded video can be skipped early, forfeiting the reward), and a banner strip.
#pragma once

#include <functional>

#include "sdk/ads/AdTypes.h"
#include "sdk/ads/HouseAdCreatives.h"

namespace sdk {

struct FullScreenAdView {
  AdUnit adUnit = AdUnit::Interstitial;
  HouseAdCreative creative;
  double lengthSeconds = 5.0;
  std::function<void()> onClicked;       // the artwork was tapped
  std::function<void()> onWatchedToEnd;  // the countdown reached zero
  std::function<void()> onClosed;        // the overlay was closed (after or before the end)
};

struct BannerAdView {
  HouseAdCreative creative;
  BannerPosition position = BannerPosition::Bottom;
  std::function<void()> onClicked;
};

class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  // False when nothing can be shown (no screen, or a full-screen ad is already up).
  virtual bool ShowFullScreen(FullScreenAdView view) = 0;
  virtual bool IsFullScreenShowing() const = 0;
  // Replaces a banner already shown.
  virtual bool ShowBanner(BannerAdView view) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowing() const = 0;
};

}  // namespace sdk
