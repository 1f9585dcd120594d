// "collection": one event per jigsaw piece taken from an opened chest.
#pragma once

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class JigsawPuzzleAnalytics final : public AnalyticsSubClass {
 public:
  using AnalyticsSubClass::AnalyticsSubClass;
  void SendGetPuzzleEvent(const CollectPuzzleAnalyticParameters& parameters);
};

}  // namespace game
