/*
 * Keeps the merge grid on screen in step with the storage manager's model and turns the cells'
 * gestures into model operations. Init must come before Load, because Load gives up without the
 * manager that Init fetches. After that, changes travel two ways: a drop goes through DropItem and
 * its outcome is replayed on the cells, while additions, removals and unlocks arrive as manager
 * events. Items from the reels are made at once but stay hidden until their queued flight runs, so
 * for a while the model can hold an item the screen does not show. The merge suggestion is stopped
 * when a drag begins and sought again when it ends.
 */
#include "game/storage/StoragePanel.h"

#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SlotResult.h"
#include "game/slots/SpinItemsToGrid.h"
#include "game/storage/CoinItemPopup.h"
#include "game/storage/ChestsItemPopup.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/NewLevelUpElement.h"
#include "game/storage/ScreenAnimations.h"
#include "game/storage/StorageEventArgs.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StorageGridItem.h"
#include "game/storage/StorageGridRules.h"
#include "game/ui/UiSound.h"
#include "game/ui/ListExtension.h"

namespace game {

namespace {

constexpr const char* kTag = "[StoragePanel] ";

// Can be null, so callers test the result before they ask it for a manager.
ManagerHandler* Registry() { return ManagerHandler::Instance(); }

void MissionItemChange() {
  if (Registry() && Registry()->MissionManager()) Registry()->MissionManager()->OnItemChange();
}

}  // namespace

// Gives null for any index outside the grid instead of failing: with 25 cells, both -1 and 25
// yield null. Callers rely on this for positions that come from the model or from event arguments.
StorageGridCell* StoragePanel::Cell(int index) const {
  return index >= 0 && index < static_cast<int>(view_.gridCells.size()) ? view_.gridCells[index] : nullptr;
}

void StoragePanel::Init() {
  if (!Registry()) {
    engine::Log::Error(std::string(kTag) + "The managers are not registered; the storage tab stays empty");
    return;
  }
  storageManager_ = Registry()->StorageManager();
  popupManager_ = Registry()->PopupManager();
  jigsawPuzzleManager_ = Registry()->JigsawPuzzleManager();
  // Drops the handlers of an earlier Init on the same manager; otherwise a second call would leave
  // each event handled twice. On the first call the ids are still 0 and nothing is removed.
  Unsubscribe();
  if (storageManager_) {
    addedId_ = storageManager_->OnItemAddedFromSlot().Add([this](const void* s, const EventArgs& a) { OnNewItem(s, a); });
    removedId_ = storageManager_->OnItemRemoved().Add([this](const void* s, const EventArgs& a) { OnItemRemoved(s, a); });
    unlockedId_ =
        storageManager_->OnNewItemUnlocked().Add([this](const void* s, const EventArgs& a) { OnNewItemUnlocked(s, a); });
  }
  if (view_.slotPanel)
    view_.slotPanel->Init([this](const std::vector<SlotItemPtr>& symbols) { OnItemSpin(symbols); });
}

// An id of 0 means "not subscribed". The ids are reset at the end, so calling this again does
// nothing.
void StoragePanel::Unsubscribe() {
  if (!storageManager_) return;
  if (addedId_) storageManager_->OnItemAddedFromSlot().Remove(addedId_);
  if (removedId_) storageManager_->OnItemRemoved().Remove(removedId_);
  if (unlockedId_) storageManager_->OnNewItemUnlocked().Remove(unlockedId_);
  addedId_ = removedId_ = unlockedId_ = 0;
}

// The handlers capture this panel, so they have to leave the manager's events before the panel is
// gone.
void StoragePanel::OnDestroy() { Unsubscribe(); }

void StoragePanel::Load(OpenChestAction openChestAction) {
  // Stored before the manager check, so the action is kept even when there is no grid to fill.
  openChestAction_ = std::move(openChestAction);
  if (!storageManager_) return;
  std::vector<StorageCellSave>& cells = storageManager_->CellsState();
  // A size mismatch is only logged; the loop below wires up the cells both sides have. With 25
  // screen cells and 20 saved ones, cells 20 to 24 are not initialised.
  if (cells.size() != view_.gridCells.size())
    engine::Log::Error(std::string(kTag) + "The grid has " + std::to_string(cells.size()) + " cells but the screen " +
                       std::to_string(view_.gridCells.size()));
  for (std::size_t i = 0; i < view_.gridCells.size() && i < cells.size(); ++i) {
    // Each cell receives a pointer to its record inside the manager's own list, not a copy. That
    // list must not be resized or replaced while a cell still uses the pointer.
    view_.gridCells[i]->Init(
        static_cast<int>(i), [this] { BeginDrag(); }, [this](StorageGridCell& cell) { OpenInformationPopup(cell); },
        [this](StorageGridCell& cell) { ActionButton(cell); }, view_.itemParent,
        [this](StorageGridItem& item) { UpdateCloseCell(item); },
        [this](StorageGridCell& cell, StorageGridItem& item) { ReleaseItem(cell, item); }, &cells[i],
        view_.cloudsParent, [this](StorageGridCell& cell) { CancelDrag(cell); });
  }
  if (view_.slotPanel) view_.slotPanel->Load();
  // Comes after the cells' Init, since the items are put into those cells.
  LoadItems();
}

// Returns null when the template or the parent node is missing, or when the template makes
// nothing; callers then leave the item off the screen.
StorageGridItem* StoragePanel::MakeItem(const StorageItemStatePtr& state) {
  if (!view_.storageGridItemTemplate || !view_.itemParent) return nullptr;
  StorageGridItem* item = view_.storageGridItemTemplate(*view_.itemParent);
  if (item) item->Init(state, view_.mergeEffectsObject);
  return item;
}

void StoragePanel::LoadItems() {
  const std::vector<StorageItemStatePtr>& items = storageManager_->ItemsInStorage();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The position in the list is the cell index, and a null entry is an empty cell, so entries
    // are skipped here but never closed up.
    if (!items[i]) continue;
    StorageGridCell* cell = Cell(static_cast<int>(i));
    if (!cell || cell->IsOccupied()) {
      engine::Log::Error("Something goes wrong. We want to add element and we don't have space on the grid");
      if (!cell) continue;
    }
    if (StorageGridItem* item = MakeItem(items[i])) cell->AddItemToCell(*item);
  }
  TryStartMergeSuggestion();
}

