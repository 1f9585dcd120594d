// The record of the spin analytics event: balances and grid occupation around the spin, and the
// storage items it brought, each in reel order and followed by " ; ".
#pragma once

#include <vector>

#include "game/analytics/AnalyticParameters.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

struct SpinSnapshot {
  int coinsBeforeSpin = 0;
  int coinsNow = 0;
  int cellCount = 0;
  int occupiedBefore = 0;
  int occupiedNow = 0;
};

StorageActionAnalyticParameters SpinEventParameters(const SpinSnapshot& snapshot,
                                                    const std::vector<SlotItemPtr>& symbols);

}  // namespace game
