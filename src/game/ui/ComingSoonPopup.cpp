/*
 * Chooses between the OK button and the tab hint, and keeps the popup's close action registered
 * with the tab bar while the popup is open. Init, closing and destruction all go through
 * LeaveTabCloseActions.
 */
#include "game/ui/ComingSoonPopup.h"

#include "engine/scene/Node.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/TabButton.h"

namespace game {

ComingSoonPopup::ComingSoonPopup(engine::Node* okButtonObject, engine::Button* okButton, engine::Node* tabHint)
    : _okButtonObject(okButtonObject), _okButton(okButton), tabHint_(tabHint) {}

void ComingSoonPopup::Init(bool showOkButton) {
  showOkButton_ = showOkButton;
  if (showOkButton) ButtonExtension::SetListener(_okButton, [this] { ClosePopup(); });
  if (_okButtonObject) _okButtonObject->SetActive(showOkButton);
  if (tabHint_) tabHint_->SetActive(!showOkButton);
  // Dropping an earlier registration first keeps a repeated Init from adding a second one.
  LeaveTabCloseActions();
  tabCloseActionId_ = TabButton::ComingSoonPopupCloseAction().Add([this] { ClosePopup(); });
}

void ComingSoonPopup::ClosePopup() {
  LeaveTabCloseActions();
  PopupComponent::ClosePopup();
}

void ComingSoonPopup::OnDestroy() { LeaveTabCloseActions(); }

void ComingSoonPopup::LeaveTabCloseActions() {
  // Zero means not registered, so closing and then being destroyed removes the action only once.
  if (tabCloseActionId_ == 0) return;
  TabButton::ComingSoonPopupCloseAction().Remove(tabCloseActionId_);
  tabCloseActionId_ = 0;
}

}  // namespace game
