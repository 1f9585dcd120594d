// Builds the top bar: the coin pill (coin icon and counter), the refill countdown under it with its
// show and hide sequences, the mission slot and the settings gear; and the flying-coin template.
#pragma once

#include "game/shell/TopBar.h"

namespace engine {
class Node;
}

namespace game {

struct TopBarView {
  TopBar* topBar = nullptr;
  // Where the game window puts the mission widget.
  engine::Node* missionSlot = nullptr;
};

// Makes the "TopBar" node along the top of `parent`, with its behaviour. `coinParent` is where flying coins are made
// (above everything they cross); `settingsView` the screen the gear opens.
TopBarView BuildTopBarView(engine::Node& parent, engine::Node& coinParent, SettingsView* settingsView);

}  // namespace game
