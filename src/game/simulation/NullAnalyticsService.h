// The analytics service of a simulated player: collection is off and every event is dropped; the
// analytics manager, told so, builds none.
#pragma once

#include "sdk/analytics/AnalyticsService.h"

namespace game::simulation {

class NullAnalyticsService final : public sdk::IAnalyticsService {
 public:
  void LogEvent(const std::string&, const std::vector<sdk::AnalyticsParameter>&) override {}
  void LogEvent(const std::string&) override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
  bool IsAnalyticsCollectionEnabled() const override { return false; }
  bool RecordsNothing() const override { return true; }
};

}  // namespace game::simulation
