// The coin balance and the energy refill. The balance changes in one place (SetBasicCurrency),
// which announces it, turns the refill on below MaxCoinsFromEnergy and off at or above it, and
// saves. While the refill is pending a MonoTimer counts down to nextRefillDate; each due refill
// pays RefillCoinReward, and after a restart or a pause the missed periods are paid at once, up
// to the threshold. Every coin change is reported as a "commodity_transaction". The balance stops
// at the ends of its 32-bit range rather than wrap; a refill period or reward the remote document
// gives outside the usable range is replaced by the built-in one, with one error line.
//
// The countdown runs on the frame loop: as a MonoTimer component on a new "EventTimer" node under
// the given parent, or, without a parent (headless runs), ticked by the scheduler directly.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/TimeSource.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/core/ManagerInterfaces.h"
#include "game/economy/MonoTimer.h"

namespace game {

class CurrencyManager final : public ICurrencyManager, public IManager, public ISaveable {
 public:
  static constexpr const char* kTag = "[CurrencyManager] ";
  static constexpr const char* kTimerNodeName = "EventTimer";
  // Used when the remote document gives a refill period outside the usable range (BasicRemoteData).
  static constexpr double kDefaultRefillPeriodSeconds = 70.0;

  // `time` gives UTC and local "now" (the real clock when empty); `scheduler` drives a timer that
  // has no node (the current scheduler when empty); `timerParent` receives the "EventTimer" node.
  explicit CurrencyManager(const engine::TimeSource* time = nullptr, engine::Scheduler* scheduler = nullptr,
                           engine::Node* timerParent = nullptr);
  ~CurrencyManager() override;
  CurrencyManager(const CurrencyManager&) = delete;
  CurrencyManager& operator=(const CurrencyManager&) = delete;

  // Keeps the collaborators and creates the refill timer.
  void Init(ISaveManager* saveManager, IPopupManager* popupManager, IRemoteConfigManager* remoteConfig,
            IAnalyticsManager* analyticsManager);
  // Nothing to load: the balance is applied in ResolveDependencies.
  engine::Task<> Load(engine::CancellationToken ct) override;
  // Boot step 27.4: the balance from the save (not saved, shown at once), then the refill.
  void ResolveDependencies();
  // ISaveable: balance and next refill moment into the save record. Before the save has been
  // applied (ResolveDependencies) the record is left as loaded.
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
  int PayRewardVideo() override;
  void TryRefillCurrencyAfterPause() override;
  std::int64_t GetTimeToRestoreFullCoins() const override;
  bool IsRefilling() const override;

  // The moment of the next refill; the epoch when none is pending.
  engine::UtcTime NextRefillDate() const { return nextRefillDate_; }
  bool HasPendingRefill() const { return IsPendingDate(nextRefillDate_); }
  // The refill countdown (nullptr before Init, or once its node was destroyed).
  MonoTimer* Timer() const;

 private:
  void SetBasicCurrency(int value, bool save, bool showInstant, bool showAnimation);
  void TurnRefillOn();
  void TurnRefillOff();
  void LoadRefillTimer();
  void OnRefillDue();
  void StartTimer(engine::UtcTime endTime);
  void CreateTimer();
  void SendTransaction(const std::string& transactionId, CommodityTransactionTypeEnum type, int startBalance,
                       const std::string& reference);

  // Tuning from BasicRemoteData (built-in defaults without a remote configuration).
  double RefillPeriodSeconds() const;
  int MaxCoinsFromEnergy() const;
  int RefillCoinReward() const;
  int RewardAdCurrencyValue() const;
  std::chrono::microseconds RefillPeriod() const;

  static bool IsPendingDate(engine::UtcTime date);
  static constexpr engine::UtcTime kNoRefill{};  // the Unix epoch
  static constexpr engine::UtcTime kNotApplied = engine::UtcTime::min();

  const engine::TimeSource* time_;
  std::unique_ptr<engine::TimeSource> ownedTime_;
  engine::Scheduler* scheduler_;
  std::weak_ptr<engine::Node> timerParent_;
  bool hasTimerParent_ = false;

  ISaveManager* saveManager_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;

  int basicCurrency_ = 0;
  engine::UtcTime nextRefillDate_ = kNotApplied;

  // The countdown: a component on the "EventTimer" node, or owned and ticked here.
  MonoTimer* timer_ = nullptr;
  std::weak_ptr<engine::Node> timerNode_;
  std::unique_ptr<MonoTimer> ownedTimer_;
  int tickerId_ = 0;

  // Per-run counters, raised before each use.
  int spendTransactionId_ = 0;
  int rewardVideoId_ = 0;
  int timeCurrencyTransactionId_ = 0;
  mutable bool reportedBadRefillPeriod_ = false;
  mutable bool reportedBadRefillReward_ = false;

  Event onBasicCurrencyUpdate_, onMoveCurrencyAnimation_, onRefillTimeUpdate_, onRefillTimeEnd_,
      onStopRefillTimer_;
};

}  // namespace game
