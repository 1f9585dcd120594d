/*
 * Keeps the coin balance in step with a timed refill, its listeners, the save record and
 * analytics. Spending, rewards and due refills compute a new total and pass it through
 * SetBasicCurrency, which may start or stop the countdown, and those that report a transaction do
 * so afterwards. The shared state is nextRefillDate_, which tells apart "save not applied yet",
 * "no refill pending" and a real moment; the turn-on, turn-off and save steps each test it before
 * acting. Init has to run before ResolveDependencies, because the latter needs the save manager
 * and the timer.
 */
#include "game/economy/CurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/platform/Log.h"
#include "game/analytics/CommodityTransactionAnalytics.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/CoinGrants.h"
#include "game/economy/CurrencyEventArgs.h"
#include "game/save/GameSave.h"

namespace game {

namespace {

// Built-in values of BasicRemoteData, used when no remote configuration is wired.
constexpr int kDefaultMaxCoinsFromEnergy = 47;
constexpr int kDefaultRefillCoinReward = 1;

// The latest refill moment a save may hold (2200-01-01T00:00Z): far beyond any real refill, and
// with any usable period still well inside the clock's range. Anything later, earlier than the
// epoch or not a number is no pending refill.
constexpr double kLatestRefillUnixSeconds = 7'258'118'400.0;

// A balance never wraps: sums beyond the 32-bit range stop at its ends.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The sum is formed in 64 bits before it is clamped, so 2,147,483,647 + 1 stays at 2,147,483,647
// instead of overflowing.
int SaturatingAdd(int balance, std::int64_t amount) { return ClampToInt(std::int64_t{balance} + amount); }

}  // namespace

CurrencyManager::CurrencyManager(const engine::TimeSource* time, engine::Scheduler* scheduler,
                                 engine::Node* timerParent)
    : time_(time), scheduler_(scheduler) {
  if (!time_) {
    ownedTime_ = std::make_unique<engine::RealTimeSource>();
    time_ = ownedTime_.get();
  }
  // The flag separates "no parent was given" from "the parent has since gone": an expired weak
  // pointer looks the same as an empty one, and CreateTimer logs an error just for the second
  // case.
  if (timerParent) {
    timerParent_ = timerParent->Weak();
    hasTimerParent_ = true;
  }
}

CurrencyManager::~CurrencyManager() {
  // The ticker's callback captures this and uses ownedTimer_, so it has to be removed before the
  // members are destroyed.
  if (tickerId_ != 0 && scheduler_) scheduler_->RemoveTicker(tickerId_);
  // A timer node that outlives the manager must not call back into it.
  if (auto node = timerNode_.lock(); node && !node->IsDestroyed()) {
    timer_->SetEnabled(false);
    node->Destroy();
  }
}

void CurrencyManager::Init(ISaveManager* saveManager, IPopupManager* popupManager,
                           IRemoteConfigManager* remoteConfig, IAnalyticsManager* analyticsManager) {
  saveManager_ = saveManager;
  popupManager_ = popupManager;
  remoteConfig_ = remoteConfig;
  analyticsManager_ = analyticsManager;
  CreateTimer();
}

void CurrencyManager::CreateTimer() {
  // A repeated Init replaces the collaborators but keeps the first timer; a second one would add
  // its own listeners and pay each refill twice.
  if (timer_ || ownedTimer_) return;
  MonoTimer* timer = nullptr;
  if (hasTimerParent_) {
    if (auto parent = timerParent_.lock()) {
      engine::Node* node = parent->AddChild(kTimerNodeName);
      timerNode_ = node->Weak();
      timer = node->AddComponent<MonoTimer>(*time_);
    } else {
      engine::Log::Error(std::string(kTag) + "The parent of the refill timer is gone; the timer runs without a node");
    }
  }
  if (!timer) {
    if (!scheduler_) scheduler_ = engine::Scheduler::Current();
    ownedTimer_ = std::make_unique<MonoTimer>(*time_);
    timer = ownedTimer_.get();
    if (scheduler_) {
      // The id is kept for the destructor; 0 stands for "no ticker registered".
      tickerId_ = scheduler_->AddTicker(engine::tick_order::kUpdate,
                                        [this](const engine::FrameInfo&) { ownedTimer_->Tick(); });
    } else {
      engine::Log::Error(std::string(kTag) + "No frame loop to drive the refill timer; refills wait for a resume");
    }
  }
  timer_ = timer;
  timer_->OnTimeChange().Add([this](const std::string& text) {
    onRefillTimeUpdate_.Invoke(this, OnRefillTimeUpdateEventArgs(text));
  });
  timer_->OnTimeEnd().Add([this] { OnRefillDue(); });
  timer_->OnTimerTurnOff().Add([this] { onStopRefillTimer_.Invoke(this); });
}

// timer_ is a raw pointer to a component its node owns, so it may dangle once the node is gone.
// Code that starts or stops the countdown has to go through this check and accept a null result.
MonoTimer* CurrencyManager::Timer() const {
  if (ownedTimer_) return ownedTimer_.get();
  if (!timer_) return nullptr;
  auto node = timerNode_.lock();
  return node && !node->IsDestroyed() ? timer_ : nullptr;
}

engine::Task<> CurrencyManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

void CurrencyManager::ResolveDependencies() {
  if (!saveManager_) {
    engine::Log::Error(std::string(kTag) + "No save manager; the balance stays at " + std::to_string(basicCurrency_));
    return;
  }
  // Runs while nextRefillDate_ is still kNotApplied, so neither TurnRefillOn nor TurnRefillOff
  // acts. The balance is announced without starting a new period that would compete with the saved
  // moment, which LoadRefillTimer reads next.
  SetBasicCurrency(saveManager_->CurrentSave().basicCurrency, false, true, false);
  LoadRefillTimer();
}

void CurrencyManager::Save() {
  // Without the kNotApplied test, a save made early in the boot would replace the player's coins
  // with the initial 0.
  if (!saveManager_ || nextRefillDate_ == kNotApplied) return;
  GameSave& save = saveManager_->CurrentSave();
  save.basicCurrency = basicCurrency_;
  // Rounded down to whole seconds, so a reloaded moment can be up to a second earlier than the one
  // in memory. With no refill pending this writes 0, which LoadRefillTimer takes as "none".
  save.nextRefillTime = std::floor(engine::ToUnixSeconds(nextRefillDate_));
}

// ---- Balance -----------------------------------------------------------------------------------

void CurrencyManager::SetBasicCurrency(int value, bool save, bool showInstant, bool showAnimation) {
  basicCurrency_ = value;
  onBasicCurrencyUpdate_.Invoke(this, OnBasicCurrencyUpdateEventArgs(basicCurrency_, showAnimation, showInstant));
  if (basicCurrency_ < MaxCoinsFromEnergy()) {
    TurnRefillOn();
  } else {
    TurnRefillOff();
  }
  if (save && saveManager_) saveManager_->Save();
}

bool CurrencyManager::HasCurrency(int currency) const { return basicCurrency_ >= currency; }

bool CurrencyManager::TrySpendCurrency(int currency) {
  if (currency < 0) {
    engine::Log::Error(std::string(kTag) + "Refused to spend a negative amount (" + std::to_string(currency) + ")");
    return false;
  }
  if (basicCurrency_ < currency) return false;
  SpendCurrency(currency);
  return true;
}

// Does not check that the balance covers the amount, so the result can go below zero;
// TrySpendCurrency makes that check first. The starting balance is taken before the change because
// SendTransaction derives the quantity from it.
void CurrencyManager::SpendCurrency(int currency) {
  if (currency < 0) {
    engine::Log::Error(std::string(kTag) + "Refused to spend a negative amount (" + std::to_string(currency) + ")");
    return;
  }
  const int start = basicCurrency_;
  SetBasicCurrency(SaturatingAdd(start, -std::int64_t{currency}), true, false, true);
  SendTransaction(std::to_string(++spendTransactionId_), CommodityTransactionTypeEnum::Spend, start, "spin");
}

void CurrencyManager::AddCurrencySilent(int currency) {
  SetBasicCurrency(SaturatingAdd(basicCurrency_, currency), true, false, false);
}

void CurrencyManager::AddCurrencyWithAnimation(int currency, engine::Vec2 positionForAnimation, Callback onBefore,
                                               Callback onComplete) {
  SetBasicCurrency(SaturatingAdd(basicCurrency_, currency), true, false, true);
  InvokeCurrencyAnimation(positionForAnimation, currency, std::move(onBefore), std::move(onComplete), true);
}

// Changes no coins: the current balance is announced again with the animation flag, and
// addedCurrency is merely passed on in the event. After AddCurrencyWithAnimation listeners
// therefore get two balance updates with the same total. The callbacks travel in the move event
// and are not called here.
void CurrencyManager::InvokeCurrencyAnimation(engine::Vec2 positionForAnimation, int addedCurrency,
                                              Callback onBefore, Callback onComplete, bool turnOnParticles) {
  SetBasicCurrency(basicCurrency_, false, false, true);
  if (turnOnParticles) {
    onMoveCurrencyAnimation_.Invoke(
        this, OnMoveCurrencyAnimationEventArgs(positionForAnimation, std::move(onBefore), std::move(onComplete),
                                               addedCurrency));
  }
}

void CurrencyManager::RewardVideo(engine::Vec2 position) {
  const int coins = PayRewardVideo();
  InvokeCurrencyAnimation(position, coins, nullptr, nullptr, true);
}

// Pays, saves and reports without any animation, so a caller can show the coins later; RewardVideo
// does so at once by passing the returned amount to InvokeCurrencyAnimation.
int CurrencyManager::PayRewardVideo() {
  const int start = basicCurrency_;
  const int coins = RewardAdCurrencyValue();
  AddCurrencySilent(coins);
  SendSingleReceiveAnalytics(std::to_string(++rewardVideoId_), start, "rewardId");
  return coins;
}

void CurrencyManager::SendSingleReceiveAnalytics(const std::string& transactionId, int startBalance,
                                                 const std::string& referenceId) {
  SendTransaction(transactionId, CommodityTransactionTypeEnum::Receive, startBalance, referenceId);
}

void CurrencyManager::SendTransaction(const std::string& transactionId, CommodityTransactionTypeEnum type,
                                      int startBalance, const std::string& reference) {
  if (!analyticsManager_) return;
  CommodityTransactionAnalyticParameters parameters;
  parameters.TransactionId = transactionId;
  parameters.TransactionType = type;
  // Signed, and measured from the balances rather than the requested amount: spending 5 from 20
  // gives -5, and a sum stopped at the range end reports what was really added. basicCurrency_
  // must already hold the new balance.
  parameters.Quantity = ClampToInt(std::int64_t{basicCurrency_} - startBalance);
  parameters.StartBalance = startBalance;
  parameters.EndBalance = basicCurrency_;
  parameters.ReferenceId = reference;
  parameters.ReferenceName = reference;
  analyticsManager_->GetCommodityTransactionAnalytics().SendCommodityTransaction(parameters);
}

// ---- Refill ------------------------------------------------------------------------------------

bool CurrencyManager::IsPendingDate(engine::UtcTime date) { return date != kNoRefill && date != kNotApplied; }

void CurrencyManager::TurnRefillOn() {
  // kNotApplied also returns here, so no refill starts before the save has been applied.
  if (nextRefillDate_ != kNoRefill) return;  // a pending refill keeps its moment
  nextRefillDate_ = time_->UtcNow() + RefillPeriod();
  StartTimer(nextRefillDate_);
}

void CurrencyManager::TurnRefillOff() {
  if (!IsPendingDate(nextRefillDate_)) return;
  // TurnOff raises OnStopRefillTimer synchronously, so its listeners still see the old
  // nextRefillDate_. The early return above keeps that event from firing when nothing was pending.
  if (MonoTimer* timer = Timer()) timer->TurnOff();
  nextRefillDate_ = kNoRefill;
}

void CurrencyManager::StartTimer(engine::UtcTime endTime) {
  if (MonoTimer* timer = Timer()) timer->Init(endTime);
}

void CurrencyManager::OnRefillDue() {
  const int start = basicCurrency_;
  // Cleared first so that SetBasicCurrency can start the next period, counted from now. With the
  // built-in values, 45 coins become 46 and a new 70 s countdown begins; 46 become 47, no
  // countdown starts and HideTimer is true.
  nextRefillDate_ = kNoRefill;
  SetBasicCurrency(SaturatingAdd(start, RefillCoinReward()), true, false, true);
  onRefillTimeEnd_.Invoke(this, OnRefillTimeEndEventArgs(basicCurrency_ >= MaxCoinsFromEnergy()));
  SendSingleReceiveAnalytics(std::to_string(++timeCurrencyTransactionId_), start, "Time");
}

// Takes the moment from the save record and overwrites the one in memory, while the balance in
// memory is kept.
void CurrencyManager::TryRefillCurrencyAfterPause() { LoadRefillTimer(); }

void CurrencyManager::LoadRefillTimer() {
  if (!saveManager_) return;
  const double savedMoment = saveManager_->CurrentSave().nextRefillTime;
  // Written as a negated range test so that NaN, for which both comparisons are false, is rejected
  // too.
  if (!(savedMoment >= 0 && savedMoment <= kLatestRefillUnixSeconds)) {
    std::ostringstream message;
    message << kTag << "The saved refill moment " << savedMoment << " is out of range; no refill is pending";
    engine::Log::Error(message.str());
    nextRefillDate_ = kNoRefill;
    return;
  }
  nextRefillDate_ = engine::FromUnixSeconds(savedMoment);
  if (nextRefillDate_ == kNoRefill) return;
  const engine::UtcTime now = time_->UtcNow();
  if (now <= nextRefillDate_) {
    StartTimer(nextRefillDate_);
    return;
  }
  // Every period that passed while the game was away pays one reward, the one at the saved moment
  // included, and the catch-up stops at the first period that reaches the threshold: that is the
  // smaller of the periods up to now and the periods up to the threshold, counted, not walked.
  const std::int64_t period = RefillPeriod().count();
  // Example with a 70 s period and reward 1: 150 s past the saved moment rounds up to 3 periods.
  // At 40 of 47 coins, 7 are missing, so 3 are paid and the next moment is 210 s after the saved
  // one, 60 s from now. At 45 coins just 2 periods are paid and the refill ends.
  const std::int64_t away = std::chrono::duration_cast<std::chrono::microseconds>(now - nextRefillDate_).count();
  const std::int64_t periodsToNow = std::max<std::int64_t>(1, (away + period - 1) / period);  // now is past it
  const std::int64_t reward = RefillCoinReward();
  const std::int64_t missing = std::int64_t{MaxCoinsFromEnergy()} - basicCurrency_;
  // A balance already at the threshold still gets one reward, for the refill that was pending.
  const std::int64_t periodsToFull = missing <= 0 ? 1 : (missing + reward - 1) / reward;
  const std::int64_t periods = std::min(periodsToNow, periodsToFull);
  // Must precede SetBasicCurrency: the advanced date counts as pending, so TurnRefillOn leaves it
  // alone, and the save made there can store it along with the coins it accounts for.
  nextRefillDate_ += std::chrono::microseconds(periods * period);

  const int start = basicCurrency_;
  SetBasicCurrency(SaturatingAdd(start, periods * reward), true, true, false);
  if (basicCurrency_ < MaxCoinsFromEnergy()) {
    StartTimer(nextRefillDate_);
  } else {
    nextRefillDate_ = kNoRefill;
  }
  SendSingleReceiveAnalytics(std::to_string(++timeCurrencyTransactionId_), start, "Time");
}

// Returns a moment on the local clock in microseconds, not a duration. With the built-in values
// and 40 coins, 7 periods of 70 s put it 490 s from now.
std::int64_t CurrencyManager::GetTimeToRestoreFullCoins() const {
  const long long periods = (static_cast<long long>(MaxCoinsFromEnergy()) - basicCurrency_) / RefillCoinReward();
  const auto periodMicros = static_cast<long long>(std::llround(RefillPeriodSeconds() * 1e6));
  return time_->LocalNowMicros() + periodMicros * periods;
}

// Derived from the balance alone, so it can be true while HasPendingRefill is false, for instance
// before the save is applied.
bool CurrencyManager::IsRefilling() const { return basicCurrency_ < MaxCoinsFromEnergy(); }

// ---- Tuning ------------------------------------------------------------------------------------

double CurrencyManager::RefillPeriodSeconds() const {
  if (!remoteConfig_) return kDefaultRefillPeriodSeconds;
  const double seconds = remoteConfig_->GetBasicRemoteData().NextRefillTimeInSeconds();
  if (BasicRemoteData::IsUsableRefillPeriod(seconds)) return seconds;
  // The flag limits the log to one line per manager; it is mutable because this getter is const.
  // The configured value is still read on each call, so a usable one takes effect again.
  if (!reportedBadRefillPeriod_) {
    reportedBadRefillPeriod_ = true;
    std::ostringstream message;
    message << kTag << "NextRefillTimeInSeconds must be from " << BasicRemoteData::kMinRefillPeriodSeconds << " to "
            << BasicRemoteData::kMaxRefillPeriodSeconds << " seconds (got " << seconds << "); using the built-in "
            << kDefaultRefillPeriodSeconds << " s";
    engine::Log::Error(message.str());
  }
  return kDefaultRefillPeriodSeconds;
}

std::chrono::microseconds CurrencyManager::RefillPeriod() const {
  return std::chrono::microseconds(std::llround(RefillPeriodSeconds() * 1e6));
}

int CurrencyManager::MaxCoinsFromEnergy() const {
  return remoteConfig_ ? remoteConfig_->GetBasicRemoteData().MaxCoinsFromEnergy() : kDefaultMaxCoinsFromEnergy;
}

// LoadRefillTimer and GetTimeToRestoreFullCoins divide by this result, so the usability check must
// keep refusing zero.
int CurrencyManager::RefillCoinReward() const {
  if (!remoteConfig_) return kDefaultRefillCoinReward;
  const int coins = remoteConfig_->GetBasicRemoteData().RefillCoinReward();
  if (BasicRemoteData::IsUsableRefillCoinReward(coins)) return coins;
  if (!reportedBadRefillReward_) {
    reportedBadRefillReward_ = true;
    engine::Log::Error(std::string(kTag) + "RefillCoinReward must be at least " +
                       std::to_string(BasicRemoteData::kMinRefillCoinReward) + " coin (got " + std::to_string(coins) +
                       "); using the built-in " + std::to_string(kDefaultRefillCoinReward));
  }
  return kDefaultRefillCoinReward;
}

int CurrencyManager::RewardAdCurrencyValue() const {
  return remoteConfig_ ? CheckedCoinGrant(remoteConfig_->GetBasicRemoteData(), CoinGrant::RewardAdCurrencyValue, kTag)
                       : BuiltInCoinGrant(CoinGrant::RewardAdCurrencyValue);
}

}  // namespace game
