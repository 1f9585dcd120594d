/*
 * Each press starts a timer, and whichever comes first, its end or the release, decides between
 * hold and click. Release cancels a running timer and clicks; once HoldTimer has set
 * canInvokeHoldAction_, Release does nothing more. CancelPress clears pressed_, so a Release that
 * follows returns at once.
 */
#include "game/slots/HoldButton.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"

namespace game {

void HoldButton::Init(int millisecondHoldTimer, std::function<void()> clickAction,
                      std::function<void()> holdAction) {
  millisecondHoldTimer_ = millisecondHoldTimer;
  clickAction_ = std::move(clickAction);
  holdAction_ = std::move(holdAction);
}

void HoldButton::Interactable(bool interactable) {
  interactable_ = interactable;
  if (button_) button_->interactable = interactable;
  if (buttonImage_) buttonImage_->color = interactable ? engine::Color::White() : alpha_;
}

void HoldButton::Press() {
  if (!interactable_ || pressed_) return;
  pressed_ = true;
  canInvokeHoldAction_ = false;
  // Linked to the destroy token, so the wait also ends with the component, whose members HoldTimer
  // uses after it.
  holdSource_.emplace(engine::CancellationSource::CreateLinked({DestroyToken()}));
  HoldTimer(holdSource_->Token()).Forget();
}

void HoldButton::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (canInvokeHoldAction_) return;
  if (holdSource_) holdSource_->Cancel();
  holdSource_.reset();
  if (clickAction_) clickAction_();
}

engine::Task<> HoldButton::HoldTimer(engine::CancellationToken ct) {
  try {
    co_await engine::Delay(millisecondHoldTimer_, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Set before the action runs, so a Release made from inside it does not click. A button disabled
  // during the press fires no hold, and its release is silent too.
  canInvokeHoldAction_ = true;
  holdSource_.reset();
  if (interactable_) {
    if (holdAction_) holdAction_();
    OnHold.Invoke();
  }
}

void HoldButton::CancelPress() {
  pressed_ = false;
  if (holdSource_) holdSource_->Cancel();
  holdSource_.reset();
}

void HoldButton::OnPointerDown(engine::PointerEventData&) { Press(); }
void HoldButton::OnPointerUp(engine::PointerEventData& event) {
  if (event.cancelled) {
    CancelPress();
    return;
  }
  // Worked out before Release, whose click action is free to change the scene.
  const bool over = event.hitNode && event.hitNode->IsInSubtreeOf(GetNode());
  Release();
  if (over && releasedOver_) releasedOver_();
}

// A press that outlives the button (hidden mid-press) ends without a click or a hold.
void HoldButton::OnDisable() { CancelPress(); }

}  // namespace game
