// A button that tells a click from a hold: a press released before the hold time is a click; a
// press held for the hold time fires the hold action at that moment, and its release does
// nothing. Pointer presses and the keyboard (through Press/Release) drive it alike; a press the
// player did not end (focus lost) is cancelled and neither clicks nor holds.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/PointerEvents.h"
#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class HoldButton final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  // Raised whenever a hold fires.
  static inline engine::CallbackList<> OnHold;

  HoldButton(engine::Button* button, engine::Image* buttonImage,
             engine::Color alpha = engine::Color(1.0f, 1.0f, 1.0f, 0.5f))
      : button_(button), buttonImage_(buttonImage), alpha_(alpha) {}

  void Init(int millisecondHoldTimer, std::function<void()> clickAction, std::function<void()> holdAction);
  // The button's interactable state; a disabled button is drawn with the `alpha` colour.
  void Interactable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  // Runs when a pointer press is released over the button (click or not).
  void SetReleasedOverListener(std::function<void()> listener) { releasedOver_ = std::move(listener); }

  void Press();
  void Release();
  // Ends a press without a click or a hold (the window lost focus, the button was hidden).
  void CancelPress();
  bool IsHeld() const { return holdSource_.has_value(); }

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnDisable() override;

 private:
  engine::Task<> HoldTimer(engine::CancellationToken ct);

  engine::Button* button_;
  engine::Image* buttonImage_;
  engine::Color alpha_;
  int millisecondHoldTimer_ = 500;
  std::function<void()> clickAction_;
  std::function<void()> holdAction_;
  std::function<void()> releasedOver_;
  bool canInvokeHoldAction_ = false;
  bool pressed_ = false;
  std::optional<engine::CancellationSource> holdSource_;
  bool interactable_ = true;
};

}  // namespace game
