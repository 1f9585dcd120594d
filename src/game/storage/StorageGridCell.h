// The view of one cell of the merge grid: it takes the player's gestures (tap, double tap, drag)
// and reports them to the storage panel, draws its lock level with a cloud, and places item views
// in itself with or without a movement. Apart from its lock level it changes nothing in the model.
// A drag the player did not end (the window lost focus) is reported as cancelled, not as a drop.
#pragma once

#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/StorageEnums.h"
#include "game/ui/SingleTapWait.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class Cloud;
class IStorageManager;
class StorageGridItem;
struct StorageCellSave;

class StorageGridCell final : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
 public:
  using CellCallback = std::function<void(StorageGridCell&)>;
  using ItemCallback = std::function<void(StorageGridItem&)>;
  using ReleaseCallback = std::function<void(StorageGridCell&, StorageGridItem&)>;
  using CloudTemplate = std::function<Cloud*(engine::Node& parent)>;

  static constexpr int kDefaultWaitForDoubleTapMs = 200;
  static constexpr double kMoveBackSeconds = 0.2;
  // The item under the finger is drawn a little larger.
  static constexpr float kDragScale = 1.12f;
  static constexpr engine::Color kDropTargetColour{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kNormalColour{1.0f, 1.0f, 1.0f, 1.0f};

  StorageGridCell(engine::Button* tapButton, engine::Image* background, CloudTemplate cloudTemplate,
                  int waitForDoubleTabInMs = kDefaultWaitForDoubleTapMs)
      : tapButton_(tapButton),
        background_(background),
        cloudTemplate_(std::move(cloudTemplate)),
        waitForDoubleTabInMs_(waitForDoubleTabInMs) {}

  void Init(int cellIndex, std::function<void()> onBeginDrag, CellCallback onCellTap, CellCallback onCellDoubleTap,
            engine::Node* itemsParent, ItemCallback updateCloseCell, ReleaseCallback onReleaseItem,
            StorageCellSave* gridCellSaveData, engine::Node* cloudsParent, CellCallback onCancelDrag = {});
  // Writes the lock level into the cell record; a cell that is not open gets its cloud.
  void SetLockLevel(engine::Node* cloudsParent, StorageGridCellLockLevel lockLevel);
  // One lock level up, with the cloud's reveal animation.
  void LevelUpCell();
  // Plays the cloud's reveal for a lock level the model has already raised to `lockLevel`.
  void ShowLockLevelRaised(StorageGridCellLockLevel lockLevel);

  void AddItemToCell(StorageGridItem& item);
  void AddItem(StorageGridItem& item);
  engine::Task<> AddItemToCellWithMovement(StorageGridItem& item, engine::Vec2 startPosition, double duration);
  void MoveBackCurrentItem();
  void DestroyItemInCell();
  void EmptyCell();

  bool IsOccupied() const { return isOccupied_; }
  StorageGridItem* CurrentItem() const { return currentItem_; }
  // Locked: under the full cloud, or kept closed by the tutorial.
  bool IsLocked() const;
  bool NeedMerge() const;
  StorageGridCellLockLevel LockLevel() const;
  int CellIndex() const { return cellIndex_; }
  Cloud* GetCloud() const { return cloud_; }
  engine::Image* Background() const { return background_; }
  bool IsDragging() const { return draggingItem_; }
  bool IsWaitingForDoubleTap() const { return singleTap_.IsPending(); }
  // Drops a first tap still waiting for its second: no single tap is reported for it.
  void CancelPendingTap() { singleTap_.Cancel(); }
  // The drop-target look during a drag.
  void SetDropTarget(bool isTarget);

  // The tap button's handler.
  void Tap();
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void OnDisable() override;

 private:
  void SetCurrentItem(StorageGridItem* item);
  void SingleTap();
  static bool InputBlocked();
  static bool SpinRunning();

  engine::Button* tapButton_;
  engine::Image* background_;
  CloudTemplate cloudTemplate_;
  int waitForDoubleTabInMs_;

  bool isOccupied_ = false;
  StorageGridItem* currentItem_ = nullptr;
  CellCallback onCellTap_, onCellDoubleTap_;
  engine::Node* itemsParent_ = nullptr;
  std::function<void()> onBeginDrag_;
  ItemCallback updateCloseCell_;
  ReleaseCallback onReleaseItem_;
  CellCallback onCancelDrag_;
  bool draggingItem_ = false;
  SingleTapWait singleTap_;
  StorageCellSave* saveData_ = nullptr;
  Cloud* cloud_ = nullptr;
  int cellIndex_ = -1;
  IStorageManager* storageManager_ = nullptr;
};

}  // namespace game
