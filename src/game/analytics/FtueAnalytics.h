// "ftue_step": one event per finished tutorial step.
#pragma once

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class FtueAnalytics final : public AnalyticsSubClass {
 public:
  using AnalyticsSubClass::AnalyticsSubClass;
  void SendFtueStepEvent(const FtueAnalyticParameters& parameters);
};

}  // namespace game
