// Document "ads" (no built-in default): the ad placements and the daily cap of rewarded ads.
// Empty until a server value was activated.
#pragma once

#include <optional>
#include <string>

#include "game/config/RemoteDocumentReader.h"

namespace game {

class AdsRemoteData {
 public:
  const std::string& BannerPlacement() const { return _bannerPlacement; }
  const std::string& InterstitialPlacement() const { return _interstitialPlacement; }
  const std::string& RewardPlacement() const { return _rewardPlacement; }
  // Rewarded ads a player may start per UTC day.
  int RewardAdCap() const { return _rewardAdCap; }

  static std::optional<AdsRemoteData> Parse(const RemoteJson& document, std::string& error);

 private:
  std::string _bannerPlacement;
  std::string _interstitialPlacement;
  std::string _rewardPlacement;
  int _rewardAdCap = 0;
};

}  // namespace game
