/*
 * Numbers each coin change within the run and reports it with the balances before and after.
 */
#include "game/analytics/CommodityTransactionAnalytics.h"

#include "game/analytics/AnalyticValues.h"
#include "game/analytics/AnalyticsManager.h"

namespace game {

void CommodityTransactionAnalytics::SendCommodityTransaction(const CommodityTransactionAnalyticParameters& parameters) {
  if (IsDiscarding()) return;
  // Raised after the discard check, so a discarded transaction uses up no number; the first id
  // gets 1.
  ++idTracker_;
  // With launch count 5 and tracker 1 this is "5_1"; a TransactionId of "abc" then gives the
  // transaction id "5_1abc".
  const std::string commodityId =
      RunScopedId(GameCountOf(Manager().SaveManager(), "commodity_transaction"), idTracker_);
  DescribeAndSend(std::make_shared<CommodityTransactionAnalyticEvent>(std::vector<AnalyticsParameter>{
      {"commodity_id", commodityId},
      {"transaction_id", commodityId + parameters.TransactionId},
      {"transaction_type", CommodityTransactionTypeName(parameters.TransactionType)},
      {"quantity", parameters.Quantity},
      {"start_balance", parameters.StartBalance},
      {"end_balance", parameters.EndBalance},
      {"reference_id", parameters.ReferenceId},
      {"reference_name", parameters.ReferenceName},
  }));
}

}  // namespace game
