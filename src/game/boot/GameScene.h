// The game's scene, built under the game's root node in draw order: the game window (its frame,
// the three panels, the mission widget and the finished-part overlay), the popup layer above it
// (holding the clouds and, while a popup wants it, the tab bar), and the UI controller with the
// loading screen above everything until the game starts. The pieces are wired to each other here;
// the boot then drives them through the UI controller.
#pragma once

namespace engine {
class Node;
}

namespace game {

class GameWindow;
class LoaderWindow;
class PopupManager;
class TutorialUi;
class UiController;

struct GameScene {
  GameWindow* gameWindow = nullptr;
  PopupManager* popupManager = nullptr;
  UiController* uiController = nullptr;
  LoaderWindow* loaderWindow = nullptr;
  // The tutorial overlay, above the game window and below the popups (inactive until it runs).
  TutorialUi* tutorialUi = nullptr;
};

GameScene BuildGameScene(engine::Node& root);

}  // namespace game
