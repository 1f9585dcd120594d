/*
 * Turns the record of one advert step into an event with type and action written as names, unless
 * the service is discarding events.
 */
#include "game/analytics/AdsAnalytics.h"

namespace game {

void AdsAnalytics::SendAdEvent(const AdAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  DescribeAndSend(std::make_shared<AdAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"ad_type", AdTypeName(parameters.AdType)},
      {"ad_action", AdActionName(parameters.AdAction)},
      {"ad_action_id", parameters.AdActionId},
      {"network_id", parameters.NetworkId},
  }));
}

}  // namespace game
