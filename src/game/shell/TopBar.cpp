/*
 * Keeps the coin counter and the refill countdown in step with the currency manager's events. A
 * new balance is shown at once, counted up by a tween, or carried by flying coins. In the last
 * case MoveCoinsFrom reserves the coins in coinsToLand_ and queues the flight, MoveParticles
 * launches them, and OnCoinLanded moves the counter as they arrive. _currentValue is the number on
 * show and targetValue_ the one it heads for. Init has to run before any event arrives, and
 * Unsubscribe undoes its subscriptions.
 */
#include "game/shell/TopBar.h"

#include <algorithm>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Factories.h"
#include "game/config/BasicRemoteData.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerHandler.h"
#include "game/economy/CurrencyEventArgs.h"
#include "game/ui/AnimationManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/SettingsView.h"

namespace game {
namespace {

IAudioManager* Audio() {
  auto* registry = ManagerHandler::Instance();
  return registry ? registry->AudioManager() : nullptr;
}

}  // namespace

void TopBar::Init() {
  // Drops the subscriptions of an earlier Init, so calling it twice does not handle each event
  // twice.
  Unsubscribe();
  auto* registry = ManagerHandler::Instance();
  _currencyManager = registry ? registry->CurrencyManager() : nullptr;
  if (_currencyManager) {
    // Turns a member function into a callback bound to this bar. The slot order below must match
    // Unsubscribe, which removes each id from the event it came from.
    auto handler = [this](void (TopBar::*member)(const void*, const EventArgs&)) {
      return [this, member](const void* sender, const EventArgs& args) { (this->*member)(sender, args); };
    };
    subscriptions_[0] = _currencyManager->OnBasicCurrencyUpdate().Add(handler(&TopBar::OnBasicCurrencyUpdate));
    subscriptions_[1] = _currencyManager->OnMoveCurrencyAnimation().Add(handler(&TopBar::OnMoveCurrencyAnimation));
    subscriptions_[2] = _currencyManager->OnRefillTimeUpdate().Add(handler(&TopBar::OnRefillTimeUpdate));
    subscriptions_[3] = _currencyManager->OnRefillTimeEnd().Add(handler(&TopBar::OnRefillTimeEnd));
    subscriptions_[4] = _currencyManager->OnStopRefillTimer().Add(handler(&TopBar::OnForceStopRefillTimer));
  }
  HideTimer();
  _remoteConfig = registry ? registry->RemoteConfigManager() : nullptr;
  if (refs_.settingsButton) refs_.settingsButton->SetListener([this] { OpenSettingView(); });
}

void TopBar::Unsubscribe() {
  if (!_currencyManager) return;
  _currencyManager->OnBasicCurrencyUpdate().Remove(subscriptions_[0]);
  _currencyManager->OnMoveCurrencyAnimation().Remove(subscriptions_[1]);
  _currencyManager->OnRefillTimeUpdate().Remove(subscriptions_[2]);
  _currencyManager->OnRefillTimeEnd().Remove(subscriptions_[3]);
  _currencyManager->OnStopRefillTimer().Remove(subscriptions_[4]);
  // Clearing the pointer makes a second call do nothing, so Init and OnDestroy can both call this
  // freely.
  _currencyManager = nullptr;
}

void TopBar::OnDestroy() {
  Unsubscribe();
  if (timerSequence_) timerSequence_->Kill();
}

// The cap is read again at each call, so a changed configuration shows with the next update. A
// value of 7 with a cap of 30 gives "7/30"; without a configuration the cap shows as 0.
void TopBar::SetCurrencyText(int value) {
  _currentValue = value;
  const int cap = _remoteConfig ? _remoteConfig->GetBasicRemoteData().MaxCoinsFromEnergy() : 0;
  if (refs_.basicCurrency) refs_.basicCurrency->SetText(std::to_string(value) + "/" + std::to_string(cap));
}

void TopBar::OnBasicCurrencyUpdate(const void*, const EventArgs& args) {
  const auto* update = dynamic_cast<const OnBasicCurrencyUpdateEventArgs*>(&args);
  if (!update) return;
  if (update->ShowInstant) {
    SetCurrencyText(update->Currency);
    targetValue_ = update->Currency;
  }
  if (!update->ShowAnimation) return;
  // The target is stored even when the count-up is skipped, because OnCoinLanded measures its
  // steps against it.
  targetValue_ = update->Currency;
  if (coinsToLand_ > 0) return;  // the coins on their way count it
  StartCountUp(update->Currency);
}

void TopBar::StartCountUp(int value) {
  if (IAudioManager* audio = Audio()) audio->PlaySound(SoundPlacementType::CoinsCount, true);
  // The tween starts from the number on show and writes through SetCurrencyText, so _currentValue
  // follows every step and a count that is stopped midway leaves the true shown value behind.
  auto countUp = engine::tween::To<int>([this] { return _currentValue; }, [this](int shown) { SetCurrencyText(shown); },
                                        value, kCountUpSeconds);
  countUp->SetTarget(GetNode());
  countUp->OnComplete([this] {
    if (IAudioManager* audio = Audio()) audio->StopSound(SoundPlacementType::CoinsCount);
    OnCurrencyAddingAnimationFinished().Invoke(this);
  });
  // Finished tweens are cleared out here, which keeps the list from growing with each update.
  std::erase_if(countUps_, [](const engine::TweenPtr& tween) { return !tween->IsActive(); });
  countUps_.push_back(std::move(countUp));
}

void TopBar::HandCountingToTheCoins() {
  for (const engine::TweenPtr& tween : countUps_) tween->Kill();
  countUps_.clear();
}

void TopBar::OnCoinLanded() {
  if (coinsToLand_ <= 0) return;
  if (IAudioManager* audio = Audio()) audio->PlaySound(SoundPlacementType::CoinsCount, true);
  // The share is worked out afresh from what is left, before the coin is taken off the count, so
  // the divisor is at least 1. From 0 to 10 with three coins the counter shows 3, then 3 + 7 / 2 =
  // 6, then 10. The 64-bit type keeps the difference of two ints from overflowing. If the balance
  // is not yet announced, nothing is left and the counter stands still.
  const std::int64_t left = std::int64_t{targetValue_} - _currentValue;
  SetCurrencyText(_currentValue + static_cast<int>(left / coinsToLand_));
  if (--coinsToLand_ > 0) return;
  SetCurrencyText(targetValue_);
  if (IAudioManager* audio = Audio()) audio->StopSound(SoundPlacementType::CoinsCount);
  OnCurrencyAddingAnimationFinished().Invoke(this);
}

void TopBar::OnMoveCurrencyAnimation(const void*, const EventArgs& args) {
  const auto* move = dynamic_cast<const OnMoveCurrencyAnimationEventArgs*>(&args);
  if (!move) return;
  MoveCoinsFrom(move->StartAnimPosition, move->Amount, move->OnBefore, move->OnComplete);
}

void TopBar::MoveCoinsFrom(engine::Vec2 startAnimPosition, int amount, Callback onBefore, Callback onComplete) {
  GameWindow* window = GameWindow::Instance();
  if (!window) return;
  AnimationSettings settings;
  settings.animation = [this, startAnimPosition, amount] { return MoveParticles(startAnimPosition, amount); };
  settings.syncType = AnimationSettingsSync::GIVE_REWARD;
  settings.onBefore = std::move(onBefore);
  settings.onComplete = std::move(onComplete);
  const int coins = std::clamp(amount, 0, kMaxFlyingCoins);
  // Coins are counted when queued, not when launched. A balance announced while the flight waits
  // its turn then finds coinsToLand_ above zero and starts no count-up of its own. This comes
  // after the window check, as coins that were never queued would keep the counter waiting.
  if (coins > 0) {
    HandCountingToTheCoins();
    coinsToLand_ += coins;
  }
  window->GetAnimationManager().AddAnimation(std::move(settings));
}

engine::Task<> TopBar::MoveParticles(engine::Vec2 startAnimPosition, int amount) {
  // Must give the same number as in MoveCoinsFrom, since each reserved coin needs one landing: 3
  // gives 3, 250 gives 10, a negative amount gives 0. The task ends after the last launch interval
  // and does not wait for the coins to land.
  const int coins = std::clamp(amount, 0, kMaxFlyingCoins);
  const engine::CancellationToken ct = DestroyToken();
  for (int i = 0; i < coins; ++i) {
    SpawnAndMoveOneCoin(startAnimPosition);
    co_await engine::Delay(kCoinSpawnIntervalMillis, ct);
  }
}

void TopBar::SpawnAndMoveOneCoin(engine::Vec2 spawnPoint) {
  engine::Node* coin = refs_.flyingCoinsTemplate && refs_.parent && refs_.coinIconPosition
                           ? refs_.flyingCoinsTemplate(*refs_.parent)
                           : nullptr;
  if (!coin) {
    OnCoinLanded();  // nothing to see fly: the counter still moves on
    return;
  }
  coin->Transform().localRotation = 0.0f;
  coin->Transform().SetWorldPosition(spawnPoint);
  coin->Transform().localScale = {0.0f, 0.0f};
  const engine::Vec2 target = refs_.coinIconPosition->Transform().WorldPosition();
  std::weak_ptr<engine::Node> alive = coin->Weak();
  auto flight = engine::tween::NewSequence();
  // All three tweens run together. The horizontal move starts slowly and speeds up, and the coin
  // reaches full size halfway through the flight.
  flight->Append(engine::tween::MoveY(coin, target.y, refs_.moveDuration))
      ->Join(engine::tween::MoveX(coin, target.x, refs_.moveDuration)->SetEase(engine::Ease::InQuad))
      ->Join(engine::tween::Scale(coin, 1.0f, refs_.moveDuration / 2.0));
  flight->SetTarget(coin);
  // The coin is held weakly, as it may be gone by now, and the bounce callback is copied, so this
  // step does not touch the bar.
  flight->OnComplete([alive, landed = refs_.coinLanded] {
    if (auto node = alive.lock()) node->Destroy();
    if (landed) landed();
  });
  // Landed, or ended early with its coin gone: either way it has arrived for the counter.
  flight->WhenDone([bar = GetNode()->Weak(), this] {
    // The bar may be destroyed while a coin is in the air, so `this` is used only after the weak
    // reference shows it still exists.
    if (auto node = bar.lock(); node && !node->IsDestroyed()) OnCoinLanded();
  });
}

void TopBar::OnRefillTimeUpdate(const void*, const EventArgs& args) {
  const auto* update = dynamic_cast<const OnRefillTimeUpdateEventArgs*>(&args);
  if (!update) return;
  ShowTimer();
  if (refs_.timerText) refs_.timerText->SetText(update->Time);
}

void TopBar::OnRefillTimeEnd(const void*, const EventArgs& args) {
  const auto* end = dynamic_cast<const OnRefillTimeEndEventArgs*>(&args);
  if (end && end->HideTimer) HideTimer();
}

void TopBar::OnForceStopRefillTimer(const void*, const EventArgs&) { HideTimer(); }

void TopBar::ShowTimer() {
  // OnRefillTimeUpdate calls this at every update; the flag keeps the fade-in from starting over
  // each time.
  if (_timerIsOn) return;
  PlayTimerSequence(refs_.showTimer);
  _timerIsOn = true;
}

void TopBar::HideTimer() {
  if (!_timerIsOn) return;
  PlayTimerSequence(refs_.hideTimer);
  _timerIsOn = false;
}

void TopBar::PlayTimerSequence(const SequenceFactory& factory) {
  // The running fade has to stop first: a hide left going would switch the countdown off at its
  // end, even if it had just been shown again.
  if (timerSequence_) timerSequence_->Kill();
  timerSequence_ = factory ? factory() : nullptr;
}

void TopBar::OpenSettingView() {
  if (IAudioManager* audio = Audio()) audio->PlaySound(SoundPlacementType::SettingsButton, false);
  if (refs_.settingsView) refs_.settingsView->Open();
}

}  // namespace game