void StoragePanel::Show() {
  if (view_.slotPanel) view_.slotPanel->Show();
  if (jigsawPuzzleManager_ && popupManager_ && !jigsawPuzzleManager_->IsPartToReveal())
    popupManager_->ShowComingSoonPopup(false, true);
  TryStartMergeSuggestion();
}

void StoragePanel::OnItemSpin(const std::vector<SlotItemPtr>& symbols) {
  if (!storageManager_) return;
  // Only the model is addressed here. The screen item is made in OnNewItem, once the manager
  // reports the addition.
  AddSpinItemsToGrid(SlotResult(symbols, JackpotType::None, false), *storageManager_);
}

void StoragePanel::OnNewItem(const void*, const EventArgs& args) {
  const auto* added = dynamic_cast<const OnNewItemArgs*>(&args);
  if (!added || !added->ItemState) return;
  StorageGridItem* item = MakeItem(added->ItemState);
  if (!item) return;
  engine::Node* node = item->GetNode();
  if (view_.slotPanel) node->Transform().SetWorldPosition(view_.slotPanel->GetTrayPosition(added->TrayNumber));
  // It waits, hidden, behind its reel until the reels have stopped.
  node->SetActive(false);
  AnimationSettings flight;
  flight.syncType = AnimationSettingsSync::NEW_ITEM;
  // The flight runs later from the animation queue, when the node may already be destroyed. A weak
  // pointer lets FlyNewItem notice that instead of touching a dead node.
  std::weak_ptr<engine::Node> weak = node->Weak();
  const int tray = added->TrayNumber;
  flight.animation = [this, weak, tray] { return FlyNewItem(weak, tray); };
  flight.onComplete = [this] { NewItemLanded(); };
  QueueScreenAnimation(std::move(flight));
}

