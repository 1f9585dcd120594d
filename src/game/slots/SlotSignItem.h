// A picture sign on a reel.
#pragma once

#include <string>
#include <utility>

#include "game/slots/ISlotItem.h"

namespace game {

// Keeps a sign's sprite name and answers true to IsSign(), which makes TrayElement::SetItem choose
// the sign look instead of the item look.
class SlotSignItem final : public ASlotItem {
 public:
  explicit SlotSignItem(std::string sign) : sprite_(std::move(sign)) {}

  const std::string& Sprite() const override { return sprite_; }
  bool IsSign() const override { return true; }

 protected:
  void SetSprite(std::string sprite) override { sprite_ = std::move(sprite); }

 private:
  std::string sprite_;
};

}  // namespace game
