// The popup shown when every picture part is finished. The backdrop never closes it; with its OK
// button it closes by OK (or Esc), without it only a tab press closes it (the tab bar stays above
// the backdrop then).
#pragma once

#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class ComingSoonPopup final : public PopupComponent {
 public:
  // `tabHint` (may be null) tells the player to pick a tab; it shows when the OK button does not.
  ComingSoonPopup(engine::Node* okButtonObject, engine::Button* okButton, engine::Node* tabHint = nullptr);

  // Shows the OK button when asked and puts this popup's close in the tab bar's close actions.
  void Init(bool showOkButton);
  // Leaves the tab bar's close actions, then closes.
  void ClosePopup() override;
  bool ClosesOnEscape() const override { return showOkButton_; }

  void OnDestroy() override;

 private:
  void LeaveTabCloseActions();

  engine::Node* _okButtonObject;
  engine::Button* _okButton;
  engine::Node* tabHint_;
  bool showOkButton_ = false;
  int tabCloseActionId_ = 0;
};

}  // namespace game
