/*
 * Turns pointer gestures on one cell into callbacks and keeps the cell's item view, occupied flag
 * and cloud. Init has to come first, since it supplies the callbacks, the parent nodes and the
 * lock record that the other methods read. A tap is held back until a second one can no longer
 * follow. A drag runs from OnBeginDrag through OnDrag to OnEndDrag, which reports a drop or a
 * cancelled drag. Both ways of placing an item, at once or with a movement, go through AddItem.
 */
#include "game/storage/StorageGridCell.h"

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Factories.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/storage/StorageGridItem.h"
#include "game/ui/UiSound.h"
#include "game/storage/ScreenAnimations.h"
#include "game/ui/Cloud.h"
#include "game/shell/GameWindow.h"
#include "game/ui/InputBlocker.h"

namespace game {

bool StorageGridCell::InputBlocked() { return InputBlocker::Instance().IsBlocked(); }

bool StorageGridCell::SpinRunning() { return IsScreenAnimationOn(AnimationSettingsSync::SPIN); }

void StorageGridCell::Init(int cellIndex, std::function<void()> onBeginDrag, CellCallback onCellTap,
                           CellCallback onCellDoubleTap, engine::Node* itemsParent, ItemCallback updateCloseCell,
                           ReleaseCallback onReleaseItem, StorageCellSave* gridCellSaveData,
                           engine::Node* cloudsParent, CellCallback onCancelDrag) {
  cellIndex_ = cellIndex;
  onCancelDrag_ = std::move(onCancelDrag);
  onBeginDrag_ = std::move(onBeginDrag);
  onCellTap_ = std::move(onCellTap);
  onCellDoubleTap_ = std::move(onCellDoubleTap);
  itemsParent_ = itemsParent;
  updateCloseCell_ = std::move(updateCloseCell);
  onReleaseItem_ = std::move(onReleaseItem);
  saveData_ = gridCellSaveData;
  ManagerHandler* registry = ManagerHandler::Instance();
  storageManager_ = registry ? registry->StorageManager() : nullptr;
  if (tapButton_) tapButton_->SetListener([this] { Tap(); });
  SetLockLevel(cloudsParent, saveData_ ? saveData_->lockLevel : StorageGridCellLockLevel::unlocked);
}

// The record is written even when no cloud can be made. A cloud is created at most once: if one is
// already there, its look stays as it is, and the reveal is left to ShowLockLevelRaised.
void StorageGridCell::SetLockLevel(engine::Node* cloudsParent, StorageGridCellLockLevel lockLevel) {
  if (saveData_) saveData_->lockLevel = lockLevel;
  if (lockLevel == StorageGridCellLockLevel::unlocked || !cloudTemplate_ || !cloudsParent || cloud_) return;
  cloud_ = cloudTemplate_(*cloudsParent);
  if (!cloud_) return;
  engine::RectTransform& cloud = cloud_->GetNode()->Transform();
  const engine::RectTransform& cell = GetNode()->Transform();
  cloud.localScale = {1.0f, 1.0f};
  cloud.SetSize(cell.Size());
  // A local position is copied, so the cloud covers the cell only if cloudsParent and the cell's
  // parent share the same local space.
  cloud.SetLocalPosition(cell.LocalPosition());
  cloud_->SetLevel(lockLevel);
}

StorageGridCellLockLevel StorageGridCell::LockLevel() const {
  return saveData_ ? saveData_->lockLevel : StorageGridCellLockLevel::unlocked;
}

bool StorageGridCell::IsLocked() const {
  return LockLevel() == StorageGridCellLockLevel::locked ||
         (storageManager_ && storageManager_->IsCellLockedForTutorial(cellIndex_));
}

bool StorageGridCell::NeedMerge() const { return LockLevel() == StorageGridCellLockLevel::needMerge; }

// Moves one step per call, so a locked cell needs two calls to open: locked to needMerge, then
// needMerge to unlocked. A cell that is already open returns before any reveal is played.
void StorageGridCell::LevelUpCell() {
  if (!saveData_) return;
  switch (saveData_->lockLevel) {
    case StorageGridCellLockLevel::locked:
      saveData_->lockLevel = StorageGridCellLockLevel::needMerge;
      break;
    case StorageGridCellLockLevel::needMerge:
      saveData_->lockLevel = StorageGridCellLockLevel::unlocked;
      break;
    case StorageGridCellLockLevel::unlocked:
      return;
  }
  ShowLockLevelRaised(saveData_->lockLevel);
}

void StorageGridCell::ShowLockLevelRaised(StorageGridCellLockLevel lockLevel) {
  if (!cloud_) return;
  if (lockLevel == StorageGridCellLockLevel::needMerge) cloud_->UnlockFirstLevel();
  if (lockLevel == StorageGridCellLockLevel::unlocked) cloud_->UnlockSecondLevel();
  if (currentItem_) currentItem_->CheckIfHighlight();
}

void StorageGridCell::SetCurrentItem(StorageGridItem* item) {
  currentItem_ = item;
  if (item) item->SetGridCell(this);
}

// The step shared by both placements. The item is linked to its cell before CheckIfHighlight, so
// the check runs with the new cell already set.
void StorageGridCell::AddItem(StorageGridItem& item) {
  SetCurrentItem(&item);
  item.CheckIfHighlight();
  isOccupied_ = true;
  if (itemsParent_ && item.GetNode()->Parent() != itemsParent_) item.GetNode()->SetParent(itemsParent_, true);
}

void StorageGridCell::AddItemToCell(StorageGridItem& item) {
  AddItem(item);
  engine::RectTransform& transform = item.GetNode()->Transform();
  const engine::RectTransform& cell = GetNode()->Transform();
  transform.localScale = {1.0f, 1.0f};
  transform.SetSize(cell.Size());
  transform.SetLocalPosition(cell.LocalPosition());
}

engine::Task<> StorageGridCell::AddItemToCellWithMovement(StorageGridItem& item, engine::Vec2 startPosition,
                                                          double duration) {
  // The cell counts as occupied from here on, while the item is still on its way.
  AddItem(item);
  engine::Node* node = item.GetNode();
  // A start position of practically zero (shorter than 0.00001) means none was given, and the item
  // sets off from where it is.
  if (startPosition.LengthSquared() >= 1e-10f) node->Transform().SetWorldPosition(startPosition);
  node->Transform().localScale = {1.0f, 1.0f};
  const engine::RectTransform& cell = GetNode()->Transform();
  // The tween works on the size relative to the anchors, so their span is taken off. For a cell 80
  // wide and anchors from 0 to 1 in a parent 100 wide, this gives 80 - 100 = -20; with both
  // anchors at one point it is simply 80.
  const engine::Vec2 sizeDelta = cell.Size() - (node->Transform().anchorMax - node->Transform().anchorMin) *
                                                   node->Transform().ParentSize();
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::MoveLocal(node, cell.LocalPosition(), duration));
  sequence->Join(engine::tween::Size(node, sizeDelta, duration));
  sequence->Join(engine::tween::Scale(node, 1.0f, duration));
  sequence->SetTarget(node);
  co_await item.StartNewMovement(sequence, DestroyToken());
}

