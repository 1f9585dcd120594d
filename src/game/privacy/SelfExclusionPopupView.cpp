/*
 * Builds the block panel from the shared popup frame and plays its entrance. The frame is asked
 * for no close button and for its own backdrop, which is then made nearly opaque; the id well, the
 * end date line and the copy button are added to the panel. The root is left inactive and gets the
 * SelfExclusionPopup component, whose Show activates it and calls the entrance here.
 */
#include "game/privacy/SelfExclusionPopupView.h"

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "game/privacy/SelfExclusionPopup.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

constexpr engine::Vec2 kPanelSize{900.0f, 1160.0f};
constexpr float kBodyHeight = 330.0f;
constexpr float kBodyY = 0.0f;
constexpr float kDeviceIdY = -250.0f;
// Lies between the body at 0 and the id well at -250, so moving one of the three means checking
// the other two.
constexpr float kEndDateY = -120.0f;
constexpr engine::Vec2 kEndDateSize{860.0f, 84.0f};  // one line, or two for the longest dates
constexpr engine::Vec2 kWellSize{800.0f, 130.0f};
constexpr float kBackdropAlpha = 0.94f;

}  // namespace

SelfExclusionPopup* BuildSelfExclusionPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "SelfExclusionPopup";
  look.panelSize = kPanelSize;
  look.title = "Play is paused";
  look.body = "This device is on the self-exclusion list, so the game stays closed until the period "
              "ends. If you need help, contact support and give them the device ID below.";
  look.iconSprite = "art/ui/popup_shield.svg";
  // The block must not be dismissed, so the frame gets no close button.
  look.closeButton = false;
  look.ownBackdrop = true;
  PopupFrame frame = BuildPopupFrame(parent, look);
  frame.body->GetNode()->Transform().SetSize({kPanelSize.x - 140.0f, kBodyHeight});
  frame.body->GetNode()->Transform().anchoredPosition = {0.0f, kBodyY};
  // A listed player sees only the block: the backdrop all but hides the screen below.
  frame.backdrop->GetComponent<engine::Image>()->color = engine::Color::FromHex(theme::kNightDeep, kBackdropAlpha);

  // The id sits in a dark well, on its own line under its label.
  engine::Node* well = frame.panel->AddChild("DeviceIdWell");
  well->Transform().SetSize(kWellSize);
  well->Transform().anchoredPosition = {0.0f, kDeviceIdY};
  auto* wellImage = well->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNightDeep));
  wellImage->cornerRadius = theme::kButtonRadius;
  // The well is decoration and takes no taps itself.
  wellImage->raycastTarget = false;
  engine::Node* idNode = well->AddChild("DeviceIdText");
  // Leaves a margin inside the well: 800 x 130 less 40 x 20 gives 760 x 110 for the text.
  idNode->Transform().SetSize(kWellSize - engine::Vec2{40.0f, 20.0f});
  auto* deviceIdText = idNode->AddComponent<engine::Text>("Device ID: ", theme::kCaptionSize);
  deviceIdText->color = engine::Color::FromHex(theme::kWhite);
  deviceIdText->wrap = true;

  engine::Node* endNode = frame.panel->AddChild("EndDateText");
  endNode->Transform().SetSize(kEndDateSize);
  endNode->Transform().anchoredPosition = {0.0f, kEndDateY};
  auto* endDateText = endNode->AddComponent<engine::Text>("", theme::kCaptionSize);
  endDateText->color = engine::Color::FromHex(theme::kGold);
  endDateText->bold = true;
  endDateText->wrap = true;
  // Off until SetEndDay brings a day; a block whose end is not known shows no empty line.
  endNode->SetActive(false);

  engine::Button* copy = AddPrimaryButton(*frame.panel, "CopyDeviceIdButton", "Copy device ID", {0.0f, PopupButtonRowY(frame)});
  // The caption is found by the child name "Label" and used without a null check, so the name must
  // match the one AddPrimaryButton gives its text.
  auto* caption = copy->GetNode()->Find("Label")->GetComponent<engine::Text>();

  frame.root->SetActive(false);
  // The backdrop is passed as the popup's `blend`, which Show activates together with the root.
  return frame.root->AddComponent<SelfExclusionPopup>(deviceIdText, frame.backdrop, copy, caption, endDateText);
}

void PlaySelfExclusionAppear(engine::Node& popup) {
  // Found by name, because the frame from the build is not kept. Without a "Panel" child the popup
  // simply appears with no entrance.
  engine::Node* panel = popup.Find("Panel");
  if (!panel) return;
  // Only the panel and its group are filled in, so just the panel is animated and the backdrop is
  // there at once. If PlayPopupAppear comes to use other fields of the frame, they must be set
  // here too.
  PopupFrame frame;
  frame.panel = panel;
  frame.panelGroup = panel->GetComponent<engine::CanvasGroup>();
  PlayPopupAppear(frame);
}

}  // namespace game
