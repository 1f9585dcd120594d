/*
 * Builds the loading screen's nodes and gathers what LoaderWindow works with into its References.
 * The title, bar and status line hang directly under the root, while the play button and consent
 * row share one group that can be shown or hidden as a whole. The popup is built after them, and
 * the component is added once the references are complete, because its constructor copies them.
 */
#include "game/shell/LoaderWindowView.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "game/privacy/PrivacyPolicyPopupView.h"
#include "game/shell/LoaderBar.h"
#include "game/shell/LoaderWindow.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kBarSize{720.0f, 36.0f};
constexpr float kBarRadius = 18.0f;
constexpr engine::Vec2 kPlaySize{520.0f, 150.0f};
constexpr float kPlayY = -330.0f;
constexpr float kConsentY = -510.0f;
constexpr engine::Vec2 kConsentSize{860.0f, 120.0f};
constexpr float kCheckSize = 84.0f;
constexpr engine::Color kCheckHoverTint{1.35f, 1.35f, 1.35f, 1.0f};

// The track's transform gives the full size and the fill's transform is the part that LoaderBar
// resizes.
LoaderBar* AddBar(engine::Node& root) {
  engine::Node* track = view::AddNode(root, "LoaderBar", kBarSize);
  auto* trackImage = track->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanelRaised));
  trackImage->cornerRadius = kBarRadius;
  trackImage->raycastTarget = false;
  engine::Node* fill = track->AddChild("Fill");
  // Anchor and pivot both sit on the left edge, so widening the fill extends it to the right only;
  // a centred pivot would make it grow both ways.
  fill->Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  fill->Transform().pivot = {0.0f, 0.5f};
  fill->Transform().SetSize({0.0f, kBarSize.y});
  auto* fillImage = fill->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kGold));
  fillImage->cornerRadius = kBarRadius;
  fillImage->raycastTarget = false;
  return track->AddComponent<LoaderBar>(&fill->Transform(), &track->Transform());
}

}  // namespace

LoaderWindow* BuildLoaderWindow(engine::Node& parent) {
  engine::Node* root = parent.AddChild("LoaderWindow");
  // The screen covers the whole canvas, whatever the size of the node it hangs under.
  const engine::Vec2 canvas = parent.GetScene() ? parent.GetScene()->Canvas() : engine::Scene::kDefaultCanvasSize;
  root->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  root->Transform().SetSize(canvas);
  root->Transform().SetWorldPosition(canvas * 0.5f);
  root->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNight));

  view::AddText(*root, "Title", "STARSPIN", 140.0f, theme::kGold, {960.0f, 224.0f}, {0.0f, 360.0f}, true);
  view::AddText(*root, "Tagline", "Spin the reels, merge the board, reveal the stars", theme::kBodySize,
                theme::kLavender, {1020.0f, 64.0f}, {0.0f, 220.0f});

  LoaderWindow::References refs;
  refs.loaderBar = AddBar(*root);
  refs.status = view::AddText(*root, "Status", "Loading…", 36.0f, theme::kLavender, {960.0f, 140.0f}, {0.0f, -110.0f});
  refs.status->wrap = true;

  engine::Node* playObject = view::AddStretched(*root, "PlayObject");
  refs.playObject = playObject;
  engine::Node* play = view::AddNode(*playObject, "PlayButton", kPlaySize, {0.0f, kPlayY});
  auto* face = play->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kGold));
  // Half the height, 75, as the radius turns the short ends into half circles.
  face->cornerRadius = kPlaySize.y / 2.0f;
  view::AddText(*play, "Label", "PLAY", 64.0f, theme::kInk, kPlaySize, {}, true);
  refs.playButton = play->AddComponent<engine::Button>();

  engine::Node* consent = view::AddNode(*playObject, "PrivacyPolicyButton", kConsentSize, {0.0f, kConsentY});
  // The transparent image makes the whole row pressable, so a press on the label counts like one
  // on the box.
  auto* hit = consent->AddComponent<engine::Image>("", engine::Color::Clear());
  hit->raycastTarget = true;
  // Puts the box 20 in from the row's left edge: -430 + 42 + 20 = -368.
  const float boxX = -kConsentSize.x / 2.0f + kCheckSize / 2.0f + 20.0f;
  engine::Image* box = view::AddBox(*consent, "CheckBox", {kCheckSize, kCheckSize}, {boxX, 0.0f},
                                    theme::kPanelEdge, 18.0f);
  // Inset by 12 in total, the 72 wide well leaves a border 6 wide of the box showing around it.
  view::AddBox(*box->GetNode(), "Well", {kCheckSize - 12.0f, kCheckSize - 12.0f}, {}, theme::kPanelRaised, 14.0f);
  refs.privacyCheckImage =
      view::AddSprite(*box->GetNode(), "PrivacyCheckImage", "art/ui/loader_tick.svg", {kCheckSize, kCheckSize})
          ->GetNode();
  // The 60 is three gaps of 20: before the box, between box and label, and after the label. The
  // label is 860 - 84 - 60 = 716 wide and centred at 52, so it runs from -306 to 410 in a row that
  // ends at 430.
  const float labelWidth = kConsentSize.x - kCheckSize - 60.0f;
  engine::Text* label = view::AddText(*consent, "Label", "I accept the Privacy Policy and the Terms of Service",
                                      theme::kCaptionSize, theme::kLavender, {labelWidth, kConsentSize.y},
                                      {boxX + kCheckSize / 2.0f + 20.0f + labelWidth / 2.0f, 0.0f});
  label->horizontalAlign = engine::HorizontalAlign::Left;
  label->wrap = true;
  refs.privacyPolicyButton = consent->AddComponent<engine::Button>();
  refs.privacyPolicyButton->pressedFeedback = false;
  // Hover tints only the box, although the button covers the whole row.
  refs.privacyPolicyButton->SetTargetGraphic(box);
  refs.privacyPolicyButton->colors.hovered = kCheckHoverTint;
  // The group starts hidden, so the play button cannot be pressed before LoaderWindow::Loaded
  // shows it.
  playObject->SetActive(false);

  // Hangs under the root, not the play group, so hiding that group does not hide the popup; as a
  // later sibling it lies above the screen's other content.
  refs.privacyPolicyPopup = BuildPrivacyPolicyPopup(*root);
  return root->AddComponent<LoaderWindow>(refs);
}

}  // namespace game
