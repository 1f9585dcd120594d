// A coin manager that does nothing: no coins, no refill, events nobody raises. Test doubles derive
// from it and override only what their test watches.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/ManagerInterfaces.h"

namespace testing_support {

// Spending fails and the balance stays 0 whatever is added, so a test that needs coins must
// override the balance and the spending methods together.
class InertCurrencyManager : public game::ICurrencyManager {
 public:
  // All five accessors return the same event. A subscriber to one is subscribed to all, so a
  // derived class that raises an event should return its own from that accessor.
  game::Event& OnBasicCurrencyUpdate() override { return unused_; }
  game::Event& OnMoveCurrencyAnimation() override { return unused_; }
  game::Event& OnRefillTimeUpdate() override { return unused_; }
  game::Event& OnRefillTimeEnd() override { return unused_; }
  game::Event& OnStopRefillTimer() override { return unused_; }
  int BasicCurrency() const override { return 0; }
  bool HasCurrency(int) const override { return false; }
  bool TrySpendCurrency(int) override { return false; }
  void AddCurrencySilent(int) override {}
  // The callbacks are dropped, not called. Code that continues only from one of them will stop
  // here unless the test overrides this.
  void AddCurrencyWithAnimation(int, engine::Vec2, game::Callback, game::Callback) override {}
  void InvokeCurrencyAnimation(engine::Vec2, int, game::Callback, game::Callback, bool) override {}
  void SendSingleReceiveAnalytics(const std::string&, int, const std::string&) override {}
  void SpendCurrency(int) override {}
  void RewardVideo(engine::Vec2) override {}
  int PayRewardVideo() override { return 0; }
  void TryRefillCurrencyAfterPause() override {}
  std::int64_t GetTimeToRestoreFullCoins() const override { return 0; }
  bool IsRefilling() const override { return false; }

 private:
  game::Event unused_;
};

}  // namespace testing_support
