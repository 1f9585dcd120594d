// The entry of a reel whose symbol could not be drawn (the "slot_items" document offered nothing
// to draw from). It keeps that reel's place, so the other symbols stay on their reels; it shows no
// image, is no sign, is no storage item and never makes a jackpot.
#pragma once

#include <string>

#include "game/slots/ISlotItem.h"

namespace game {

class SlotEmptyItem final : public ASlotItem {
 public:
  const std::string& Sprite() const override { return sprite_; }
  bool IsSign() const override { return false; }
  bool IsEmpty() const override { return true; }

 protected:
  void SetSprite(std::string) override {}

 private:
  std::string sprite_;
};

}  // namespace game
