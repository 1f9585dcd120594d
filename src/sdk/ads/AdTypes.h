// The vocabulary of the ad-mediation service: ad units, what a filled ad reports about itself,
// errors, impression data, and the banner's size and position.
#pragma once

#include <string>

namespace sdk {

// The mediation platform's own name, as reported with impression data.
inline constexpr const char* kAdMediationPlatformName = "house_ads";

enum class AdUnit { Banner, Interstitial, RewardedVideo };

// "BANNER", "INTERSTITIAL", "REWARDED_VIDEO".
const char* AdUnitName(AdUnit unit);

// What the service reports about a filled ad.
struct AdInfo {
  AdUnit adUnit = AdUnit::Interstitial;
  std::string adNetwork;     // the network that filled the request
  std::string instanceName;  // the network's instance (the advert shown)
  std::string placement;     // set once the ad is shown at a placement

  bool operator==(const AdInfo&) const = default;
};

struct AdError {
  int code = 0;
  std::string description;

  // "{code}: {description}"
  std::string ToString() const;
  bool operator==(const AdError&) const = default;
};

// Revenue of one shown ad.
struct ImpressionData {
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;  // AdUnitName of the unit
  double revenue = 0.0;  // USD

  bool operator==(const ImpressionData&) const = default;
};

enum class BannerSize { Standard };
enum class BannerPosition { Bottom, Top };

// Error codes of the service.
namespace ad_error {
inline constexpr int kNotInitialised = 508;
inline constexpr int kNoFill = 509;
inline constexpr int kNoAdToShow = 510;
inline constexpr int kPlacementCapped = 524;
inline constexpr int kShowFailed = 520;
inline constexpr int kAlreadyShowing = 1036;
inline constexpr int kNoScreen = 1037;
}  // namespace ad_error

}  // namespace sdk
