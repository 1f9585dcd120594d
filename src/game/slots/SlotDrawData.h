// The slot documents as the slot machine draws from them. Weights that cannot be drawn from (they
// sum to 0 or less) would leave every draw without a choice, so that part of the document is
// replaced by its built-in default and an error line says so; the rest of the document is kept.
#pragma once

#include <string>

#include "game/config/OrderedMap.h"
#include "game/config/SlotItemRandomRemoteData.h"
#include "game/config/SlotResultsRemoteData.h"
#include "game/config/SlotTypes.h"

namespace game {

class SlotResultsDrawData final : public ISlotResultsData {
 public:
  SlotResultsDrawData() = default;
  // The document's results, or the default results when their weights sum to 0 or less; the
  // document's jackpot rewards in every case, but for a negative one (logged), which is left out.
  static SlotResultsDrawData From(const SlotResultsRemoteData& document);

  const OrderedMap<std::string, SlotResultRemoteData>& Results() const override { return results_; }
  const OrderedMap<JackpotType, JackpotRewardRemoteData>& JackpotReward() const { return jackpotReward_; }

 private:
  OrderedMap<std::string, SlotResultRemoteData> results_;
  OrderedMap<JackpotType, JackpotRewardRemoteData> jackpotReward_;
};

class SlotItemsDrawData final : public ISlotItemsRandomData {
 public:
  SlotItemsDrawData() = default;
  // The sign weights and the storage items are checked apart: each falls back to its default
  // alone.
  static SlotItemsDrawData From(const SlotItemRandomRemoteData& document);

  const OrderedMap<std::string, SlotStorageItemRemoteData>& SlotStorageItems() const override {
    return slotStorageItems_;
  }
  int PictureSignWeight() const override { return pictureSignWeight_; }
  int NoPictureSignWeight() const override { return noPictureSignWeight_; }

 private:
  OrderedMap<std::string, SlotStorageItemRemoteData> slotStorageItems_;
  int pictureSignWeight_ = 0;
  int noPictureSignWeight_ = 0;
};

// The coins per spin: the document's value, or the default when it is negative (logged).
int CheckedSpinCost(int spinCost);

}  // namespace game
