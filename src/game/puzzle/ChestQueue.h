// The chests the player owns, under the puzzle board: a snapping carousel whose centred chest the
// open button (or a double tap) opens and a single tap describes; it plays the opening and hands
// the pieces to the reward screen.
//
// An opening changes the model at once (the item manager reveals the pieces and removes the
// chest, the reward screen pays surplus pieces) and queues three animations that replay it: the
// chest's open animation, the puff that takes its place, and the reward display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/core/ManagerInterfaces.h"
#include "game/ui/SingleTapWait.h"

namespace engine {
class Button;
class CanvasGroup;
class Carousel;
class Node;
}  // namespace engine

namespace game {

class ChestQueueElement;
class ChestRewards;
class IStorageItemState;
class JigsawPuzzlePanel;

class ChestQueue : public engine::Component {
 public:
  static constexpr const char* kTag = "[ChestQueue] ";

  // Scene content, made by BuildChestQueue.
  struct View {
    engine::Carousel* carousel = nullptr;
    std::function<ChestQueueElement*(engine::Node& content)> chestQueueElementTemplate;
    ChestRewards* chestRewards = nullptr;
    std::function<void()> disappearParticle;  // plays the puff where the chest was
    engine::Button* openButton = nullptr;
    engine::Button* chestInfoButton = nullptr;
    engine::Node* openButtonContainer = nullptr;
    engine::Node* chestInfoButtonContainer = nullptr;
    PopupTemplate chestInfoPopup;
    engine::Node* noMoreChestsInfo = nullptr;
    engine::Button* goButton = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;  // the queue's taps, off while input is blocked
    std::int32_t waitForDoubleTabInMs = 200;
  };

  // Set by tutorial steps: no information popup on a single tap; no notice when no chest is left.
  static inline bool BlockSingleTap = false;
  static inline bool DontShowNoChestPopup = false;

  ChestQueue() = default;
  explicit ChestQueue(View view) : view_(std::move(view)) {}

  // By the board screen's Init: the board the reward screen lands pieces on.
  virtual void Init(JigsawPuzzlePanel& jigsawPuzzlePanel);
  virtual void Load();
  // Rebuilds the carousel from the chests on the storage grid (every time the board shows).
  virtual void Show();
  // Centres the carousel on that chest (nothing when none is given or it is not listed).
  virtual void ScrollToChest(const IStorageItemState* chestState);
  // Whether there is a part to reveal and a chest to open; shows the buttons or the no-chests info.
  virtual bool CanShowChestQueue();

  // The button actions: open the centred chest; describe it.
  void OpenButton();
  void ChestInfoButton();
  // Opens the chest (the model at once) and queues its opening and reward display.
  void OpenChest(const StorageItemStatePtr& clickedChest);

  // Set by the tutorial: while set, Show keeps the open and info buttons hidden.
  void SetForceNotShowButtons(bool forceNotShowButtons) { _forceNotShowButtons = forceNotShowButtons; }
  bool ForceNotShowButtons() const { return _forceNotShowButtons; }

  // The centred element (nullptr when the carousel is empty).
  ChestQueueElement* SelectedItem() const;
  const std::vector<StorageItemStatePtr>& Chests() const { return chests_; }
  const View& GetView() const { return view_; }
  ChestRewards* GetChestRewards() const { return view_.chestRewards; }
  bool IsWaitingForDoubleTap() const { return singleTap_.IsPending(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The carousel's element operations.
  void AddElement(StorageItemStatePtr state);
  void RemoveElement(const StorageItemStatePtr& state);
  void RemoveAll();
  int IndexOf(const IStorageItemState* state) const;

  void OnSelectedItemClicked(const StorageItemStatePtr& state);
  void SingleTap();
  void NoMoreChests();
  void ShowButtons(bool show);
  void SetInteractable(bool interactable);
  engine::Task<> ShowRewardAnimation(std::vector<ChestGridPiece> rewards, std::string chestId,
                                     StorageItemStatePtr chest);
  void AfterShowReward();
  void SendCollectionEvents(const std::vector<ChestGridPiece>& rewards, const std::string& chestId,
                            const std::string& chestName, int chestLevel, const std::string& pictureId,
                            const std::string& partId);
  void Unsubscribe();

  View view_;
  JigsawPuzzlePanel* jigsawPuzzlePanel_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  IItemManager* itemManager_ = nullptr;
  IJigsawPuzzleManager* jigsawPuzzleManager_ = nullptr;
  IPictureCollectionManager* pictureCollectionManager_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  std::vector<StorageItemStatePtr> chests_;
  bool isInit_ = false;
  bool subscribed_ = false;
  SingleTapWait singleTap_;
  bool _notUpdateChestQueueAfterShowRewardAnim = false;
  bool _forceNotShowButtons = false;
  int blockChangedId_ = 0;
  int partRevealedId_ = 0;
  int selectedClickedId_ = 0;
  int indexChangedId_ = 0;
};

}  // namespace game
