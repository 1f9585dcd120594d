/*
 * Switches the main screen between its panels and runs the sequences that involve more than one of
 * them. Tab presses, opened chests and the reveal sequence all go through SetTabAndBackground,
 * which activates the panel before that panel's own Show or fade runs. SetReferences has to come
 * before Init, because Init wires what it finds there; Loaded then adds the subscription to the
 * collection manager. A revealed part is only queued in the AnimationManager, and a tab refused
 * during auto spin is parked in pendingTab_ until input is free. The event handlers capture this,
 * so OnDestroy has to remove them.
 */
#include "game/shell/GameWindow.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Awaitables.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/missions/MissionObject.h"
#include "game/pictures/FinishPartPanel.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureCollectionPanel.h"
#include "game/pictures/PictureEvents.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/slots/SlotPanel.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StoragePanel.h"
#include "game/ui/AnimationManager.h"
#include "game/ui/Clouds.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/ModalScreen.h"
#include "game/ui/TabButton.h"
#include "game/shell/TopBar.h"

namespace game {

GameWindow::GameWindow() : _animationManager(std::make_unique<AnimationManager>()) {}

GameWindow::~GameWindow() {
  // Only the current instance clears the pointer; if another window has run Init since, its
  // registration survives this one's destruction.
  if (instance_ == this) instance_ = nullptr;
}

void GameWindow::SetReferences(References references) { refs_ = std::move(references); }

void GameWindow::Init() {
  instance_ = this;
  // A popup or the settings screen opening before a waiting tab is pressed takes the player's
  // attention instead: the tab is not switched under it.
  ModalScreen::OnOpened().Remove(modalOpenedId_);
  modalOpenedId_ = ModalScreen::OnOpened().Add([this] { pendingTab_.reset(); });
  if (refs_.pictureCollectionPanel) {
    // The old id is removed before a new handler is added, so running Init again does not leave
    // two handlers opening the puzzle panel on one press.
    refs_.pictureCollectionPanel->OnPartPlayButton().Remove(partPlayButtonId_);
    partPlayButtonId_ = refs_.pictureCollectionPanel->OnPartPlayButton().Add([this] { ShowJigsawPuzzlePanel(); });
  }
  if (refs_.jigsawPuzzlePanel) refs_.jigsawPuzzlePanel->Init();
  if (refs_.storagePanel) refs_.storagePanel->Init();
  if (refs_.pictureCollectionPanel) refs_.pictureCollectionPanel->Init();
  if (refs_.topBar) refs_.topBar->Init();
  if (refs_.clouds) refs_.clouds->Init();
  auto* registry = ManagerHandler::Instance();
  if (refs_.missionObject && registry && registry->MissionManager()) {
    refs_.missionObject->Init(*registry->MissionManager());
  }
  const std::pair<PanelType, void (GameWindow::*)()> actions[] = {
      {PanelType::Puzzle, &GameWindow::ShowJigsawPuzzlePanel},
      {PanelType::Storage, &GameWindow::ShowStoragePanel},
      {PanelType::Collection, &GameWindow::ShowCollectionPanel},
  };
  for (const auto& [type, action] : actions) {
    if (const PanelTabConnector* tab = FindTab(type)) {
      // The action is copied into the lambda because the table is local to Init, while the tab
      // calls the lambda long afterwards.
      tab->Init([this, action = action] { (this->*action)(); });
      // The press action above covers accepted presses; this one is asked about refused presses,
      // and its result tells whether the window took the press over.
      if (TabButton* button = tab->TabButton())
        button->SetRefusedPressAction([this, type = type] { return TakeOverRefusedTab(type); });
    } else {
      engine::Log::Error("[GameWindow] No tab for panel type " + std::to_string(static_cast<int>(type)));
    }
  }
}

void GameWindow::Loaded() {
  // Dropping the earlier subscription first means a repeated Loaded cannot queue the same reveal
  // twice. The manager is remembered so that Unsubscribe removes the id from the object that
  // issued it.
  Unsubscribe();
  auto* registry = ManagerHandler::Instance();
  _pictureCollectionManager = registry ? registry->PictureCollectionManager() : nullptr;
  if (_pictureCollectionManager) {
    partRevealedId_ = _pictureCollectionManager->OnPicturePartRevealed().Add(
        [this](const void* sender, const EventArgs& args) { PicturePartRevealed(sender, args); });
  }
  if (refs_.jigsawPuzzlePanel) refs_.jigsawPuzzlePanel->Load();
  if (refs_.storagePanel) {
    refs_.storagePanel->Load([this](const IStorageItemState& itemState) { ShowJigsawPuzzlePanelOnItem(itemState); });
  }
}

void GameWindow::Play() {
  auto* registry = ManagerHandler::Instance();
  if (registry && registry->AdsManager()) registry->AdsManager()->ShowBanner();
  if (refs_.pictureCollectionPanel) refs_.pictureCollectionPanel->Play();
  ShowStoragePanel();
  if (registry && registry->AudioManager()) {
    registry->AudioManager()->PlaySound(SoundPlacementType::PlayButton, false);
    registry->AudioManager()->PlayMusic(MusicPlacementType::MainGame);
  }
}

void GameWindow::ShowStoragePanel() {
  SetTabAndBackground(PanelType::Storage);
  if (refs_.storagePanel) refs_.storagePanel->Show();
}

void GameWindow::ShowJigsawPuzzlePanel() {
  SetTabAndBackground(PanelType::Puzzle);
  if (!refs_.jigsawPuzzlePanel) return;
  auto* registry = ManagerHandler::Instance();
  IMissionManager* missions = registry ? registry->MissionManager() : nullptr;
  // A ready mission opens the panel on the chest that serves it best. Without a manager, a ready
  // mission or a suitable chest, the panel opens with its own default below.
  if (missions && missions->MissionReady()) {
    if (StorageItemStatePtr chest = missions->BestChestToFillMission()) {
      refs_.jigsawPuzzlePanel->Show(*chest);
      return;
    }
  }
  refs_.jigsawPuzzlePanel->Show();
}

void GameWindow::ShowCollectionPanel() {
  SetTabAndBackground(PanelType::Collection);
  if (refs_.pictureCollectionPanel) refs_.pictureCollectionPanel->Show();
}

void GameWindow::ShowJigsawPuzzlePanelOnItem(const IStorageItemState& itemState) {
  SetTabAndBackground(PanelType::Puzzle);
  if (refs_.jigsawPuzzlePanel) refs_.jigsawPuzzlePanel->Show(itemState);
}

// Walks every tab, so the previous panel is hidden and its tab turned off in the same pass that
// shows the new one. A type with no matching tab would leave all panels hidden.
void GameWindow::SetTabAndBackground(PanelType panelType) {
  for (const PanelTabConnector& tab : refs_.tabs) {
    const bool shown = tab.PanelType() == panelType;
    if (tab.Panel()) tab.Panel()->SetActive(shown);
    if (TabButton* button = tab.TabButton()) shown ? button->TurnOn() : button->TurnOff();
  }
  if (!refs_.collectionBackground) return;
  switch (panelType) {
    case PanelType::Collection: refs_.collectionBackground->SetActive(true); break;
    case PanelType::Puzzle:
    case PanelType::Storage: refs_.collectionBackground->SetActive(false); break;
  }
}

void GameWindow::ShowClouds(bool isShow) {
  if (refs_.clouds) refs_.clouds->PlayMovingAnimation(isShow);
}

void GameWindow::PicturePartRevealed(const void*, const EventArgs& args) {
  // The event passes its arguments as the base type; arguments of another kind are ignored.
  const auto* revealed = dynamic_cast<const OnPartRevealedEventArgs*>(&args);
  if (!revealed) return;
  AnimationSettings settings;
  const IPicturePartData* data = revealed->Data;
  IPictureState* picture = revealed->PictureState;
  // The data and picture pointers are captured as they are and used only when the queue reaches
  // this animation, so both objects must still exist by then.
  settings.animation = [this, data, picture] { return PicturePartRevealedAnimation(data, picture); };
  settings.syncType = AnimationSettingsSync::REVEALE_PICTURE_PART;
  _animationManager->AddAnimation(std::move(settings));
}

// Carries the part from the board to the collection in strict order: the board fades out, the tab
// switches, the part flies to its place, the collection fades in, and the congratulation follows.
// Each missing panel only drops its own steps.
engine::Task<> GameWindow::PicturePartRevealedAnimation(const IPicturePartData* partData, IPictureState* pictureState) {
  FinishPartPanel* finish = refs_.finishPartPanel;
  PictureCollectionPanel* collection = refs_.pictureCollectionPanel;
  const engine::CancellationToken ct = DestroyToken();
  if (finish && partData) finish->ShowImagePart(partData->PartImage());
  // Rasterised while the board fades out and the part flies, not in the frames that first show them.
  if (finish) WarmSprites(finish->GetNode());
  WarmSprites(refs_.collectionBackground);
  if (refs_.jigsawPuzzlePanel) co_await refs_.jigsawPuzzlePanel->FadeOut(kPanelFadeSeconds);
  // The collection is prepared before the switch makes it visible, so its state for this picture
  // is set by the time it is shown.
  if (collection) collection->PreparePanelForRevealWithAnimation(pictureState);
  SetTabAndBackground(PanelType::Collection);
  if (collection) WarmSprites(collection->GetNode());
  // Looked up after the panel is prepared and active, because this element is the target of the
  // flight below. It is null without a collection panel.
  engine::Node* partElement = collection ? collection->GetPicturePartElementObject(partData) : nullptr;
  if (finish) co_await finish->MovePictureToPositionAndScale(partElement);
  if (collection) co_await collection->FadeIn(kPanelFadeSeconds);
  // The flying copy goes only after the fade-in has finished, when the collection itself shows the
  // part in that place.
  if (finish) finish->HideImagePart();
  // The completion animation is kept for the part that finishes the picture; other parts go
  // straight to the delay.
  if (collection && pictureState && pictureState->IsRevealed()) co_await collection->PictureCompleteAnimation();
  co_await engine::Delay(kCongratulationDelayMillis, ct);
  if (finish) {
    co_await finish->ShowCongratulationPopup();
    finish->Hide();
  }
}

void GameWindow::WarmSprites(engine::Node* node) {
  if (node && node->GetScene()) node->GetScene()->Warmup().Request(*node);
}

bool GameWindow::TakeOverRefusedTab(PanelType panelType) {
  SlotPanel* slot = refs_.storagePanel ? refs_.storagePanel->GetView().slotPanel : nullptr;
  // A tab already waiting counts as well as a running auto spin. If Puzzle is pressed during auto
  // spin, the spins stop; when Collection is pressed next, auto spin is already off, yet
  // pendingTab_ still lets Collection replace Puzzle.
  if (!pendingTab_ && !(slot && slot->IsAutoSpin())) return false;
  if (slot && slot->IsAutoSpin()) slot->StopAutoSpin();
  pendingTab_ = panelType;  // a later press replaces an earlier one
  // One waiting task serves all later presses. A popup may clear pendingTab_ while the task waits,
  // and a new press then reuses that task.
  if (!pendingTabWaiting_) PressPendingTabWhenInputFree(DestroyToken()).Forget();
  return true;
}

engine::Task<> GameWindow::PressPendingTabWhenInputFree(engine::CancellationToken ct) {
  pendingTabWaiting_ = true;
  try {
    co_await engine::WaitUntil([] { return !InputBlocker::Instance().IsBlocked(); }, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // The flag and the pending tab are both cleared before Press, so a press that is refused again
  // can start a fresh wait.
  pendingTabWaiting_ = false;
  const std::optional<PanelType> pending = pendingTab_;
  pendingTab_.reset();
  const PanelTabConnector* tab = pending ? FindTab(*pending) : nullptr;
  // Goes through the button instead of calling the panel action directly, so the switch takes the
  // same path as a player's press.
  if (tab && tab->TabButton()) tab->TabButton()->Press();
}

const PanelTabConnector* GameWindow::FindTab(PanelType panelType) const {
  for (const PanelTabConnector& tab : refs_.tabs) {
    if (tab.PanelType() == panelType) return &tab;
  }
  return nullptr;
}

void GameWindow::Unsubscribe() {
  if (_pictureCollectionManager) _pictureCollectionManager->OnPicturePartRevealed().Remove(partRevealedId_);
  // Clearing the pointer makes a second call harmless, as Loaded and OnDestroy both come through
  // here.
  _pictureCollectionManager = nullptr;
}

void GameWindow::OnDestroy() {
  Unsubscribe();
  ModalScreen::OnOpened().Remove(modalOpenedId_);
  if (refs_.pictureCollectionPanel) refs_.pictureCollectionPanel->OnPartPlayButton().Remove(partPlayButtonId_);
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
