// The house adverts the simulated network fills requests with: artwork (SVG under the content
// folder), the texts drawn over it, the network credited with the fill, and a plausible revenue
// per impression for each ad unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "sdk/ads/AdTypes.h"

namespace sdk {

struct HouseAdCreative {
  std::string instanceName;
  std::string adNetwork;
  std::string artwork;  // relative to the content folder
  std::string headline;
  std::string tagline;
  std::uint32_t backgroundRgb = 0x1B1738;
};

// Interstitials and rewarded videos.
const std::vector<HouseAdCreative>& FullScreenCreatives();
const std::vector<HouseAdCreative>& BannerCreatives();

const HouseAdCreative& PickCreative(const std::vector<HouseAdCreative>& creatives, engine::Random& random);

// USD for one impression: banners around 0.0003-0.0012, interstitials 0.004-0.014, rewarded
// videos 0.008-0.025 (that is, eCPMs of a few cents to a few tens of dollars).
double DrawImpressionRevenue(AdUnit unit, engine::Random& random);

}  // namespace sdk
