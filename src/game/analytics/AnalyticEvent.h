// An analytics event: a fixed name, an ordered parameter list, and whether it is sent with its
// parameters or as a bare event.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"

namespace game {

using AnalyticsParameter = sdk::AnalyticsParameter;

class AnalyticEvent {
 public:
  explicit AnalyticEvent(std::vector<AnalyticsParameter> parameters = {})
      : parameters_(std::move(parameters)) {}
  virtual ~AnalyticEvent() = default;

  const std::vector<AnalyticsParameter>& Parameters() const { return parameters_; }
  virtual std::string_view Name() const = 0;
  virtual bool UseParameters() const = 0;

 private:
  std::vector<AnalyticsParameter> parameters_;
};

#define STARSPIN_ANALYTIC_EVENT(ClassName, eventName, useParameters)         \
  class ClassName final : public AnalyticEvent {                              \
   public:                                                                    \
    using AnalyticEvent::AnalyticEvent;                                       \
    std::string_view Name() const override { return eventName; }              \
    bool UseParameters() const override { return useParameters; }             \
  };

STARSPIN_ANALYTIC_EVENT(LoadingAnalyticEvent, "loading_step", true)
STARSPIN_ANALYTIC_EVENT(AppOpenAnalyticEvent, "app_open", true)
STARSPIN_ANALYTIC_EVENT(FtueAnalyticEvent, "ftue_step", true)
STARSPIN_ANALYTIC_EVENT(CollectPuzzleAnalyticEvent, "collection", true)
STARSPIN_ANALYTIC_EVENT(StorageAnalyticEvent, "treasury_action", true)
STARSPIN_ANALYTIC_EVENT(CommodityTransactionAnalyticEvent, "commodity_transaction", true)
STARSPIN_ANALYTIC_EVENT(AdAnalyticEvent, "ad", true)
STARSPIN_ANALYTIC_EVENT(PrivacyPolicyShownAnalyticEvent, "privacy_policy_shown", false)
STARSPIN_ANALYTIC_EVENT(PrivacyPolicyAcceptedAnalyticEvent, "privacy_policy_accepted", false)

#undef STARSPIN_ANALYTIC_EVENT

}  // namespace game
