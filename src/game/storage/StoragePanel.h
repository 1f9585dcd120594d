// The storage tab: the slot panel above the 5 x 5 merge grid, the dragged item and the merge
// suggestions. The window builds it with BuildStoragePanel (StoragePanelView.h), calls Init once,
// Load with its open-chest action, then Show whenever the tab comes up.
//
// Gestures on the grid become model operations: a tap opens the item's information popup, a
// double tap cashes a coins item or opens a chest, a drag and drop moves, swaps or merges under
// the grid rules. Items won on the reels fly from their reel to their cell once the reels stop.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class IStorageItemState;
class NewLevelUpElement;
class SlotPanel;
class StorageGridCell;
class StorageGridItem;

class StoragePanel : public engine::Component {
 public:
  // What a double tap on a chest does (the window opens the puzzle tab on it).
  using OpenChestAction = std::function<void(const IStorageItemState&)>;

  static constexpr double kFlightSeconds = 0.5;
  static constexpr double kDropSeconds = 0.2;

  // Scene content, made by the view builder.
  struct View {
    std::function<StorageGridItem*(engine::Node& parent)> storageGridItemTemplate;
    std::vector<StorageGridCell*> gridCells;  // in cell index order
    engine::Node* itemParent = nullptr;
    engine::Node* mergeEffectsObject = nullptr;
    SlotPanel* slotPanel = nullptr;
    NewLevelUpElement* newLevelUpElement = nullptr;
    engine::Node* endNewItemTierPositionAnimation = nullptr;
    std::function<void(std::function<void()> onComplete)> animationSlotReactionAnimation;
    engine::ParticleEmitter* animationSlotReactionParticles = nullptr;
    engine::Node* cloudsParent = nullptr;
    PopupTemplate chestsPopup;
    PopupTemplate coinsPopup;
  };

  // For the tutorial: the events it follows and the flags it sets.
  static inline engine::CallbackList<> OnNewItemFromSlotMoveFinished;
  static inline engine::CallbackList<> OnNewItemLevelFinished;
  static inline engine::CallbackList<> OnItemMergeStart;
  static inline engine::CallbackList<> OnDoubleTap;
  static inline bool BlockOpeningPopup = false;
  static inline bool BlockDoubleTap = false;
  static inline bool BlockMergeSuggestion = false;

  StoragePanel() = default;
  explicit StoragePanel(View view) : view_(std::move(view)) {}
  void SetView(View view) { view_ = std::move(view); }

  // Reads the managers from the registry and follows the grid's events.
  virtual void Init();
  // Places the saved items on the grid and keeps the open-chest action.
  virtual void Load(OpenChestAction openChestAction);
  // Brings the tab up each time it is shown: the spin button, the coming-soon check and a merge
  // suggestion.
  virtual void Show();

  // The gestures the cells report (public for the tutorial and tests).
  void OpenInformationPopup(StorageGridCell& cell);
  void ActionButton(StorageGridCell& cell);
  void TryStartMergeSuggestion();
  void StopMergeSuggestion();

  const View& GetView() const { return view_; }
  StorageGridCell* Cell(int index) const;
  StorageGridCell* HighlightedCell() const { return movementCloseCell_; }
  const std::vector<StorageGridItem*>& ItemsSuggestions() const { return itemsSuggestions_; }
  static int TransactionId() { return transactionId_; }

  void OnDestroy() override;

 private:
  void LoadItems();
  StorageGridItem* MakeItem(const StorageItemStatePtr& state);
  void OnItemSpin(const std::vector<SlotItemPtr>& symbols);
  void OnNewItem(const void* sender, const EventArgs& args);
  void OnItemRemoved(const void* sender, const EventArgs& args);
  void OnNewItemUnlocked(const void* sender, const EventArgs& args);
  engine::Task<> FlyNewItem(std::weak_ptr<engine::Node> itemNode, int trayNumber);
  void NewItemLanded();
  void BeginDrag();
  void UpdateCloseCell(StorageGridItem& item);
  void ReleaseItem(StorageGridCell& source, StorageGridItem& item);
  // A drag the player did not end (the window lost focus): the item goes back, nothing changes.
  void CancelDrag(StorageGridCell& source);
  void ClearDropTarget();
  StorageGridCell* NearestCell(engine::Vec2 worldPosition) const;
  void ItemChanged();
  void Unsubscribe();

  View view_;
  OpenChestAction openChestAction_;
  IStorageManager* storageManager_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  IJigsawPuzzleManager* jigsawPuzzleManager_ = nullptr;
  StorageGridCell* movementCloseCell_ = nullptr;
  std::vector<StorageGridItem*> itemsSuggestions_;
  int addedId_ = 0, removedId_ = 0, unlockedId_ = 0;
  static inline int transactionId_ = 0;
};

}  // namespace game
