/*
 * Assembles the no-chests popup from the shared frame, adds one primary button, attaches the
 * component to the root node and starts the entry animation. The caller must still run Init, which
 * gives the buttons their listeners.
 */
#include "game/ui/NoChestsPopupView.h"

#include "engine/scene/Node.h"
#include "game/ui/NoChestsPopup.h"
#include "game/ui/PopupFrameView.h"

namespace game {

NoChestsPopup* BuildNoChestsPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "NoChestsPopup";
  look.title = "No chests to open";
  look.body = "Spin the reels to win chests, and merge equal chests on the board for better pieces.";
  look.iconSprite = "art/ui/popup_grid_full.svg";
  const PopupFrame frame = BuildPopupFrame(parent, look);
  engine::Button* toStorage =
      AddPrimaryButton(*frame.panel, "GoToStorageButtons", "To the board", {0.0f, PopupButtonRowY(frame)});
  // Only the frame's X goes in the close list; the storage button closes the popup itself through
  // GoToStorage.
  auto* popup = frame.root->AddComponent<NoChestsPopup>(std::vector<engine::Button*>{frame.closeButton}, toStorage);
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
