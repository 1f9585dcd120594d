/*
 * Sends the two policy events: each method writes a debug line, then hands a fresh event to Send.
 */
#include "game/analytics/PrivacyPolicyAnalytics.h"

namespace game {

void PrivacyPolicyAnalytics::SendPolicyShown() {
  DebugLog("Policy Shown");
  Send(std::make_shared<PrivacyPolicyShownAnalyticEvent>());
}

void PrivacyPolicyAnalytics::SendPolicyAccepted() {
  DebugLog("Policy accepted");
  Send(std::make_shared<PrivacyPolicyAcceptedAnalyticEvent>());
}

}  // namespace game
