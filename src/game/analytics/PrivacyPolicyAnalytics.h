// "privacy_policy_shown" and "privacy_policy_accepted", both sent without parameters.
#pragma once

#include "game/analytics/AnalyticsSubClass.h"

namespace game {

class PrivacyPolicyAnalytics final : public AnalyticsSubClass {
 public:
  using AnalyticsSubClass::AnalyticsSubClass;
  void SendPolicyShown();
  void SendPolicyAccepted();
};

}  // namespace game
