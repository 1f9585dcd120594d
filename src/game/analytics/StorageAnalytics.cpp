/*
 * Reports spins and merges of the storage grid as one kind of event. Both public methods only
 * choose the action type and pass on to SendActionEvent, so spins and merges share one run
 * counter: a spin, a merge and a spin are numbered 1, 2 and 3.
 */
#include "game/analytics/StorageAnalytics.h"

#include "game/analytics/AnalyticValues.h"

namespace game {

// Any value other than spin is named "merge", so a new ActionType needs its own case here.
const char* ActionTypeName(StorageAnalytics::ActionType actionType) {
  return actionType == StorageAnalytics::ActionType::spin ? "spin" : "merge";
}

void StorageAnalytics::SendSpinEvent(const StorageActionAnalyticParameters& parameters) {
  SendActionEvent(ActionType::spin, parameters);
}

void StorageAnalytics::SendMergeEvent(const StorageActionAnalyticParameters& parameters) {
  SendActionEvent(ActionType::merge, parameters);
}

void StorageAnalytics::SendActionEvent(ActionType actionType, const StorageActionAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  // The id takes the number before it is raised, so the first action gets 1. A discarded action
  // has already returned and uses up no number.
  const std::string actionId = RunScopedId(GameCountOf(saveManager_, "treasury_action"), actionNumber_);
  ++actionNumber_;
  DescribeAndSend(std::make_shared<StorageAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"action_id", actionId},
      {"action_type", ActionTypeName(actionType)},
      {"coins_balance_start", parameters.CoinBalanceStart},
      {"coins_balance_end", parameters.CoinBalanceEnd},
      {"coins_spent", parameters.CoinsSpent},
      {"coins_earnt", parameters.CoinsEarnt},
      {"grid_size", parameters.GridSize},
      {"grid_occupied_start", parameters.GridOccupiedStart},
      {"grid_occupied_end", parameters.GridOccupiedEnd},
      {"outcome_item_id", parameters.OutcomeItemId},
      {"outcome_item_name", parameters.OutcomeItemName},
      {"outcome_item_type", parameters.OutcomeItemType},
      {"outcome_item_level", parameters.OutcomeItemLevel},
  }));
}

}  // namespace game