void StorageGridCell::MoveBackCurrentItem() {
  if (!currentItem_) return;
  engine::Node* node = currentItem_->GetNode();
  // A drag may have put the item under the window, so it returns to the items' parent before it
  // glides home. The cell never gave up its link, and it stays occupied throughout.
  if (itemsParent_ && node->Parent() != itemsParent_) node->SetParent(itemsParent_, true);
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::Move(node, GetNode()->Transform().WorldPosition(), kMoveBackSeconds));
  sequence->Join(engine::tween::Scale(node, 1.0f, kMoveBackSeconds));
  sequence->SetTarget(node);
  currentItem_->StartNewMovement(sequence, DestroyToken()).Forget();
}

void StorageGridCell::DestroyItemInCell() {
  if (currentItem_) currentItem_->GetNode()->Destroy();
  currentItem_ = nullptr;
  isOccupied_ = false;
}

// Lets go of the item without destroying its view, for an item that lives on elsewhere;
// DestroyItemInCell also ends the view.
void StorageGridCell::EmptyCell() {
  currentItem_ = nullptr;
  isOccupied_ = false;
}

void StorageGridCell::SetDropTarget(bool isTarget) {
  if (background_) background_->color = isTarget ? kDropTargetColour : kNormalColour;
}

void StorageGridCell::Tap() {
  if (!currentItem_ || InputBlocked() || LockLevel() != StorageGridCellLockLevel::unlocked) return;
  PlayUiSound(SoundPlacementType::ItemWhenTappedOnTheGrid);
  // The first tap only starts the wait, 200 ms by default; a second one within it cancels the
  // pending single tap, so the two are not both reported. Taps at 0 and 150 ms give one double
  // tap, taps at 0 and 250 ms two single ones.
  if (singleTap_.IsPending()) {
    singleTap_.Cancel();
    if (onCellDoubleTap_) onCellDoubleTap_(*this);
    engine::Log::Debug("Double tap YES");
    return;
  }
  singleTap_.Start(waitForDoubleTabInMs_, DestroyToken(), [this] { SingleTap(); });
}

