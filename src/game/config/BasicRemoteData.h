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

  // The refill's working range. A period under a second would have the catch-up after a long
  // absence pay millions of periods, and one over ten years would carry a refill moment past
  // what the clock can hold; a reward under one coin would never fill the bar, or drain it. The
  // coin manager uses its built-in values outside this range and the validator reports it.
  static constexpr double kMinRefillPeriodSeconds = 1.0;
  static constexpr double kMaxRefillPeriodSeconds = 10.0 * 365 * 24 * 3600;
  static constexpr int kMinRefillCoinReward = 1;
  static bool IsUsableRefillPeriod(double seconds) {
    return seconds >= kMinRefillPeriodSeconds && seconds <= kMaxRefillPeriodSeconds;  // false for NaN
  }
  static bool IsUsableRefillCoinReward(int coins) { return coins >= kMinRefillCoinReward; }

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
