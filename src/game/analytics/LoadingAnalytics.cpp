/*
 * Reports loading progress through two overloads: one for a single loading step, the other for the
 * opening of the app. Both return before building anything when events are discarded.
 */
#include "game/analytics/LoadingAnalytics.h"

#include "game/analytics/AnalyticValues.h"

namespace game {

void LoadingAnalytics::SendLoadingStepEvent(const LoadingAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  DescribeAndSend(std::make_shared<LoadingAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"step_number", parameters.StepNumber},
      {"step_name", parameters.StepName},
      {"step_duration", parameters.StepDuration},
      {"is_final_step", AnalyticsBool(parameters.IsFinalStep)},
  }));
}

// The record type alone selects this overload, which sends an app-open event despite the shared
// name.
void LoadingAnalytics::SendLoadingStepEvent(const AppOpenAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  DescribeAndSend(std::make_shared<AppOpenAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"is_first_open", AnalyticsBool(parameters.IsFirstOpen)},
      {"loading_duration", parameters.LoadingDuration},
  }));
}

}  // namespace game
