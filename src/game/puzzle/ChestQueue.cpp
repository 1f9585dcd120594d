/*
 * Runs the row of chests the player can open. Init connects managers and buttons, Load prepares
 * the carousel and the reward pieces, and Show refills the row from storage. `chests_` and the
 * carousel are parallel: index i means the same chest in both, so they change together. A tap on
 * the centre chest waits for a second one: alone it shows the chest's card, doubled it opens the
 * chest. Opening changes the game state at once, while shake, puff and rewards play later through
 * the window's animation queue.
 */
#include "game/puzzle/ChestQueue.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/FloatChars.h"
#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Carousel.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/JigsawPuzzleAnalytics.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/puzzle/ChestRewards.h"
#include "game/storage/ChestsItemPopup.h"
#include "game/storage/IStorageItemState.h"
#include "game/ui/AnimationManager.h"
#include "game/ui/ButtonExtension.h"
#include "game/shell/GameWindow.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {

// A float as its shortest exact text: 1 → "1", 0.5 → "0.5".
std::string FloatText(float value) {
  char buffer[32];
  const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
  // The text is cut at result.ptr, so the buffer needs no terminator.
  return std::string(buffer, result.ptr);
}

// An empty animation, for queue entries that have nothing to wait for.
engine::Task<> Completed() { co_return; }

// A popup button stands on a darker lip, a sibling named after it; a hidden button takes it along.
void Queue(AnimationSettings settings) {
  GameWindow* window = GameWindow::Instance();
  if (!window) {
    engine::Log::Warning(std::string(ChestQueue::kTag) + "No game window to queue the opening in; it plays at once");
    // Keeps the queue's order of steps, but onComplete runs without waiting for the animation to
    // end.
    if (settings.onBefore) settings.onBefore();
    if (settings.animation) settings.animation().Forget();
    if (settings.onComplete) settings.onComplete();
    return;
  }
  window->GetAnimationManager().AddAnimation(std::move(settings));
}

}  // namespace

void ChestQueue::Init(JigsawPuzzlePanel& jigsawPuzzlePanel) {
  jigsawPuzzlePanel_ = &jigsawPuzzlePanel;
  if (ManagerHandler* registry = ManagerHandler::Instance()) {
    storageManager_ = registry->StorageManager();
    itemManager_ = registry->ItemManager();
    jigsawPuzzleManager_ = registry->JigsawPuzzleManager();
    pictureCollectionManager_ = registry->PictureCollectionManager();
    popupManager_ = registry->PopupManager();
  }
  if (view_.chestRewards) view_.chestRewards->SetJigsawPuzzlePanel(&jigsawPuzzlePanel);
  ButtonExtension::SetListener(view_.openButton, [this] { OpenButton(); });
  ButtonExtension::SetListener(view_.chestInfoButton, [this] { ChestInfoButton(); });
  isInit_ = true;
  // OnEnable does nothing before Init, so a node that is already active has to be subscribed here.
  // isInit_ must be set first, or this call would return early as well.
  if (GetNode()->ActiveInHierarchy()) OnEnable();
}

void ChestQueue::OnEnable() {
  // Subscriptions outlive OnDisable and end only in Unsubscribe, so a node that is hidden and
  // shown again must not add its handlers twice.
  if (!isInit_ || subscribed_) return;
  subscribed_ = true;
  InputBlocker& blocker = InputBlocker::Instance();
  blockChangedId_ = blocker.OnBlockChanged().Add([this](bool isBlocked) { SetInteractable(!isBlocked); });
  // The event tells only of changes, so the present state is applied by hand.
  SetInteractable(!blocker.IsBlocked());
  if (pictureCollectionManager_) {
    partRevealedId_ = pictureCollectionManager_->OnPicturePartRevealed().Add(
        [this](const void*, const EventArgs&) { _notUpdateChestQueueAfterShowRewardAnim = true; });
  }
}

void ChestQueue::SetInteractable(bool interactable) {
  if (!view_.canvasGroup) return;
  view_.canvasGroup->interactable = interactable;
  view_.canvasGroup->blocksRaycasts = interactable;
}

