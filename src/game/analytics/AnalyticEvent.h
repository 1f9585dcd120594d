// An analytics event: a fixed name, an ordered parameter list, and whether it is sent with its
// parameters or as a bare event.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"

namespace game {

using AnalyticsParameter = sdk::AnalyticsParameter;

// Base of the event types. A sender builds a subclass with its parameters, and the manager later
// reads the name, the flag and the list through this interface, at once or after a wait in its
// queue. There is no setter, so a queued event goes out with the values it was built with.
class AnalyticEvent {
 public:
  // Takes the list by value and moves it in, so a temporary list is not copied again. The empty
  // default suits events sent by name alone.
  explicit AnalyticEvent(std::vector<AnalyticsParameter> parameters = {})
      : parameters_(std::move(parameters)) {}
  virtual ~AnalyticEvent() = default;

  const std::vector<AnalyticsParameter>& Parameters() const { return parameters_; }
  // The overrides here return string literals, so the view stays valid even after the event is
  // destroyed.
  virtual std::string_view Name() const = 0;
  // When false, the manager logs the name alone. Parameters given to such an event would still
  // appear in the debug line of DescribeAndSend but would not reach the service.
  virtual bool UseParameters() const = 0;

 private:
  std::vector<AnalyticsParameter> parameters_;
};

class LoadingAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "loading_step"; }
  bool UseParameters() const override { return true; }
};

class AppOpenAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "app_open"; }
  bool UseParameters() const override { return true; }
};

class FtueAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "ftue_step"; }
  bool UseParameters() const override { return true; }
};

class CollectPuzzleAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "collection"; }
  bool UseParameters() const override { return true; }
};

// The service receives "treasury_action", not a name derived from the type; the string is what
// identifies the event there.
class StorageAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "treasury_action"; }
  bool UseParameters() const override { return true; }
};

class CommodityTransactionAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "commodity_transaction"; }
  bool UseParameters() const override { return true; }
};

// One type serves all advert steps; the "ad_action" parameter tells a request from a click or a
// reject.
class AdAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "ad"; }
  bool UseParameters() const override { return true; }
};

// Sent as a bare event, since UseParameters is false.
class PrivacyPolicyShownAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "privacy_policy_shown"; }
  bool UseParameters() const override { return false; }
};

class PrivacyPolicyAcceptedAnalyticEvent final : public AnalyticEvent {
 public:
  using AnalyticEvent::AnalyticEvent;
  std::string_view Name() const override { return "privacy_policy_accepted"; }
  bool UseParameters() const override { return false; }
};

}  // namespace game
