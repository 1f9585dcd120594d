// The plain spin outcome.
#pragma once

#include <utility>
#include <vector>

#include "game/slots/ISlotResult.h"

namespace game {

// Holds one spin's symbols, jackpot type and picture-sign flag, and does not check that the three
// agree. A default-made result has no symbols, JackpotType::None and a false flag.
class SlotResult final : public ISlotResult {
 public:
  SlotResult() = default;
  SlotResult(std::vector<SlotItemPtr> result, JackpotType jackpotType, bool isCurrentPictureSign)
      : result_(std::move(result)), jackpotType_(jackpotType), isCurrentPictureSign_(isCurrentPictureSign) {}

  // Returns a reference to the stored vector, so a later SetResult changes what a holder of it
  // sees; copy it to keep the symbols.
  const std::vector<SlotItemPtr>& Result() const override { return result_; }
  void SetResult(std::vector<SlotItemPtr> result) override { result_ = std::move(result); }
  JackpotType GetJackpotType() const override { return jackpotType_; }
  void SetJackpotType(JackpotType jackpotType) override { jackpotType_ = jackpotType; }
  bool IsCurrentPictureSign() const override { return isCurrentPictureSign_; }
  void SetIsCurrentPictureSign(bool isCurrentPictureSign) override {
    isCurrentPictureSign_ = isCurrentPictureSign;
  }

 private:
  std::vector<SlotItemPtr> result_;
  JackpotType jackpotType_ = JackpotType::None;
  bool isCurrentPictureSign_ = false;
};

}  // namespace game
