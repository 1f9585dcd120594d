/*
 * Closes a popup at most once, destroying its node and then telling the listeners.
 */
#include "game/ui/PopupComponent.h"

#include "engine/scene/Node.h"

namespace game {

void PopupComponent::ClosePopup() {
  if (closed_) return;
  // Set before anything else, so a listener that calls ClosePopup again returns at once.
  closed_ = true;
  if (engine::Node* node = GetNode()) node->Destroy();
  // The sender is cast to IPopup first because, with two base classes, the same object can have
  // different addresses as a Component and as an IPopup. PopupManager compares this pointer with
  // its stored IPopup pointer.
  onClosePopup_.Invoke(static_cast<const IPopup*>(this), EventArgs::Empty());
}

}  // namespace game
