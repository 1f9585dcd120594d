/*
 * Turns the "ads" document into a record, or into nothing plus an error text when reading fails.
 */
#include "game/config/AdsRemoteData.h"

namespace game {

std::optional<AdsRemoteData> AdsRemoteData::Parse(const RemoteJson& document, std::string& error) {
  RemoteDocumentReader reader;
  AdsRemoteData data;
  if (reader.RequireObject(document, "the document")) {
    data._bannerPlacement = reader.String(document, "BannerPlacement");
    data._interstitialPlacement = reader.String(document, "InterstitialPlacement");
    data._rewardPlacement = reader.String(document, "RewardPlacement");
    data._rewardAdCap = reader.Int(document, "RewardAdCap");
  }
  // The reader remembers a failure, so one check after the reads covers them all and no partly
  // filled record is returned.
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