engine::Task<> StoragePanel::FlyNewItem(std::weak_ptr<engine::Node> itemNode, int trayNumber) {
  auto node = itemNode.lock();
  if (!node || node->IsDestroyed()) co_return;
  StorageGridItem* item = node->GetComponent<StorageGridItem>();
  if (view_.slotPanel) view_.slotPanel->TurnOffImageInTray(trayNumber);
  const engine::Vec2 start = node->Transform().WorldPosition();
  node->SetActive(true);
  item->TurnOnTailAnimation();
  // The cell is chosen when the flight starts, not when the item was won, so moves made in between
  // count. The first free, unlocked cell in index order wins: with 0 and 1 occupied, 2 locked and
  // 3 free, the item goes to 3.
  StorageGridCell* target = nullptr;
  for (StorageGridCell* cell : view_.gridCells) {
    if (!cell->IsOccupied() && !cell->IsLocked()) {
      target = cell;
      break;
    }
  }
  if (!target) {
    engine::Log::Error(std::string(kTag) + "No free cell on the screen for an item from the reels");
    co_return;
  }
  // The model takes the new position before the flight is awaited, so a save or a drop during the
  // flight already finds the item at its target cell.
  storageManager_->MoveItem(item->State(), target->CellIndex());
  co_await target->AddItemToCellWithMovement(*item, start, kFlightSeconds);
  item->StopTailEmission();
  if (view_.slotPanel) view_.slotPanel->UpdateButton();
}

void StoragePanel::NewItemLanded() {
  MissionItemChange();
  OnNewItemFromSlotMoveFinished.Invoke();
  TryStartMergeSuggestion();
}

void StoragePanel::OnItemRemoved(const void*, const EventArgs& args) {
  const auto* removed = dynamic_cast<const OnItemRemovedEventArgs*>(&args);
  if (!removed) return;
  for (StorageGridCell* cell : view_.gridCells) {
    if (cell->CurrentItem() && cell->CurrentItem()->State() == removed->ItemState) {
      // Must precede the destruction below: the suggestion list holds raw pointers, and
      // StopMergeSuggestion would otherwise call into a destroyed item.
      std::erase(itemsSuggestions_, cell->CurrentItem());
      cell->DestroyItemInCell();
      break;
    }
  }
  MissionItemChange();
  if (view_.slotPanel) view_.slotPanel->UpdateButton();
}

void StoragePanel::OnNewItemUnlocked(const void*, const EventArgs& args) {
  const auto* unlocked = dynamic_cast<const OnNewItemUnlockedEventArgs*>(&args);
  if (!unlocked || !view_.newLevelUpElement) return;
  StorageGridCell* cell = Cell(unlocked->gridPosition);
  // A position outside the grid makes the animation start at the origin; without an end node it
  // ends where it starts.
  const engine::Vec2 start = cell ? cell->GetNode()->Transform().WorldPosition() : engine::Vec2{};
  const engine::Vec2 end = view_.endNewItemTierPositionAnimation
                               ? view_.endNewItemTierPositionAnimation->Transform().WorldPosition()
                               : start;
  view_.newLevelUpElement->Animate(unlocked->itemSprite, start, end, [this] {
    MissionItemChange();
    // OnNewItemLevelFinished is raised on both paths, after the reaction animation or at once when
    // there is none, so a listener waiting for it is not left hanging.
    if (view_.animationSlotReactionAnimation)
      view_.animationSlotReactionAnimation([] { OnNewItemLevelFinished.Invoke(); });
    else
      OnNewItemLevelFinished.Invoke();
    if (view_.animationSlotReactionParticles) view_.animationSlotReactionParticles->Emit(40);
  });
}

void StoragePanel::OpenInformationPopup(StorageGridCell& cell) {
  if (BlockOpeningPopup || !popupManager_ || !cell.CurrentItem()) return;
  const StorageItemStatePtr& state = cell.CurrentItem()->State();
  if (!state) return;
  if (state->Type() == StorageItemType::Coins) {
    auto* popup = dynamic_cast<CoinItemPopup*>(popupManager_->ShowPopup(view_.coinsPopup, false, true, true));
    if (!popup) return;
    popup->SetCoinPosition(cell.GetNode()->Transform().WorldPosition());
    popup->Show(state);
    return;
  }
  auto* popup = dynamic_cast<ChestsItemPopup*>(popupManager_->ShowPopup(view_.chestsPopup, false, true, true));
  if (!popup) return;
  popup->SetOpenChestAction(openChestAction_);
  popup->Show(state);
}

