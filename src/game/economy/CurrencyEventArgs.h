// Arguments of the currency manager's events. The sender of each event is the manager.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Math.h"
#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

// OnBasicCurrencyUpdate: the new balance and how the coin counter should show it.
struct OnBasicCurrencyUpdateEventArgs final : EventArgs {
  OnBasicCurrencyUpdateEventArgs(int currency, bool showAnimation, bool showInstant)
      : Currency(currency), ShowAnimation(showAnimation), ShowInstant(showInstant) {}
  const int Currency;
  const bool ShowAnimation;
  const bool ShowInstant;
};

// OnMoveCurrencyAnimation: coins fly from StartAnimPosition to the counter.
struct OnMoveCurrencyAnimationEventArgs final : EventArgs {
  OnMoveCurrencyAnimationEventArgs(engine::Vec2 startAnimPosition, Callback onBefore, Callback onComplete,
                                   int amount)
      : StartAnimPosition(startAnimPosition),
        OnBefore(std::move(onBefore)),
        OnComplete(std::move(onComplete)),
        Amount(amount) {}
  const engine::Vec2 StartAnimPosition;
  const Callback OnBefore;    // may be empty
  const Callback OnComplete;  // may be empty
  const int Amount;
};

// OnRefillTimeUpdate: the remaining time until the next refill, as the countdown writes it.
struct OnRefillTimeUpdateEventArgs final : EventArgs {
  explicit OnRefillTimeUpdateEventArgs(std::string time) : Time(std::move(time)) {}
  const std::string Time;
};

// OnRefillTimeEnd: a refill was paid; HideTimer when the balance reached the refill threshold.
struct OnRefillTimeEndEventArgs final : EventArgs {
  explicit OnRefillTimeEndEventArgs(bool hideTimer) : HideTimer(hideTimer) {}
  const bool HideTimer;
};

}  // namespace game
