/*
 * Sends the two privacy notice events; while IsDiscarding() holds, both methods return before
 * anything is logged or built.
 */
#include "game/analytics/PrivacyPolicyAnalytics.h"

namespace game {

void PrivacyPolicyAnalytics::SendPolicyShown() {
  if (IsDiscarding()) return;
  DebugLog("Policy Shown");
  Send(std::make_shared<PrivacyPolicyShownAnalyticEvent>());
}

void PrivacyPolicyAnalytics::SendPolicyAccepted() {
  if (IsDiscarding()) return;
  DebugLog("Policy accepted");
  Send(std::make_shared<PrivacyPolicyAcceptedAnalyticEvent>());
}

}  // namespace game
