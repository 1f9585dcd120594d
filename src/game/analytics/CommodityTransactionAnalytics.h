// "commodity_transaction": one event per coin change, with a run-scoped commodity id.
#pragma once

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class CommodityTransactionAnalytics final : public AnalyticsSubClass {
 public:
  using AnalyticsSubClass::AnalyticsSubClass;

  void SendCommodityTransaction(const CommodityTransactionAnalyticParameters& parameters);

  // The number of the last transaction in this run (0 before the first).
  int IdTracker() const { return idTracker_; }

 private:
  int idTracker_ = 0;
};

}  // namespace game
