// What the player bot sees: one look at the visible scene, as a person reads the screen. Every
// point is where a tap on that thing lands (canvas coordinates, y up, as the input router takes
// them); a thing that is not on screen has no point. The grid cells carry the item each shows,
// read from the cell's own view, so the bot knows an item's kind and level by looking at it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/ManagerInterfaces.h"
#include "game/core/StorageEnums.h"
#include "game/tutorial/HelpingHand.h"

namespace engine {
class Scene;
}

namespace game::autoplay {

enum class Tab { None, Puzzle, Storage, Collection };

struct CellOnScreen {
  int index = -1;
  engine::Vec2 point;
  StorageGridCellLockLevel lock = StorageGridCellLockLevel::locked;
  StorageItemStatePtr item;  // what the cell shows; null when empty
  bool highlighted = false;  // the mission frame: a chest that can bring a missing piece
};

struct Screen {
  // Over everything: an advert, the self-exclusion block.
  bool advertShowing = false;
  std::optional<engine::Vec2> advertClose;
  bool selfExcluded = false;
  // The loading screen.
  std::optional<engine::Vec2> accept;
  std::optional<engine::Vec2> play;
  // The tutorial's pointing hand and its text bubbles.
  HelpingHand::GestureKind hand = HelpingHand::GestureKind::None;
  engine::Vec2 handPoint, handFrom, handTo;
  std::optional<engine::Vec2> continueButton;
  bool tutorialStepShown = false;
  bool tutorialCompleted = false;  // as the tutorial itself says
  // The open popup (its node name) and its buttons.
  std::string popup;
  std::optional<engine::Vec2> watchAdvert;
  std::optional<engine::Vec2> popupClose;
  // The game window.
  bool inputBlocked = false;
  Tab tab = Tab::None;
  std::optional<engine::Vec2> tabButtons[3];
  bool finishingPart = false;  // a finished part's celebration is playing
  // The storage tab.
  std::vector<CellOnScreen> cells;
  int itemsAway = 0;  // items not resting on their cell (landing, flying, held)
  std::optional<engine::Vec2> spin;
  std::optional<engine::Vec2> stopAutoSpin;
  int coins = -1;
  int spinCost = -1;
  bool refillComing = false;
  // The puzzle tab's chest queue: the open button, and whether the centred chest wears the mission
  // frame (it can bring a missing piece).
  std::optional<engine::Vec2> openChest;
  bool openChestHighlighted = false;

  bool InGame() const { return tab != Tab::None; }
};

Screen ReadScreen(const engine::Scene& scene);

}  // namespace game::autoplay
