/*
 * Packs a finished tutorial step, with its duration and a "True" or "False" final-step flag, into
 * an event, or returns early when events are discarded.
 */
#include "game/analytics/FtueAnalytics.h"

#include "game/analytics/AnalyticValues.h"

namespace game {

void FtueAnalytics::SendFtueStepEvent(const FtueAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  DescribeAndSend(std::make_shared<FtueAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"step_number", parameters.StepNumber},
      {"step_name", parameters.StepName},
      {"step_duration", parameters.StepDuration},
      {"is_final_step", AnalyticsBool(parameters.IsFinalStep)},
  }));
}

}  // namespace game