void ChestQueue::Load() {
  if (view_.carousel) {
    // The carousel gets three callbacks: make a view, fill it with the chest at an index, and
    // release it. The filling reads `chests_`, so the list must be up to date before the carousel
    // is told of a change.
    view_.carousel->Setup(
        [this](engine::Node* content) -> engine::Node* {
          ChestQueueElement* element = view_.chestQueueElementTemplate ? view_.chestQueueElementTemplate(*content) : nullptr;
          return element ? element->GetNode() : nullptr;
        },
        [this](engine::Node* view, int index) {
          auto* element = view->GetComponent<ChestQueueElement>();
          if (element && index >= 0 && index < static_cast<int>(chests_.size())) element->Init(chests_[index]);
        },
        [](engine::Node* view, int) {
          if (auto* element = view->GetComponent<ChestQueueElement>()) element->Release();
        });
    // Load may run again; without removing the old handler one tap would be handled twice and
    // count as a double tap.
    if (selectedClickedId_) view_.carousel->onSelectedClicked.Remove(selectedClickedId_);
    selectedClickedId_ = view_.carousel->onSelectedClicked.Add([this](int index) {
      if (index >= 0 && index < static_cast<int>(chests_.size())) OnSelectedItemClicked(chests_[index]);
    });
    // Another chest came to the centre: a tap still waiting would describe the wrong one.
    if (indexChangedId_) view_.carousel->onIndexChanged.Remove(indexChangedId_);
    indexChangedId_ = view_.carousel->onIndexChanged.Add([this](int) { singleTap_.Cancel(); });
  }
  if (view_.chestRewards) {
    ManagerHandler* registry = ManagerHandler::Instance();
    IDataManager* data = registry ? registry->DataManager() : nullptr;
    view_.chestRewards->CreatePieces(data ? data->GetPieceTemplate() : nullptr);
    view_.chestRewards->GetNode()->SetActive(false);
  }
}

// More than a query: it also sets the buttons and the "no more chests" notice. With a part to
// reveal and a chest, the buttons show; with a part but no chest, the notice shows, unless it is
// suppressed; with no part left, neither does.
bool ChestQueue::CanShowChestQueue() {
  if (view_.noMoreChestsInfo) view_.noMoreChestsInfo->SetActive(false);
  const bool partToReveal = jigsawPuzzleManager_ && jigsawPuzzleManager_->IsPartToReveal();
  const bool hasChest = storageManager_ && !storageManager_->GetPossessChestsInStorage().empty();
  const bool canShow = partToReveal && hasChest;
  if (partToReveal && !hasChest) NoMoreChests();
  ShowButtons(canShow);
  return canShow;
}

void ChestQueue::NoMoreChests() {
  if (DontShowNoChestPopup || !view_.noMoreChestsInfo) return;
  view_.noMoreChestsInfo->SetActive(true);
  ButtonExtension::SetListener(view_.goButton, [] {
    if (GameWindow* window = GameWindow::Instance()) window->ShowStoragePanel();
  });
}

void ChestQueue::ShowButtons(bool show) {
  if (view_.openButtonContainer) view_.openButtonContainer->SetActive(show);
  if (view_.chestInfoButtonContainer) view_.chestInfoButtonContainer->SetActive(show);
}

void ChestQueue::Show() {
  // Emptied first, since AddElement appends and would otherwise list the chests twice.
  RemoveAll();
  if (CanShowChestQueue()) {
    // storageManager_ is not null here: CanShowChestQueue returns true only if it found a chest
    // through it.
    for (const StorageItemStatePtr& chest : storageManager_->GetPossessChestsInStorage()) AddElement(chest);
  }
  // Must come after CanShowChestQueue, which sets the buttons itself.
  if (_forceNotShowButtons) ShowButtons(false);
}

void ChestQueue::ScrollToChest(const IStorageItemState* chestState) {
  if (!chestState || !view_.carousel) return;
  const int index = IndexOf(chestState);
  if (index >= 0) view_.carousel->ScrollToIndex(index, false);
}

void ChestQueue::AddElement(StorageItemStatePtr state) {
  // The list grows before the count, because the carousel may at once ask for the new index.
  chests_.push_back(std::move(state));
  if (view_.carousel) view_.carousel->SetCount(static_cast<int>(chests_.size()));
}

void ChestQueue::RemoveElement(const StorageItemStatePtr& state) {
  const int index = IndexOf(state.get());
  // The chest may already be gone, for example after Show has rebuilt the row; then nothing is
  // removed.
  if (index < 0) return;
  chests_.erase(chests_.begin() + index);
  if (view_.carousel) view_.carousel->RemoveAt(index);
}

void ChestQueue::RemoveAll() {
  chests_.clear();
  if (view_.carousel) view_.carousel->SetCount(0);
}

int ChestQueue::IndexOf(const IStorageItemState* state) const {
  // Compares the objects themselves, not their ids, so two chests of the same kind stay distinct.
  for (std::size_t i = 0; i < chests_.size(); ++i)
    if (chests_[i].get() == state) return static_cast<int>(i);
  return -1;
}