void StoragePanel::ActionButton(StorageGridCell& cell) {
  if (BlockDoubleTap || !cell.CurrentItem()) return;
  // Held by value on purpose: RemoveItem leads to OnItemRemoved, which destroys the cell's item,
  // and the state is still passed along during that call.
  const StorageItemStatePtr state = cell.CurrentItem()->State();
  if (state && state->Type() == StorageItemType::Coins) {
    const ICoinsStorageItemState* coins = AsCoinsState(state.get());
    const int value = coins ? coins->CoinsValue() : 0;
    ICurrencyManager* currency = Registry() ? Registry()->CurrencyManager() : nullptr;
    if (value > 0 && currency && storageManager_) {
      // Read before the coins are added, so analytics gets the balance from before the reward:
      // with 100 in hand and a coin worth 50, it reports 100.
      const int start = currency->BasicCurrency();
      currency->AddCurrencyWithAnimation(value, cell.GetNode()->Transform().WorldPosition(), {}, {});
      storageManager_->RemoveItem(state);
      ++transactionId_;
      currency->SendSingleReceiveAnalytics(std::to_string(transactionId_), start, "GridItemCurrencyDoubleTap");
    }
  } else if (state && openChestAction_) {
    openChestAction_(*state);
  }
  // Raised even if nothing was cashed or opened, for example for a coin worth 0, but not when
  // double taps are blocked or the cell is empty.
  OnDoubleTap.Invoke();
}

void StoragePanel::BeginDrag() {
  // A tap on any cell still waiting for its second would open a card in the middle of the drag.
  for (StorageGridCell* cell : view_.gridCells) cell->CancelPendingTap();
  StopMergeSuggestion();
}

// Squared distances are enough for comparing. There is no maximum distance, so an item dropped far
// outside the grid still gets a cell; null comes back only when no cell qualifies, as with an
// empty grid. On a tie the lower index wins.
StorageGridCell* StoragePanel::NearestCell(engine::Vec2 worldPosition) const {
  StorageGridCell* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (StorageGridCell* cell : view_.gridCells) {
    const float distance = (cell->GetNode()->Transform().WorldPosition() - worldPosition).LengthSquared();
    if (distance < best) {
      best = distance;
      nearest = cell;
    }
  }
  return nearest;
}

void StoragePanel::UpdateCloseCell(StorageGridItem& item) {
  StorageGridCell* nearest = NearestCell(item.GetNode()->Transform().WorldPosition());
  // Called repeatedly during a drag, so nothing is switched while the nearest cell stays the same.
  // On a change the old highlight goes off first, which keeps one cell lit at most.
  if (nearest == movementCloseCell_) return;
  if (movementCloseCell_) movementCloseCell_->SetDropTarget(false);
  movementCloseCell_ = nearest;
  if (movementCloseCell_) movementCloseCell_->SetDropTarget(true);
}

void StoragePanel::ClearDropTarget() {
  if (movementCloseCell_) movementCloseCell_->SetDropTarget(false);
  movementCloseCell_ = nullptr;
}

void StoragePanel::CancelDrag(StorageGridCell& source) {
  ClearDropTarget();
  source.MoveBackCurrentItem();
  TryStartMergeSuggestion();
}

