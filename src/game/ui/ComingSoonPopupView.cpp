/*
 * Fills a standard popup frame with the texts, an OK button and a tab hint, then attaches the
 * behaviour and plays the appear animation. It does not call Init, so the caller must do that to
 * choose between button and hint.
 */
#include "game/ui/ComingSoonPopupView.h"

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

constexpr float kHintWidth = 700.0f;

}  // namespace

ComingSoonPopup* BuildComingSoonPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "ComingSoonPopup";
  look.title = "More pictures soon";
  look.body = "You have revealed every picture part. New zodiac pictures are on their way: check back soon!";
  look.iconSprite = "art/ui/popup_clock.svg";
  // Only OK (when shown) or a tab press leaves this popup.
  look.closeButton = false;
  const PopupFrame frame = BuildPopupFrame(parent, look);
  // A stretched holder around the button lets the behaviour show or hide it by switching one node.
  engine::Node* okObject = frame.panel->AddChild("OkButtonObject");
  okObject->Transform().Stretch();
  engine::Button* ok = AddPrimaryButton(*okObject, "OkButton", "OK", {0.0f, PopupButtonRowY(frame)});
  // Without OK, the tab bar below is the way on.
  engine::Node* hint = frame.panel->AddChild("TabHint");
  hint->Transform().SetSize({kHintWidth, theme::kCaptionSize * 2.0f});
  // The hint takes the same row as the button, since Init leaves only one of them visible.
  hint->Transform().anchoredPosition = {0.0f, PopupButtonRowY(frame)};
  auto* hintText = hint->AddComponent<engine::Text>("Pick a tab below to carry on", theme::kCaptionSize);
  hintText->color = engine::Color::FromHex(theme::kLavenderDim);
  auto* popup = frame.root->AddComponent<ComingSoonPopup>(okObject, ok, hint);
  PlayPopupAppear(frame);
  return popup;
}

}  // namespace game
