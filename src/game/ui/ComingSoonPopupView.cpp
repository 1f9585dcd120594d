#include "game/ui/ComingSoonPopupView.h"

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/PopupFrameView.h"

namespace game {

ComingSoonPopup* BuildComingSoonPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "ComingSoonPopup";
  look.panelSize = {880.0f, 940.0f};
  look.title = "More pictures soon";
  look.body = "You have revealed every picture part. New zodiac pictures are on their way: check back soon!";
  look.iconSprite = "art/ui/popup_clock.svg";
  // Only OK (when shown) or a tab press leaves this popup.
  look.closeButton = false;
  const PopupFrame frame = BuildPopupFrame(parent, look);
  engine::Node* okObject = frame.panel->AddChild("OkButtonObject");
  okObject->Transform().Stretch();
  engine::Button* ok = AddPrimaryButton(*okObject, "OkButton", "OK", {0.0f, PopupButtonRowY(frame)});
  auto* popup = frame.root->AddComponent<ComingSoonPopup>(okObject, ok);
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
