/*
 * Builds the game's node tree under the given root and connects its parts. The window frame comes
 * first because the panels, the finished-part overlay and the mission widget are placed in areas
 * it provides. References for the game window gather while the tutorial and popup layers are
 * built, and are handed over once the clouds exist. The UI controller comes last and receives the
 * loader, the window and the self-exclusion popup.
 */
#include "game/boot/GameScene.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/core/PieceTypes.h"
#include "game/missions/MissionObject.h"
#include "game/pictures/FinishPartPanelView.h"
#include "game/pictures/PictureCollectionPanel.h"
#include "game/privacy/SelfExclusionPopupView.h"
#include "game/pictures/PictureCollectionPanelView.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/puzzle/JigsawPuzzlePanelView.h"
#include "game/storage/StoragePanel.h"
#include "game/storage/StoragePanelView.h"
#include "game/tutorial/TutorialUi.h"
#include "game/tutorial/TutorialUiView.h"
#include "game/ui/CloudsView.h"
#include "game/shell/GameWindow.h"
#include "game/shell/GameWindowView.h"
#include "game/shell/LoaderWindowView.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SaveFailedNoticeView.h"
#include "game/ui/Theme.h"
#include "game/shell/UiController.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

// Side of the badge in layout units. The icon is 10 larger at the same offset, so at 126 it
// reaches 5 past the badge on each side.
constexpr float kMissionBadge = 116.0f;

// The mission widget in the top bar: the piece of the rarity the current mission needs, and a gold
// dot while a chest on the grid can deliver it.
MissionObject* BuildMissionObject(engine::Node& slot) {
  engine::Node* node = view::AddStretched(slot, "MissionObject");
  view::AddBox(*node, "Badge", {kMissionBadge, kMissionBadge}, {0.0f, 14.0f}, theme::kPanelRaised, kMissionBadge / 2.0f);
  engine::Image* icon = view::AddSprite(*node, "Icon", "art/pieces/rarity_1.svg", {kMissionBadge + 10.0f, kMissionBadge + 10.0f},
                                        {0.0f, 14.0f});
  engine::Node* indicator = view::AddBox(*node, "Indicator", {34.0f, 34.0f}, {44.0f, 58.0f}, theme::kGold, 17.0f)->GetNode();
  view::AddText(*node, "Caption", "Mission", theme::kCaptionSize * 0.8f, theme::kLavenderDim, {150.0f, 36.0f},
                {0.0f, -64.0f});
  MissionObject::Sprites sprites;
  // Slots count from 0 but the art files from 1: slot 0 holds rarity_1.svg, which is also what the
  // icon shows until the widget changes it.
  for (int i = 0; i < kPieceRarityCount; ++i) {
    sprites[static_cast<std::size_t>(i)] = "art/pieces/rarity_" + std::to_string(i + 1) + ".svg";
  }
  return node->AddComponent<MissionObject>(sprites, icon, indicator);
}

}  // namespace

GameScene BuildGameScene(engine::Node& root) {
  GameScene scene;
  GameWindowView window = BuildGameWindowView(root);
  scene.gameWindow = window.window;

  // Filled in stages through this function, since the clouds can be built only after the popup
  // layer.
  GameWindow::References refs;
  refs.jigsawPuzzlePanel = BuildJigsawPuzzlePanel(*window.panelArea);
  refs.storagePanel = BuildStoragePanel(*window.panelArea);
  refs.pictureCollectionPanel = BuildPictureCollectionPanel(*window.panelArea);
  refs.finishPartPanel = BuildFinishPartPanel(*window.overlay);
  refs.topBar = window.topBar;
  refs.missionObject = BuildMissionObject(*window.missionSlot);
  // Each entry ties a panel to its tab button by position, so a change in the order of window.tabs
  // must be matched here.
  refs.tabs = {
      PanelTabConnector(PanelType::Puzzle, refs.jigsawPuzzlePanel->GetNode(), window.tabs[0]),
      PanelTabConnector(PanelType::Storage, refs.storagePanel->GetNode(), window.tabs[1]),
      PanelTabConnector(PanelType::Collection, refs.pictureCollectionPanel->GetNode(), window.tabs[2]),
  };
  refs.collectionBackground = window.collectionBackground;

  scene.tutorialUi = BuildTutorialUi(root);
  // Needs the puzzle panel to be built already, as the queue is taken from its references.
  scene.tutorialUi->SetChestQueue(refs.jigsawPuzzlePanel->GetReferences().chestQueue);

  scene.popupManager = BuildPopupLayer(root);
  scene.popupManager->SetTabPlacements(window.tabsObject, window.basicTabPlacement);
  // The clouds sit in the popup layer, yet the game window gets the reference and runs them. The
  // popup manager reaches them through the action set below.
  refs.clouds = BuildClouds(*scene.popupManager->View().cloudLayer);
  GameWindow* gameWindow = window.window;
  // The action holds a plain pointer to the window, so the popup manager must not call it after
  // the window is gone. Both live under the same root.
  scene.popupManager->SetCloudsAction([gameWindow](bool isShow) { gameWindow->ShowClouds(isShow); });
  // Moves refs away, so everything the window needs must be set before this line and refs must not
  // be read after it.
  gameWindow->SetReferences(std::move(refs));

  engine::Node* ui = view::AddStretched(root, "UiController");
  scene.uiController = ui->AddComponent<UiController>();
  scene.loaderWindow = BuildLoaderWindow(*ui);
  SelfExclusionPopup* selfExcluded = BuildSelfExclusionPopup(*ui);
  BuildSaveFailedNotice(*ui);
  scene.uiController->SetReferences({scene.loaderWindow, gameWindow, selfExcluded});
  // The pointers in the result do not own anything: the nodes belong to the tree under root, and
  // the pointers are good only as long as it stands.
  return scene;
}

}  // namespace game
