#include "game/slots/SpinButton.h"

#include "engine/input/InputRouter.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/slots/HoldButton.h"
#include "game/ui/UiSound.h"

namespace game {

void SpinButton::Init(std::function<void()> spinAction, std::function<void()> autoSpinAction,
                      std::function<void()> stopAction) {
  spinAction_ = std::move(spinAction);
  autoSpinAction_ = std::move(autoSpinAction);
  stopAction_ = std::move(stopAction);
  stopButton_->SetListener([this] {
    // The stop action runs before the release is announced, so OnRelease listeners see its
    // effects.
    StopHandler();
    OnRelease.Invoke();
  });
  holdButton_->Init(kHoldTimeMs, [this] { ClickHandler(); }, [this] { HoldHandler(); });
  // OnRelease is static, so the listener needs no `this`, and subscribers hear every SpinButton.
  holdButton_->SetReleasedOverListener([] { OnRelease.Invoke(); });
}

void SpinButton::ClickHandler() {
  PlayUiSound(SoundPlacementType::SpinButtonTap);
  if (spinAction_) spinAction_();
}

void SpinButton::HoldHandler() {
  if (autoSpinAction_) autoSpinAction_();
}

void SpinButton::StopHandler() {
  PlayUiSound(SoundPlacementType::StopButtonTap);
  if (stopAction_) stopAction_();
}

void SpinButton::SetSpin() {
  holdButton_->GetNode()->SetActive(true);
  stopButton_->GetNode()->SetActive(false);
  currentState_ = ButtonState::Spin;
  holdButton_->Interactable(true);
  if (buttonText_) buttonText_->SetText("SPIN");
}

void SpinButton::SetAutoSpin() {
  holdButton_->GetNode()->SetActive(false);
  stopButton_->GetNode()->SetActive(true);
  currentState_ = ButtonState::AutoSpin;
  if (buttonText_) buttonText_->SetText("STOP");
}

void SpinButton::Refuse() {
  // A new shake starts from where the button rests, not from the middle of the last one.
  if (refusal_) refusal_->Kill(true);
  refusal_ = refusedAnimation_ ? refusedAnimation_() : nullptr;
}

void SpinButton::OnDestroy() {
  if (refusal_) refusal_->Kill();
}

// During auto spin the press itself clicks stop; otherwise it only starts a press, which
// KeyRelease ends.
void SpinButton::KeyPress() {
  // The key stands for the button under the mouse: it does nothing where a click could not reach
  // the button (a popup, the settings screen or the backdrop over it).
  engine::Scene* scene = GetScene();
  if (currentState_ == ButtonState::AutoSpin) {
    if (scene && engine::PointerReaches(*scene, *stopButton_->GetNode())) stopButton_->Click();
    return;
  }
  if (scene && holdButton_->GetNode()->ActiveInHierarchy() &&
      engine::PointerReaches(*scene, *holdButton_->GetNode())) {
    holdButton_->Press();
  }
}

void SpinButton::KeyRelease() {
  // No pointer test here, so a press still ends if a popup has covered the button since. After
  // SetAutoSpin has hidden the hold button, the release is ignored.
  if (holdButton_->GetNode()->ActiveInHierarchy()) holdButton_->Release();
}

void SpinButton::KeyCancel() { holdButton_->CancelPress(); }

}  // namespace game