void StorageGridCell::SingleTap() {
  if (onCellTap_) onCellTap_(*this);
  engine::Log::Debug("Double tap NO");
}

void StorageGridCell::OnBeginDrag(engine::PointerEventData&) {
  // A tap just before the drag describes nothing: its card would open under the finger.
  singleTap_.Cancel();
  // A running spin does not stop a drag even while input is blocked; Tap makes no such exception.
  if ((InputBlocked() && !SpinRunning()) || LockLevel() != StorageGridCellLockLevel::unlocked) return;
  PlayUiSound(SoundPlacementType::StartItemDrag);
  // Stays false for an empty cell, which makes OnDrag and OnEndDrag do nothing, though
  // onBeginDrag_ is still called.
  draggingItem_ = currentItem_ != nullptr;
  if (draggingItem_) {
    // Any earlier movement or scale effect has to end first, or it would compete with the position
    // and scale the drag sets.
    currentItem_->FinishMovement();
    currentItem_->StopScaleEffect();
    // While it follows the pointer the item is drawn above everything of the window, its bars
    // included; it stays inside the window's tree, so it goes with the window.
    engine::Node* node = currentItem_->GetNode();
    if (GameWindow* window = GetNode()->GetComponentInParent<GameWindow>()) node->SetParent(window->GetNode(), true);
    else node->SetAsLastSibling();
    node->Transform().localScale = {kDragScale, kDragScale};
  }
  if (onBeginDrag_) onBeginDrag_();
}

void StorageGridCell::OnDrag(engine::PointerEventData& event) {
  if (!draggingItem_ || !currentItem_) return;
  currentItem_->GetNode()->Transform().SetWorldPosition(event.position);
  if (updateCloseCell_) updateCloseCell_(*currentItem_);
}

void StorageGridCell::OnEndDrag(engine::PointerEventData& event) {
  if (!draggingItem_) return;
  // Cleared before the callbacks, so IsDragging is already false when they run.
  draggingItem_ = false;
  // A cancelled drag plays no drop sound and does not reach onReleaseItem_; without a cancel
  // callback the item glides back by itself.
  if (event.cancelled) {
    if (onCancelDrag_) {
      onCancelDrag_(*this);
    } else {
      MoveBackCurrentItem();
    }
    return;
  }
  PlayUiSound(SoundPlacementType::ItemDrop);
  // The cell still holds the item at this point; where it ends up is left to the callback.
  if (currentItem_ && onReleaseItem_) onReleaseItem_(*this, *currentItem_);
}

void StorageGridCell::OnDisable() {
  // Hidden (another tab, the game closing): a pending tap would open its card over another screen.
  singleTap_.Cancel();
}

}  // namespace game
