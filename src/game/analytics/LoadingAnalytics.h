// "loading_step" and "app_open": the boot's progress and the end of loading.
#pragma once

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class LoadingAnalytics final : public AnalyticsSubClass {
 public:
  using AnalyticsSubClass::AnalyticsSubClass;
  void SendLoadingStepEvent(const LoadingAnalyticParameters& parameters);
  void SendLoadingStepEvent(const AppOpenAnalyticParameters& parameters);
};

}  // namespace game
