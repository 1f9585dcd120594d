// Builds the game window's frame: the full-screen background and the collection background, the
// panel area, the strip kept free for the banner, the top bar, the tab bar with its three tabs
// (Puzzle, Storage, Collection from left to right), an overlay layer, the flying-coin layer and the
// settings screen. The panels themselves are built into `panelArea` by their own builders.
#pragma once

#include <array>

#include "game/shell/TopBarView.h"

namespace engine {
class Node;
}

namespace game {

class GameWindow;
class SettingsView;
class TabButton;
class TopBar;

struct GameWindowView {
  GameWindow* window = nullptr;
  engine::Node* collectionBackground = nullptr;
  // The panels' parent: between the top bar and the tab bar.
  engine::Node* panelArea = nullptr;
  // The tab bar (handed to the popup layer) and its normal parent.
  engine::Node* tabsObject = nullptr;
  engine::Node* basicTabPlacement = nullptr;
  // Indexed by PanelType: Puzzle, Storage, Collection.
  std::array<TabButton*, 3> tabs{};
  TopBar* topBar = nullptr;
  engine::Node* missionSlot = nullptr;
  // Above the panels and bars (the finished-part overlay).
  engine::Node* overlay = nullptr;
  SettingsView* settingsView = nullptr;
};

// Makes the "GameWindow" node over the whole of `parent` and its frame.
GameWindowView BuildGameWindowView(engine::Node& parent);

}  // namespace game
