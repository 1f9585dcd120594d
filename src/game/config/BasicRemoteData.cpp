/*
 * Reads the economy numbers into a record, or returns nothing with the reader's error.
 */
#include "game/config/BasicRemoteData.h"

namespace game {

std::optional<BasicRemoteData> BasicRemoteData::Parse(const RemoteJson& document, std::string& error) {
  RemoteDocumentReader reader;
  BasicRemoteData data;
  if (reader.RequireObject(document, "the document")) {
    data._startCurrency = reader.Int(document, "StartCurrency");
    data._spinCost = reader.Int(document, "SpinCost");
    data._rewardAdCurrencyValue = reader.Int(document, "RewardAdCurrencyValue");
    data._rewardAfterFinishPart = reader.Int(document, "RewardAfterFinishPart");
    data._nextRefillTimeInSeconds = reader.Double(document, "NextRefillTimeInSeconds");
    data._maxCoinsFromEnergy = reader.Int(document, "MaxCoinsFromEnergy");
    data._refillCoinReward = reader.Int(document, "RefillCoinReward");
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  // No range is tested here: IsUsableRefillPeriod and IsUsableRefillCoinReward are left to the
  // users of the record, so a parsed value may still lie outside them.
  return data;
}

}  // namespace game
