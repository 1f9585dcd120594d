// Document "basic": the economy's basic numbers.
#pragma once

#include <optional>
#include <string>

#include "game/config/RemoteDocumentReader.h"

namespace game {

class BasicRemoteData {
 public:
  int StartCurrency() const { return _startCurrency; }
  int SpinCost() const { return _spinCost; }
  int RewardAdCurrencyValue() const { return _rewardAdCurrencyValue; }
  int RewardAfterFinishPart() const { return _rewardAfterFinishPart; }
  double NextRefillTimeInSeconds() const { return _nextRefillTimeInSeconds; }
  int MaxCoinsFromEnergy() const { return _maxCoinsFromEnergy; }
  int RefillCoinReward() const { return _refillCoinReward; }

  // Nothing (and `error` says why) when the document does not fit the record.
  static std::optional<BasicRemoteData> Parse(const RemoteJson& document, std::string& error);

 private:
  int _startCurrency = 0;
  int _spinCost = 0;
  int _rewardAdCurrencyValue = 0;
  int _rewardAfterFinishPart = 0;
  double _nextRefillTimeInSeconds = 0.0;
  int _maxCoinsFromEnergy = 0;
  int _refillCoinReward = 0;
};

}  // namespace game
