/*
 * Turns button presses into the tab's action and switches between its active and inactive looks.
 * InputBlocker's event drives the button's interactable flag, and refused presses go to the
 * window's handler first, then to the shake. The window calls TurnOn and TurnOff separately; a
 * press alone doesn't change the look.
 */
#include "game/ui/TabButton.h"

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/InputBlocker.h"

namespace game {

TabButton::TabButton(engine::Button* button, engine::Node* activeState, engine::Node* inactiveState,
                     AnimationFactory activeAnimation, AnimationFactory refusedAnimation)
    : _button(button),
      _activeState(activeState),
      _inactiveState(inactiveState),
      _activeAnimation(std::move(activeAnimation)),
      refusedAnimation_(std::move(refusedAnimation)) {}

void TabButton::Awake() {
  _rect = &Transform();
  blockChangedId_ = InputBlocker::Instance().OnBlockChanged().Add([this](bool isBlocked) { BlockChanged(isBlocked); });
}

void TabButton::OnDestroy() {
  // The block listener captures this, so it must be removed before the tab goes away.
  InputBlocker::Instance().OnBlockChanged().Remove(blockChangedId_);
  if (running_) running_->Kill();
  if (refusal_) refusal_->Kill();
}

void TabButton::Init(std::function<void()> buttonAction) {
  if (_button) {
    _button->SetListener([this] { ButtonAction(); });
    _button->SetRefusedListener([this] { RefusedPress(); });
  }
  _buttonAction = std::move(buttonAction);
}

void TabButton::SetRefusedPressAction(std::function<bool()> refusedPressAction) {
  refusedPressAction_ = std::move(refusedPressAction);
}

void TabButton::RefusedPress() {
  // A handler that returns false may already have done work of its own; the shake still follows.
  if (refusedPressAction_ && refusedPressAction_()) return;
  // A new shake starts from where the tab rests, not from the middle of the last one.
  if (refusal_) refusal_->Kill(true);
  refusal_ = refusedAnimation_ ? refusedAnimation_() : nullptr;
}

void TabButton::ButtonAction() {
  if (auto* registry = ManagerHandler::Instance(); registry && registry->AudioManager()) {
    registry->AudioManager()->PlaySound(SoundPlacementType::LowerTabButtonsTap, false);
  }
  // Runs before the tab's action, so that a coming-soon popup opened by that action isn't closed
  // by the same press.
  if (ComingSoonPopupCloseAction().Count() > 0) ComingSoonPopupCloseAction().Invoke();
  if (_buttonAction) _buttonAction();
  if (OnTabButtonClicked().Count() > 0) OnTabButtonClicked().Invoke();
}

void TabButton::TurnOn() {
  // _isActive starts as true, so a new tab needs TurnOff once before TurnOn can switch the looks
  // or play the pop.
  if (_isActive) return;
  if (_activeState) _activeState->SetActive(true);
  if (_inactiveState) _inactiveState->SetActive(false);
  // Ends a pop still running from an earlier selection, since TurnOff leaves it alone, so two
  // never play together.
  if (running_) running_->Kill(true);
  running_ = _activeAnimation ? _activeAnimation() : nullptr;
  _isActive = true;
}

void TabButton::TurnOff() {
  if (!_isActive) return;
  if (_activeState) _activeState->SetActive(false);
  if (_inactiveState) _inactiveState->SetActive(true);
  _isActive = false;
}

void TabButton::BlockChanged(bool isBlocked) {
  if (_button) _button->interactable = !isBlocked;
}

}  // namespace game