ChestQueueElement* ChestQueue::SelectedItem() const {
  if (!view_.carousel) return nullptr;
  const int index = view_.carousel->SelectedIndex();
  // There may be no selection, or no view for the selected index; both give null, which callers
  // have to check.
  engine::Node* node = index >= 0 ? view_.carousel->ViewOf(index) : nullptr;
  return node ? node->GetComponent<ChestQueueElement>() : nullptr;
}

void ChestQueue::OnSelectedItemClicked(const StorageItemStatePtr&) {
  if (ChestQueueElement* selected = SelectedItem()) selected->PlayTapFeedback();
  // A pending wait means this is the second tap. With a wait of 300 ms, taps at 0 and 200 ms open
  // the chest, while taps at 0 and 400 ms are two single taps, each with its own wait.
  if (singleTap_.IsPending()) {
    singleTap_.Cancel();
    OpenButton();
    engine::Log::Info(std::string(kTag) + "Double tap YES");
    return;
  }
  singleTap_.Start(view_.waitForDoubleTabInMs, DestroyToken(), [this] { SingleTap(); });
}

void ChestQueue::SingleTap() {
  // BlockSingleTap holds back only the card; a double tap still opens the chest.
  if (!BlockSingleTap) ChestInfoButton();
  engine::Log::Info(std::string(kTag) + "Double tap NO");
}

void ChestQueue::OpenButton() {
  PlayUiSound(SoundPlacementType::PlayButton);
  ChestQueueElement* selected = SelectedItem();
  if (selected && selected->State()) OpenChest(selected->State());
}

void ChestQueue::ChestInfoButton() {
  PlayUiSound(SoundPlacementType::SettingsButton);
  ChestQueueElement* selected = SelectedItem();
  if (!popupManager_ || !selected || !selected->State()) return;
  // The cast gives null when no popup came back or it is of another type; the card is then not
  // filled.
  auto* popup = dynamic_cast<ChestsItemPopup*>(popupManager_->ShowPopup(view_.chestInfoPopup, false, true, true));
  if (!popup) return;
  popup->HideActionButton();
  popup->Show(selected->State());
}

void ChestQueue::OpenChest(const StorageItemStatePtr& clickedChest) {
  const IStorageItemLevelData* level = clickedChest ? clickedChest->CurrentLevelData() : nullptr;
  if (!itemManager_ || !level) {
    engine::Log::Error(std::string(kTag) + "The chest cannot be opened: it has no level entry");
    return;
  }
  // A single tap still waiting for its second would describe a chest that is being opened.
  singleTap_.Cancel();
  // Read before opening: the opening may finish the part and move the collection on.
  const IPictureState* picture = pictureCollectionManager_ ? pictureCollectionManager_->CurrentPicture() : nullptr;
  const IPicturePartState* part = pictureCollectionManager_ ? pictureCollectionManager_->CurrentPart() : nullptr;
  const std::string pictureId = picture && picture->Data() ? picture->Data()->Id() : std::string();
  const engine::Vec2 position = part && part->Data() ? part->Data()->Position() : engine::Vec2{};
  // A part at (1, 0.5) gets the id "1_0.5".
  const std::string partId = FloatText(position.x) + "_" + FloatText(position.y);
  // Copied out before the opening, for the log, the rewards and the events that come after it.
  const std::string chestId = level->Id();
  const std::string chestName = level->Name();
  const int chestLevel = level->Level();

  // The chest's animations are queued before the opening, so that the queue is already working
  // on them when a part celebration that the opening causes is queued.
  std::weak_ptr<engine::Node> self = GetNode()->Weak();
  ChestQueueElement* selected = SelectedItem();
  std::weak_ptr<engine::Node> element = selected ? selected->GetNode()->Weak() : std::weak_ptr<engine::Node>{};
  AnimationSettings open;
  open.syncType = AnimationSettingsSync::OPEN_CHEST;
  open.animation = [element] {
    auto node = element.lock();
    auto* chest = node ? node->GetComponent<ChestQueueElement>() : nullptr;
    // If the view is gone, an empty task lets the animation queue move on.
    return chest ? chest->ShakeAnimation() : Completed();
  };
  Queue(std::move(open));

  AnimationSettings puff;
  puff.syncType = AnimationSettingsSync::CHEST_PUF_PARTICLES;
  puff.animation = [this, self, element] {
    if (self.expired()) return Completed();
    if (view_.disappearParticle) view_.disappearParticle();
    auto node = element.lock();
    if (auto* chest = node ? node->GetComponent<ChestQueueElement>() : nullptr) chest->TurnOffImage();
    return Completed();
  };
  Queue(std::move(puff));

  // The real opening happens here, at once; the animations around it only show it.
  const std::vector<ChestGridPiece> rewards = itemManager_->OpenChest(clickedChest);
  if (rewards.empty()) {
    // Nothing came out (the chest could not be opened): the queue shows the chest again.
    engine::Log::Warning(std::string(kTag) + "The chest " + chestId + " gave no pieces; it stays in the queue");
    // The shake and puff are already queued and the puff turns the chest's image off. The rebuild
    // is queued behind them, so that it comes after the image is gone and brings it back.
    AnimationSettings back;
    back.syncType = AnimationSettingsSync::SHOW_REWARD;
    back.animation = Completed;
    back.onComplete = [this, self] {
      if (!self.expired()) Show();
    };
    Queue(std::move(back));
    return;
  }
  // Done right away and not in the queued step, so the payment does not depend on the animation
  // being played.
  if (view_.chestRewards) view_.chestRewards->PaySurplusPieces(rewards, chestId);

  AnimationSettings show;
  show.syncType = AnimationSettingsSync::SHOW_REWARD;
  // The rewards, id and chest are captured by value, since this call has returned by the time the
  // step runs.
  show.animation = [this, self, rewards, chestId, clickedChest] {
    return self.expired() ? Completed() : ShowRewardAnimation(rewards, chestId, clickedChest);
  };
  show.onComplete = [this, self] {
    if (!self.expired()) AfterShowReward();
  };
  Queue(std::move(show));

  // Uses the picture and part read before the opening, so the pieces are reported for the part
  // they were won on, even if the collection has moved on.
  SendCollectionEvents(rewards, chestId, chestName, chestLevel, pictureId, partId);
}

// Parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle across the co_await.
engine::Task<> ChestQueue::ShowRewardAnimation(std::vector<ChestGridPiece> rewards, std::string chestId,
                                               StorageItemStatePtr chest) {
  if (view_.chestRewards) co_await view_.chestRewards->ShowRewards(std::move(rewards), std::move(chestId));
  // The chest leaves the row only after its rewards were shown.
  RemoveElement(chest);
}

void ChestQueue::AfterShowReward() {
  // Opening this chest revealed a part, so the buttons and the notice are left as they are. The
  // flag is good for one skip; the next opening refreshes again unless it reveals a part too.
  if (_notUpdateChestQueueAfterShowRewardAnim) {
    _notUpdateChestQueueAfterShowRewardAnim = false;
    return;
  }
  CanShowChestQueue();
}

void ChestQueue::SendCollectionEvents(const std::vector<ChestGridPiece>& rewards, const std::string& chestId,
                                      const std::string& chestName, int chestLevel, const std::string& pictureId,
                                      const std::string& partId) {
  ManagerHandler* registry = ManagerHandler::Instance();
  IAnalyticsManager* analytics = registry ? registry->AnalyticsManager() : nullptr;
  // Without analytics only the events are lost; the opening is already done.
  if (!analytics) return;
  // One event for each piece: a chest with three pieces sends three, which share the chest,
  // picture and part.
  for (const ChestGridPiece& reward : rewards) {
    CollectPuzzleAnalyticParameters parameters;
    parameters.ChestId = chestId;
    parameters.ChestName = chestName;
    parameters.ChestRarity = chestLevel;
    parameters.PuzzleId = reward.gridPiece.piece.Id();
    parameters.PuzzleName = "";
    parameters.PicturePartId = partId;
    parameters.PictureId = pictureId;
    parameters.PuzzlePieceRarity = PieceRarityName(reward.gridPiece.piece.Rarity());
    parameters.IsNewPiece = reward.isOnGrid;
    parameters.IsLastPiece = reward.isLastPiece;
    analytics->GetJigsawPuzzleAnalytics().SendGetPuzzleEvent(parameters);
  }
}

void ChestQueue::Unsubscribe() {
  // The blocker is a shared instance, and its handler holds `this`; left in place, it would be
  // called on a destroyed queue. An id of 0 means not subscribed, so a second call does nothing.
  if (blockChangedId_) InputBlocker::Instance().OnBlockChanged().Remove(blockChangedId_);
  blockChangedId_ = 0;
  if (pictureCollectionManager_ && partRevealedId_) pictureCollectionManager_->OnPicturePartRevealed().Remove(partRevealedId_);
  partRevealedId_ = 0;
  subscribed_ = false;
}

void ChestQueue::OnDisable() {
  // Hidden (another tab): a pending tap would open the chest's card over that tab.
  singleTap_.Cancel();
}

void ChestQueue::OnDestroy() {
  // The wait's callback uses `this` too, so it is stopped along with the subscriptions.
  singleTap_.Cancel();
  Unsubscribe();
}

}  // namespace game
