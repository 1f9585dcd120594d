/*
 * Builds one analytics record from the balances and grid counts of a snapshot and the symbols on
 * the reels. Each storage item it reports adds one entry to four parallel strings, so the n-th
 * entries all describe the same item.
 */
#include "game/slots/SpinAnalytics.h"

#include <string>

#include "game/core/DataRecords.h"
#include "game/slots/ISlotItem.h"
#include "game/storage/StorageGridCells.h"

namespace game {

namespace {
constexpr const char* kSeparator = " ; ";

const IStorageItemLevelData* LevelEntry(const IStorageItemData& family, int level) {
  for (const IStorageItemLevelData* entry : family.Levels())
    if (entry->Level() == level) return entry;
  return nullptr;
}
}  // namespace

StorageActionAnalyticParameters SpinEventParameters(const SpinSnapshot& snapshot,
                                                    const std::vector<SlotItemPtr>& symbols) {
  StorageActionAnalyticParameters parameters;
  parameters.CoinBalanceStart = snapshot.coinsBeforeSpin;
  parameters.CoinBalanceEnd = snapshot.coinsNow;
  // 100 coins before and 90 now give 10; coins gained in between would lower the figure.
  parameters.CoinsSpent = snapshot.coinsBeforeSpin - snapshot.coinsNow;
  parameters.CoinsEarnt = 0;
  parameters.GridSize = snapshot.cellCount;
  parameters.GridOccupiedStart = snapshot.occupiedBefore;
  parameters.GridOccupiedEnd = snapshot.occupiedNow;
  for (const SlotItemPtr& symbol : symbols) {
    const auto* item = dynamic_cast<const ISlotStorageItem*>(symbol.get());
    // Signs and null reel entries both fail the cast, so item is tested before symbol is
    // dereferenced.
    if (!item || symbol->IsEmpty() || !item->StorageItemData()) continue;
    const IStorageItemData& family = *item->StorageItemData();
    const IStorageItemLevelData* level = LevelEntry(family, item->Level());
    parameters.OutcomeItemId += family.Id() + kSeparator;
    // A level without an entry adds an empty name but still its separator, which keeps the names
    // in step with the other lists.
    parameters.OutcomeItemName += (level ? level->Name() : std::string()) + kSeparator;
    parameters.OutcomeItemType += std::string(StorageItemTypeName(family.GetType())) + kSeparator;
    parameters.OutcomeItemLevel += std::to_string(item->Level()) + kSeparator;
  }
  return parameters;
}

}  // namespace game
