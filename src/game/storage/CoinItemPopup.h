// The information popup of a coins item: its ladder and, when it is worth something, the button
// that collects its coins (they fly from the tapped cell to the counter).
#pragma once

#include "engine/scene/Math.h"
#include "game/storage/AItemStoragePopup.h"

namespace game {

class CoinItemPopup final : public AItemStoragePopup {
 public:
  using AItemStoragePopup::AItemStoragePopup;

  // The world position of the tapped cell, where the coins start.
  void SetCoinPosition(engine::Vec2 gridCoinPosition) { gridCoinPosition_ = gridCoinPosition; }
  static int TransactionId() { return transactionId_; }

 protected:
  void SetupSpecific(const StorageItemStatePtr& state) override;

 private:
  void Collect();

  engine::Vec2 gridCoinPosition_;
  static inline int transactionId_ = 0;
};

}  // namespace game
