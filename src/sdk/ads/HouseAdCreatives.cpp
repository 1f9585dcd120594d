/*
 * Holds fixed tables of adverts and uses a random generator to choose the one that fills a request
 * and the revenue an impression brings.
 */
#include "sdk/ads/HouseAdCreatives.h"

namespace sdk {

const std::vector<HouseAdCreative>& FullScreenCreatives() {
  // Built on the first call and constant from then on, so a pointer to an element stays valid;
  // HouseAdNetwork keeps one between load and show.
  static const std::vector<HouseAdCreative> creatives = {
      {"moon_garden_video", "house_direct", "art/ads/moon_garden.svg", "Moon Garden",
       "Grow glowing flowers under a silver sky", 0x16233F},
      {"comet_bakery_video", "nebula_exchange", "art/ads/comet_bakery.svg", "Comet Bakery",
       "Bake star-shaped treats for hungry travellers", 0x3A1F2E},
      {"lantern_lake_video", "orbit_bidder", "art/ads/lantern_lake.svg", "Lantern Lake",
       "Float a thousand lanterns, one puzzle at a time", 0x10303A},
  };
  return creatives;
}

const std::vector<HouseAdCreative>& BannerCreatives() {
  static const std::vector<HouseAdCreative> creatives = {
      {"moon_garden_banner", "house_direct", "art/ads/banner_moon_garden.svg", "Moon Garden",
       "Play free", 0x16233F},
      {"comet_bakery_banner", "nebula_exchange", "art/ads/banner_comet_bakery.svg", "Comet Bakery",
       "Play free", 0x3A1F2E},
  };
  return creatives;
}

const HouseAdCreative& PickCreative(const std::vector<HouseAdCreative>& creatives, engine::Random& random) {
  // The list must not be empty, as there would be no element to refer to.
  return creatives[static_cast<std::size_t>(random.Range(0, static_cast<int>(creatives.size())))];
}

double DrawImpressionRevenue(AdUnit unit, engine::Random& random) {
  double low = 0.004;
  double high = 0.014;
  if (unit == AdUnit::Banner) {
    low = 0.0003;
    high = 0.0012;
  } else if (unit == AdUnit::RewardedVideo) {
    low = 0.008;
    high = 0.025;
  }
  // Linear between the bounds: an interstitial with a random value of 0.5 earns 0.004 + 0.010 *
  // 0.5 = 0.009.
  return low + (high - low) * random.Value();
}

}  // namespace sdk
