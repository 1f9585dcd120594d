/*
 * Assembles the grid-full popup from the shared frame, adds a confirm button, attaches the
 * component to the root node and starts the entry animation. The buttons stay unwired until the
 * caller runs Init.
 */
#include "game/ui/NoGridSpacePopupView.h"

#include "engine/scene/Node.h"
#include "game/ui/NoGridSpacePopup.h"
#include "game/ui/PopupFrameView.h"

namespace game {

NoGridSpacePopup* BuildNoGridSpacePopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "NoGridSpacePopup";
  look.title = "The board is full";
  look.body = "Merge equal items, open a chest or cash in coins to free a cell, then spin again.";
  look.iconSprite = "art/ui/popup_grid_full.svg";
  const PopupFrame frame = BuildPopupFrame(parent, look);
  engine::Button* ok = AddPrimaryButton(*frame.panel, "OkButton", "Got it", {0.0f, PopupButtonRowY(frame)});
  // Both the X and the confirm button go in the close list, so they behave alike.
  auto* popup = frame.root->AddComponent<NoGridSpacePopup>(std::vector<engine::Button*>{frame.closeButton, ok});
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
