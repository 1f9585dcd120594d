// What the popups share: a scene component implementing IPopup. ClosePopup destroys the popup's
// node, then raises OnClosePopup once. Popups derive from it and wire their buttons in Init.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/IPopup.h"

namespace game {

class PopupComponent : public engine::Component, public IPopup {
 public:
  Event& OnClosePopup() override { return onClosePopup_; }
  void ClosePopup() override;
  bool IsClosed() const { return closed_; }

 private:
  Event onClosePopup_;
  bool closed_ = false;
};

}  // namespace game
