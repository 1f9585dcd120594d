/*
 * Fills in the look of the shared popup frame, adds an OK button and starts the appear animation.
 */
#include "game/ui/NoAdsPopupView.h"

#include "engine/scene/Node.h"
#include "game/ui/NoAdsPopup.h"
#include "game/ui/PopupFrameView.h"

namespace game {

NoAdsPopup* BuildNoAdsPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "NoAdsPopup";
  look.title = "No videos right now";
  look.body = "There is no video to watch at the moment. Come back a little later; your coins keep refilling.";
  look.iconSprite = "art/ui/popup_ad.svg";
  const PopupFrame frame = BuildPopupFrame(parent, look);
  engine::Button* ok = AddPrimaryButton(*frame.panel, "OkButton", "OK", {0.0f, PopupButtonRowY(frame)});
  // The frame's close button and OK go into one list, so both close the popup once Init() has run.
  auto* popup = frame.root->AddComponent<NoAdsPopup>(std::vector<engine::Button*>{frame.closeButton, ok});
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
