// The coin balance. The boot creates it, wires it and, after the self-exclusion gate, takes the
// balance from the save (ResolveDependencies).
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class CurrencyManager final : public ICurrencyManager, public IManager, public ISaveable {
 public:
  void Init(ISaveManager* saveManager, IPopupManager* popupManager, IRemoteConfigManager* remoteConfig,
            IAnalyticsManager* analyticsManager);
  engine::Task<> Load(engine::CancellationToken ct) override;
  // Sets the balance from the save's basicCurrency, without saving.
  void ResolveDependencies();
  void Save() override;

  Event& OnBasicCurrencyUpdate() override { return onBasicCurrencyUpdate_; }
  Event& OnMoveCurrencyAnimation() override { return onMoveCurrencyAnimation_; }
  Event& OnRefillTimeUpdate() override { return onRefillTimeUpdate_; }
  Event& OnRefillTimeEnd() override { return onRefillTimeEnd_; }
  Event& OnStopRefillTimer() override { return onStopRefillTimer_; }
  int BasicCurrency() const override { return basicCurrency_; }
  bool HasCurrency(int currency) const override;
  bool TrySpendCurrency(int currency) override;
  void AddCurrencySilent(int currency) override;
  void AddCurrencyWithAnimation(int currency, engine::Vec2 positionForAnimation, Callback onBefore,
                                Callback onComplete) override;
  void InvokeCurrencyAnimation(engine::Vec2 positionForAnimation, int addedCurrency, Callback onBefore,
                               Callback onComplete, bool turnOnParticles) override;
  void SendSingleReceiveAnalytics(const std::string& transactionId, int startBalance,
                                  const std::string& referenceId) override;
  void SpendCurrency(int currency) override;
  void RewardVideo(engine::Vec2 position) override;
  void TryRefillCurrencyAfterPause() override;
  std::int64_t GetTimeToRestoreFullCoins() const override;
  bool IsRefilling() const override;

 private:
  ISaveManager* saveManager_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  int basicCurrency_ = 0;
  bool resolved_ = false;
  Event onBasicCurrencyUpdate_, onMoveCurrencyAnimation_, onRefillTimeUpdate_, onRefillTimeEnd_,
      onStopRefillTimer_;
};

}  // namespace game