void StoragePanel::ReleaseItem(StorageGridCell& source, StorageGridItem& item) {
  ClearDropTarget();
  StorageGridCell* target = NearestCell(item.GetNode()->Transform().WorldPosition());
  const std::vector<StorageItemStatePtr>& model = storageManager_->ItemsInStorage();
  const int targetIndex = target ? target->CellIndex() : -1;
  // A cell that looks empty while the model already holds an item there is waiting for an item
  // still on its way from the reels: nothing may land on it.
  const bool awaitedItem = target && !target->IsOccupied() && targetIndex < static_cast<int>(model.size()) &&
                           model[targetIndex] && model[targetIndex] != item.State();
  if (!target || target == &source || target->IsLocked() || awaitedItem) {
    source.MoveBackCurrentItem();
    TryStartMergeSuggestion();
    return;
  }
  // Taken before DropItem runs, because the drop may change what the target cell holds, and a swap
  // still needs the item that was there.
  StorageGridItem* displaced = target->CurrentItem();
  // Applies the drop to the model by the grid rules. The switch below only repeats the outcome on
  // screen.
  const DropResult result = DropItem(*storageManager_, source.CellIndex(), targetIndex,
                                     [] { PlayUiSound(SoundPlacementType::Merge); });
  switch (result.outcome) {
    case DropOutcome::Returned:
      source.MoveBackCurrentItem();
      break;
    case DropOutcome::Merged:
      if (result.cellUnlocked) target->ShowLockLevelRaised(StorageGridCellLockLevel::unlocked);
      for (int neighbour : result.raisedNeighbours)
        if (StorageGridCell* cell = Cell(neighbour)) cell->ShowLockLevelRaised(StorageGridCellLockLevel::needMerge);
      OnItemMergeStart.Invoke();
      break;
    case DropOutcome::Swapped: {
      // The source is emptied first, since the displaced item may be sent to that very cell.
      source.EmptyCell();
      StorageGridCell* free = Cell(result.displacedTo);
      if (free && displaced) free->AddItemToCellWithMovement(*displaced, {}, kDropSeconds).Forget();
      target->AddItemToCellWithMovement(item, {}, kDropSeconds).Forget();
      break;
    }
    case DropOutcome::Moved:
      source.EmptyCell();
      target->AddItemToCellWithMovement(item, {}, kDropSeconds).Forget();
      break;
  }
  TryStartMergeSuggestion();
}

void StoragePanel::StopMergeSuggestion() {
  for (StorageGridItem* item : itemsSuggestions_) item->StopMergeSuggestionAnimation();
  itemsSuggestions_.clear();
}

void StoragePanel::TryStartMergeSuggestion() {
  // Leaves before the stop below, so setting the flag prevents new suggestions but does not end
  // one already running.
  if (BlockMergeSuggestion) return;
  StopMergeSuggestion();
  std::vector<StorageGridCell*> half;
  // The search starts from items in cells that need a merge; the partner must be in an ordinary
  // unlocked cell with the same type and level. A level 2 item is thus matched only with a level 2
  // item of its own type.
  for (StorageGridCell* cell : view_.gridCells)
    if (cell->IsOccupied() && cell->NeedMerge()) half.push_back(cell);
  // Shuffled, as are the partners, so repeated suggestions do not keep pointing at the same pair.
  ListExtension::Shuffle(half);
  for (StorageGridCell* h : half) {
    const StorageItemStatePtr& wanted = h->CurrentItem()->State();
    std::vector<StorageGridCell*> partners;
    for (StorageGridCell* cell : view_.gridCells) {
      if (cell == h || !cell->IsOccupied() || cell->IsLocked() || cell->NeedMerge()) continue;
      StorageGridItem* candidate = cell->CurrentItem();
      if (candidate->MergeSugestionOn() || !candidate->State() || !wanted) continue;
      if (candidate->State()->Type() == wanted->Type() && candidate->State()->CurrentLevel() == wanted->CurrentLevel())
        partners.push_back(cell);
    }
    if (partners.empty()) continue;
    ListExtension::Shuffle(partners);
    StorageGridCell* p = partners.front();
    // Each item is given the other's position. Both are recorded so that StopMergeSuggestion can
    // end them, and the search stops after one pair.
    p->CurrentItem()->MergeSuggestion(h->GetNode()->Transform().WorldPosition());
    h->CurrentItem()->MergeSuggestion(p->GetNode()->Transform().WorldPosition());
    itemsSuggestions_.push_back(p->CurrentItem());
    itemsSuggestions_.push_back(h->CurrentItem());
    return;
  }
}

}  // namespace game
