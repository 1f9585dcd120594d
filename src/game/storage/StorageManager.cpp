/*
 * Keeps the live model of the merge grid and mirrors it into the save. Each cell has a slot in
 * itemsInStorage_, and a live item's record is shared between its state and saves_. Load, which
 * needs the managers from Init, rebuilds the items from the save; adding, moving and removing then
 * update the model and end in SaveGame. Level-ups come back through the handler that
 * CreateItemState attaches, which registers discoveries and reports the merge.
 */
#include "game/storage/StorageManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/StorageAnalytics.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/StorageTransferChestData.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPictureState.h"
#include "game/storage/ChestStorageItemState.h"
#include "game/storage/CoinsStorageItemState.h"
#include "game/storage/StorageEventArgs.h"
#include "game/storage/StorageGridCells.h"

namespace game {
namespace {
constexpr const char* kTag = "[StorageManager] ";

std::string Cell(int index) { return "cell " + std::to_string(index); }
}  // namespace

void StorageManager::Init(IDataManager* dataManager, ISaveManager* saveManager,
                          IPictureCollectionManager* collectionManager, IRemoteConfigManager* remoteConfig,
                          ICurrencyManager* currencyManager) {
  dataManager_ = dataManager;
  saveManager_ = saveManager;
  collectionManager_ = collectionManager;
  remoteConfig_ = remoteConfig;
  currencyManager_ = currencyManager;
}

engine::Task<> StorageManager::Load(engine::CancellationToken) {
  gridSize_ = dataManager_ ? dataManager_->StorageData().GridSize() : Vector2Int{};
  // Negative sides count as 0, so a bad grid size gives an empty grid: (7, 9) gives 63 cells, (-1,
  // 9) gives none.
  storageSize_ = std::max(0, gridSize_.x) * std::max(0, gridSize_.y);
  itemsInStorage_.assign(static_cast<std::size_t>(storageSize_), nullptr);
  saves_.clear();
  if (!saveManager_) {
    engine::Log::Error(std::string(kTag) + "No save manager: the grid starts empty");
    co_return;
  }
  GameSave& save = saveManager_->CurrentSave();
  // These point into the save object itself, so new discoveries change the save directly. If the
  // save manager ever hands out another GameSave object, Load has to run again before they are
  // used.
  cellsState_ = &save.storageCellStates;
  unlockedItemLevelsIds_ = &save.unlockedElements;
  if (static_cast<int>(cellsState_->size()) < storageSize_) {
    engine::Log::Error(std::string(kTag) + "The save has " + std::to_string(cellsState_->size()) +
                       " cell states for " + std::to_string(storageSize_) +
                       " cells; the missing cells start locked");
    cellsState_->resize(static_cast<std::size_t>(storageSize_));
  } else if (static_cast<int>(cellsState_->size()) > storageSize_) {
    engine::Log::Warning(std::string(kTag) + "The save has " + std::to_string(cellsState_->size()) +
                         " cell states for " + std::to_string(storageSize_) + " cells; the extra ones are unused");
  }

  keptRecords_.clear();
  // Each record becomes a live item, is kept aside or is dropped. With 20 cells, position -1 is
  // dropped, 25 is kept aside, and of two usable records for cell 4 the first becomes the item and
  // the second is dropped. A record that cannot be rebuilt leaves its slot empty, so a later one
  // for the same cell may still fill it.
  for (const StorageItemSave& record : save.storageItemStates) {
    const int position = record.gridPosition;
    if (position < 0 || (position < storageSize_ && itemsInStorage_[position])) {
      engine::Log::Error(std::string(kTag) + "An item record names " + Cell(position) +
                         ", which is outside the grid or already taken; the item is left out");
      continue;
    }
    if (position >= storageSize_) {
      engine::Log::Info(std::string(kTag) + "An item record names " + Cell(position) +
                        ", beyond this grid; it is kept aside as it is");
      keptRecords_.push_back(record);
      continue;
    }
    const IStorageItemData* family = FamilyFor(record.type);
    // One record object serves both the state and saves_. RemoveItem and MoveItem recognise an
    // item's record by this shared address, so neither side may be given a copy.
    auto shared = std::make_shared<StorageItemSave>(record);
    StorageItemStatePtr state = family ? CreateItemState(family, shared) : nullptr;
    if (!state) {
      // Another content's item (a picture chest with no picture in progress, a level this
      // content lacks): kept in the save as it is until its cell is used.
      engine::Log::Warning(std::string(kTag) + "The item record of " + Cell(position) +
                           " cannot be rebuilt with this content; it is kept aside as it is");
      keptRecords_.push_back(record);
      continue;
    }
    itemsInStorage_[position] = std::move(state);
    saves_.push_back(std::move(shared));
  }
  WriteItemRecords();  // the records left out are dropped from the save as well
  co_return;
}

void StorageManager::Save() { WriteItemRecords(); }

// Rebuilds the whole list, live records first and then those kept aside. It clears the vector that
// Load iterates over, so it must not run until that loop has ended.
void StorageManager::WriteItemRecords() {
  if (!saveManager_) return;
  std::vector<StorageItemSave>& records = saveManager_->CurrentSave().storageItemStates;
  records.clear();
  records.reserve(saves_.size());
  for (const auto& record : saves_) records.push_back(*record);
  // A kept-aside record stays while no live item has taken its cell.
  std::erase_if(keptRecords_, [this](const StorageItemSave& kept) {
    // Load lets no negative position into keptRecords_, so testing the upper bound is enough to
    // index the slots. A position beyond the grid cannot be taken, and its record stays.
    const bool taken = kept.gridPosition < storageSize_ && itemsInStorage_[static_cast<std::size_t>(kept.gridPosition)];
    if (taken)
      engine::Log::Warning(std::string(kTag) + "A kept-aside item record of " + Cell(kept.gridPosition) +
                           " gives way to the item now there");
    return taken;
  });
  records.insert(records.end(), keptRecords_.begin(), keptRecords_.end());
}

void StorageManager::SaveGame() {
  WriteItemRecords();
  if (saveManager_) saveManager_->Save();
}

// ---- Families and item creation ----------------------------------------------------------------

const IStorageItemData* StorageManager::BasicFamily(StorageItemType type) const {
  if (!dataManager_) return nullptr;
  for (const IStorageItemData* family : dataManager_->StorageData().BasicStorageItems())
    if (family && family->GetType() == type) return family;
  return nullptr;
}

// A picture chest's family comes from the picture that is current at the time of the call. Load
// therefore needs that picture to be set already, or picture chests are kept aside instead of
// becoming items.
const IStorageItemData* StorageManager::FamilyFor(StorageItemType type) const {
  switch (type) {
    case StorageItemType::BasicChest:
    case StorageItemType::Coins: {
      const IStorageItemData* family = BasicFamily(type);
      if (!family)
        engine::Log::Error(std::string(kTag) + "The design data have no " + StorageItemTypeName(type) +
                           " family");
      return family;
    }
    case StorageItemType::PictureChest: {
      const IPictureState* picture = collectionManager_ ? collectionManager_->CurrentPicture() : nullptr;
      if (!picture || !picture->Data()) {
        engine::Log::Error(std::string(kTag) + "A picture chest needs a current picture");
        return nullptr;
      }
      return &picture->Data()->Chests();
    }
  }
  engine::Log::Error(std::string(kTag) + "Unknown item type " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

// Returns null for an unknown type or a level the family lacks, before anything is registered. On
// success it also attaches the level-up handler and, unless the record is flagged, marks the level
// as discovered. `data` must not be null.
StorageItemStatePtr StorageManager::CreateItemState(const IStorageItemData* data,
                                                    const std::shared_ptr<StorageItemSave>& save) {
  std::shared_ptr<AStorageItemState> state;
  switch (data->GetType()) {
    case StorageItemType::BasicChest:
    case StorageItemType::PictureChest:
      state = std::make_shared<ChestStorageItemState>(data, save, saveManager_, remoteConfig_);
      break;
    case StorageItemType::Coins:
      state = std::make_shared<CoinsStorageItemState>(data, save, saveManager_);
      break;
  }
  if (!state) {
    engine::Log::Error(std::string(kTag) + "Item type " + std::to_string(static_cast<int>(data->GetType())) +
                       " is out of range");
    return nullptr;
  }
  const IStorageItemLevelData* level = state->CurrentLevelData();
  if (!level) {
    engine::Log::Error(std::string(kTag) + "Family " + data->Id() + " has no level " +
                       std::to_string(state->CurrentLevel()));
    return nullptr;
  }
  if (!save->ignoreFromPossession) RegisterDiscovered(level->Id());
  // The handler is stored in the state's own event, so capturing the shared pointer would make the
  // state keep itself alive for ever. The raw pointer is valid whenever the state raises the
  // event; the manager, captured as `this`, must outlive its states.
  const IStorageItemState* raw = state.get();
  state->OnItemLevelUp().AddTyped<OnItemLevelUpArgs>(
      [this, raw](const void*, const OnItemLevelUpArgs& args) { OnLevelUp(*raw, args); });
  return state;
}

void StorageManager::RegisterDiscovered(const std::string& levelId) {
  auto& ids = *unlockedItemLevelsIds_;
  if (std::find(ids.begin(), ids.end(), levelId) == ids.end()) ids.push_back(levelId);
}

// ---- Grid operations ---------------------------------------------------------------------------

int StorageManager::IndexOf(const IStorageItemState* state) const {
  // Without this check a null state would match the first empty slot.
  if (!state) return -1;
  for (int i = 0; i < static_cast<int>(itemsInStorage_.size()); ++i)
    if (itemsInStorage_[i].get() == state) return i;
  return -1;
}

void StorageManager::TryAddNewItemToStorage(const IStorageItemData* itemData, const StorageItemSave& save,
                                            int trayNumber) {
  if (!itemData) {
    engine::Log::Error(std::string(kTag) + "A new item without family data is not added");
    return;
  }
  // The lowest-numbered empty slot is taken, and lock levels are not consulted: with cells 0 and 1
  // filled and 2 and 5 empty, the item goes to 2. That index replaces the position in the passed
  // save.
  const auto empty = std::find(itemsInStorage_.begin(), itemsInStorage_.end(), nullptr);
  if (empty == itemsInStorage_.end()) return;  // a full grid drops the item
  const int index = static_cast<int>(empty - itemsInStorage_.begin());
  auto record = std::make_shared<StorageItemSave>(save);
  record->gridPosition = index;
  StorageItemStatePtr state = CreateItemState(itemData, record);
  if (!state) return;
  itemsInStorage_[index] = state;
  saves_.push_back(record);  // before the events, so that a handler that saves keeps the item
  onItemAddedFromSlot_.Invoke(this, OnNewItemArgs(state, index, trayNumber));
  onItemChange_.Invoke(this);
  SaveGame();
}

void StorageManager::RemoveItem(const StorageItemStatePtr& itemState) {
  const int index = IndexOf(itemState.get());
  if (index < 0) {
    engine::Log::Warning(std::string(kTag) + "RemoveItem: the item is not on the grid");
    return;
  }
  const StorageItemStatePtr removed = itemsInStorage_[index];  // keeps it alive for the handlers
  // Records are matched by address, since two items may have equal contents. Slot and record are
  // both gone before the events, so handlers already count the cell as free.
  std::erase_if(saves_, [&](const auto& record) { return record.get() == &removed->GetSave(); });
  itemsInStorage_[index] = nullptr;
  onItemRemoved_.Invoke(this, OnItemRemovedEventArgs(removed));
  onItemChange_.Invoke(this);
  SaveGame();
}

void StorageManager::MoveItem(const StorageItemStatePtr& state, int gridPosition) {
  if (gridPosition < 0 || gridPosition >= storageSize_) {
    engine::Log::Error(std::string(kTag) + "MoveItem: " + Cell(gridPosition) + " is outside the grid");
    return;
  }
  // The second move of a swap takes an item whose slot the first move overwrote: it is still
  // the grid's (its record is kept) though no slot holds it. A removed item is not.
  const int from = IndexOf(state.get());
  // Take A in cell 3 dropped on B in cell 7. Moving A empties slot 3 and overwrites slot 7, so no
  // slot holds B. Moving B to 3 then finds `from` = -1, but B's record is still in saves_ and the
  // move goes through.
  const bool owned = state && std::any_of(saves_.begin(), saves_.end(), [&](const auto& record) {
                       return record.get() == &state->GetSave();
                     });
  if (!owned) {
    engine::Log::Error(std::string(kTag) + "MoveItem: the item is not on the grid");
    return;
  }
  // The old slot is emptied first, so a move onto the item's own cell still ends with the item in
  // it. `state` has to be the caller's own pointer, because a reference to the slot would be
  // emptied here too.
  if (from >= 0) itemsInStorage_[from] = nullptr;
  itemsInStorage_[gridPosition] = state;
  state->MoveItem(gridPosition);
  SaveGame();
}

// ---- Level-ups, discovery and the merge event --------------------------------------------------

void StorageManager::OnLevelUp(const IStorageItemState& state, const OnItemLevelUpArgs& args) {
  auto& ids = *unlockedItemLevelsIds_;
  // The id is stored before the event, so handlers already see the level as known. Nothing is
  // saved here: in a merge the removal that follows does it, and a transfer saves at its end.
  if (std::find(ids.begin(), ids.end(), args.itemId) == ids.end()) {
    ids.push_back(args.itemId);
    onNewItemUnlocked_.Invoke(this, OnNewItemUnlockedEventArgs(args.itemId, args.levelSprite, args.gridPosition));
  }
  onItemChange_.Invoke(this);
  SendMergeEvent(state, args.itemId);
}

void StorageManager::SendMergeEvent(const IStorageItemState& state, const std::string& itemId) {
  const ManagerHandler* registry = ManagerHandler::Instance();
  IAnalyticsManager* analytics = registry ? registry->AnalyticsManager() : nullptr;
  if (!analytics) return;  // level-ups before the registry exists are not reported
  const int occupied = storageSize_ - FreeCellsCount();
  const IStorageItemLevelData* level = state.CurrentLevelData();
  StorageActionAnalyticParameters parameters;
  parameters.CoinBalanceStart = currencyManager_ ? currencyManager_->BasicCurrency() : 0;
  parameters.CoinBalanceEnd = parameters.CoinBalanceStart;
  parameters.CoinsSpent = 0;
  parameters.CoinsEarnt = 0;
  parameters.GridSize = storageSize_;
  // In a merge the merged-away item is still on the grid at the level-up and leaves right after;
  // a chest transfer leaves the occupancy as it is.
  parameters.GridOccupiedStart = occupied;
  // With 20 cells and 8 free, `occupied` is 12: a merge reports 12 to 11, a transfer 12 to 12.
  parameters.GridOccupiedEnd = transferring_ ? occupied : occupied - 1;
  parameters.OutcomeItemId = itemId;
  parameters.OutcomeItemName = level ? level->Name() : std::string();
  parameters.OutcomeItemType = StorageItemTypeName(state.Type());
  parameters.OutcomeItemLevel = std::to_string(state.CurrentLevel());
  analytics->GetStorageAnalytics().SendMergeEvent(parameters);
}

// ---- Chest transfer ----------------------------------------------------------------------------

void StorageManager::TransferPictureChestsToBasic() {
  const IStorageItemData* basicFamily = BasicFamily(StorageItemType::BasicChest);
  bool transferred = false;
  // SendMergeEvent reads this flag for level-ups raised during the loop. The missing-family case
  // leaves by `break` and not by `return`, so the reset below still runs.
  transferring_ = true;
  for (const StorageItemStatePtr& item : itemsInStorage_) {
    if (!item || item->Type() != StorageItemType::PictureChest) continue;
    auto* chest = dynamic_cast<ChestStorageItemState*>(item.get());
    if (!basicFamily) {
      engine::Log::Error(std::string(kTag) + "No basic chest family: picture chests stay as they are");
      break;
    }
    if (chest && TransferChest(*chest, *basicFamily)) transferred = true;
  }
  transferring_ = false;
  if (transferred) SaveGame();
}

// The new level is found through chest ids: the config maps the present level's RemoteDataChestId
// to a target id, and the first basic level carrying that id wins. If P maps to B and basic level
// 3 carries B, a chest with id P becomes basic level 3. With no match the chest is not touched.
bool StorageManager::TransferChest(ChestStorageItemState& chest, const IStorageItemData& basicFamily) {
  const IStorageItemLevelData* level = chest.CurrentLevelData();
  if (!level) {
    engine::Log::Error(std::string(kTag) + "A picture chest at " + Cell(chest.GridPosition()) +
                       " has no level data; it is not transferred");
    return false;
  }
  const std::string targetId =
      remoteConfig_ ? remoteConfig_->GetStorageTransferChestData().BasicIdFor(level->RemoteDataChestId())
                    : std::string();
  for (const IStorageItemLevelData* basicLevel : basicFamily.Levels()) {
    if (basicLevel->RemoteDataChestId() != targetId) continue;
    chest.SwapChests(&basicFamily, basicLevel->Level());
    return true;
  }
  engine::Log::Error(std::string(kTag) + "Transfer target \"" + targetId + "\" of " + level->RemoteDataChestId() +
                     " names no basic chest level; the chest at " + Cell(chest.GridPosition()) +
                     " stays as it is");
  return false;
}

// ---- Queries -----------------------------------------------------------------------------------

bool StorageManager::IsSpaceInGrid() const { return FreeCellsCount() > 0; }

// Empty slots count as free even in locked cells. Before Load there are no slots, and the result
// is 0.
int StorageManager::FreeCellsCount() const {
  return static_cast<int>(std::count(itemsInStorage_.begin(), itemsInStorage_.end(), nullptr));
}

// Goes by the record's flag and not by the cell, so chests in locked cells are included, unlike in
// GetAllChests.
std::vector<StorageItemStatePtr> StorageManager::GetPossessChestsInStorage() const {
  std::vector<StorageItemStatePtr> chests;
  for (const auto& item : itemsInStorage_)
    if (item && item->IsChest() && !item->GetSave().ignoreFromPossession) chests.push_back(item);
  return chests;
}

std::vector<std::string> StorageManager::GetIdItemListInStorage() const {
  std::vector<std::string> ids;
  for (const auto& item : itemsInStorage_) {
    const IStorageItemLevelData* level = item ? item->CurrentLevelData() : nullptr;
    if (level && std::find(ids.begin(), ids.end(), level->Id()) == ids.end()) ids.push_back(level->Id());
  }
  return ids;
}

// Returns only chests in unlocked cells; those in locked or needMerge cells are left out, which
// also limits what IsChestWithPossibleRarity can find.
std::vector<StorageItemStatePtr> StorageManager::GetAllChests() const {
  std::vector<StorageItemStatePtr> chests;
  const auto& cells = *cellsState_;
  for (int i = 0; i < static_cast<int>(itemsInStorage_.size()); ++i) {
    const auto& item = itemsInStorage_[i];
    if (item && item->IsChest() && i < static_cast<int>(cells.size()) &&
        cells[i].lockLevel == StorageGridCellLockLevel::unlocked)
      chests.push_back(item);
  }
  return chests;
}

// One matching rarity in one chest is enough. An empty rarity list gives false, and chests without
// remote data are skipped.
bool StorageManager::IsChestWithPossibleRarity(const std::vector<PieceRarity>& piecesRarities) const {
  for (const auto& item : GetAllChests()) {
    const IChestStorageItemState* chest = AsChestState(item.get());
    const Chest* odds = chest ? chest->CurrentLevelRemoteData() : nullptr;
    if (!odds) continue;
    for (PieceRarity rarity : piecesRarities)
      if (odds->jpPieceRarities().Contains(rarity)) return true;
  }
  return false;
}

// The tutorial lock is a separate list of cell indexes; setting or clearing it does not touch the
// lock levels in the save.
bool StorageManager::IsCellLockedForTutorial(int cellIndex) const {
  return std::find(lockedGridCells_.begin(), lockedGridCells_.end(), cellIndex) != lockedGridCells_.end();
}

// Replaces the earlier list instead of adding to it: {1, 2} followed by {5} leaves just cell 5
// locked.
void StorageManager::SetLockedCells(const std::vector<int>& lockedCellIndexes) {
  lockedGridCells_ = lockedCellIndexes;
}

void StorageManager::UnlockCells() { lockedGridCells_.clear(); }

}  // namespace game
