// "ad": one event per step of an advert (request, shown, clicked, success, reject).
#pragma once

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class AdsAnalytics final : public AnalyticsSubClass {
 public:
  using AnalyticsSubClass::AnalyticsSubClass;
  void SendAdEvent(const AdAnalyticParameters& parameters);
};

}  // namespace game
