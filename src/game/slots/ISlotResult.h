// The outcome of one spin: the symbols in reel order, the jackpot it ends in, and whether a sign
// of the spin was drawn as the current picture's sign. Every member can be read and written.
#pragma once

#include <vector>

#include "game/config/SlotTypes.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class ISlotResult {
 public:
  virtual ~ISlotResult() = default;
  // One entry per reel, left to right, always as many as the drawn result has reels (a forced
  // result: exactly the forced symbols). A storage reel that found no item to draw holds an empty
  // entry in its place (`IsEmpty()` true, no image; the slot machine logs the reason): show the
  // reel blank and put nothing on the grid for it.
  virtual const std::vector<SlotItemPtr>& Result() const = 0;
  virtual void SetResult(std::vector<SlotItemPtr> result) = 0;
  virtual JackpotType GetJackpotType() const = 0;
  virtual void SetJackpotType(JackpotType jackpotType) = 0;
  virtual bool IsCurrentPictureSign() const = 0;
  virtual void SetIsCurrentPictureSign(bool isCurrentPictureSign) = 0;
};

}  // namespace game
