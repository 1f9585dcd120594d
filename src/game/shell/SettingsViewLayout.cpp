/*
 * Assembles the node tree of the settings screen and hands the finished references to a
 * SettingsView component on its root. The helpers each build one repeated piece: a look of a
 * switch, a whole switch row, a link button. BuildSettingsView places them by offsets from the
 * panel's centre, with y growing upwards, and collects the buttons in one References value. That
 * value has to be complete before the component is added, since the component receives it at
 * construction.
 */
#include "game/shell/SettingsViewLayout.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/shell/SettingsView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kPanelSize{880.0f, 1160.0f};
constexpr float kRowWidth = 760.0f;
constexpr float kRowHeight = 150.0f;
// Rows are placed by their centres: 270, 90 and -90 for rows 0, 1 and 2. With a height of 150 and
// a step of 180, a gap of 30 stays between them.
constexpr float kFirstRowY = 270.0f;
constexpr float kRowStep = 180.0f;
constexpr engine::Vec2 kSwitchSize{180.0f, 90.0f};
constexpr float kKnob = 70.0f;

// One look of a switch: the track and its knob on the left (off) or the right (on).
engine::Node* AddSwitchLook(engine::Node& parent, const char* name, bool on) {
  engine::Image* track = view::AddBox(parent, name, kSwitchSize, {}, on ? theme::kSuccess : theme::kNightDeep,
                                      kSwitchSize.y / 2.0f);
  // Half the track's width less half its height: (180 - 90) / 2 = 45, so the knob sits at +45 or
  // -45. With a diameter of 70 it keeps 10 from the track's end and from its top and bottom. The
  // caption takes -knobX, the half the knob leaves free.
  const float knobX = (kSwitchSize.x - kSwitchSize.y) / 2.0f * (on ? 1.0f : -1.0f);
  view::AddBox(*track->GetNode(), "Knob", {kKnob, kKnob}, {knobX, 0.0f}, on ? theme::kWhite : theme::kLavenderDim,
               kKnob / 2.0f);
  view::AddText(*track->GetNode(), "State", on ? "ON" : "OFF", theme::kCaptionSize * 0.8f,
                on ? theme::kInk : theme::kLavenderDim, {90.0f, 60.0f}, {-knobX, 0.0f}, true);
  return track->GetNode();
}

// Builds both looks on top of each other at the same spot; ShowLook in SettingsView later leaves
// one of them active. The button sits on their shared parent, so it stays tappable whichever look
// is hidden.
SettingsView::Toggle AddToggleRow(engine::Node& panel, const char* buttonName, const char* onName,
                                  const char* offName, const char* icon, const char* label, int row) {
  engine::Image* body = view::AddBox(panel, "SettingRow", {kRowWidth, kRowHeight},
                                     {0.0f, kFirstRowY - kRowStep * static_cast<float>(row)}, theme::kPanelRaised,
                                     theme::kButtonRadius);
  engine::Node* rowNode = body->GetNode();
  view::AddSprite(*rowNode, "Icon", icon, {84.0f, 84.0f}, {-kRowWidth / 2.0f + 80.0f, 0.0f});
  // The caption box is centred at -380 + 150 + 190 = -40, where 190 is half its width. It runs
  // from -230 to 150, and the switch, centred at 250 and 180 wide, begins at 160. A wider caption
  // would run under the switch.
  engine::Text* caption = view::AddText(*rowNode, "Label", label, theme::kBodySize, theme::kLavender,
                                        {380.0f, 70.0f}, {-kRowWidth / 2.0f + 150.0f + 190.0f, 0.0f}, true);
  caption->horizontalAlign = engine::HorizontalAlign::Left;
  engine::Node* switchNode = view::AddNode(*rowNode, buttonName, kSwitchSize, {kRowWidth / 2.0f - 130.0f, 0.0f});
  // An invisible image that takes the taps for the switch over its full size.
  auto* hit = switchNode->AddComponent<engine::Image>("", engine::Color::Clear());
  hit->raycastTarget = true;
  SettingsView::Toggle toggle;
  toggle.on = AddSwitchLook(*switchNode, onName, true);
  toggle.off = AddSwitchLook(*switchNode, offName, false);
  toggle.button = switchNode->AddComponent<engine::Button>();
  return toggle;
}

engine::Button* AddLinkButton(engine::Node& panel, const char* name, const char* label, float y) {
  engine::Node* node = view::AddNode(panel, name, {kRowWidth, 100.0f}, {0.0f, y});
  auto* face = node->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanelEdge));
  face->cornerRadius = 50.0f;
  view::AddText(*node, "Label", label, theme::kBodySize, theme::kWhite, {kRowWidth, 100.0f});
  return node->AddComponent<engine::Button>();
}

}  // namespace

SettingsView* BuildSettingsView(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "SettingsView");
  SettingsView::References refs;

  engine::Node* background = view::AddStretched(*root, "BackgroundButton");
  background->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kBackdrop, theme::kBackdropAlpha));
  refs.backgroundButton = background->AddComponent<engine::Button>();
  // This button fills the whole screen, so the usual press effects are turned off; otherwise the
  // entire backdrop would react to a tap.
  refs.backgroundButton->pressedFeedback = false;
  refs.backgroundButton->tintFeedback = false;

  engine::Node* panel = view::AddNode(*root, "Panel", kPanelSize, {0.0f, 40.0f});
  auto* body = panel->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kPanel));
  body->cornerRadius = theme::kPanelRadius;
  // Inset by 8 on each side, with a slightly smaller corner radius so that its curve follows the
  // panel's.
  view::AddBox(*panel, "Edge", kPanelSize - engine::Vec2{16.0f, 16.0f}, {}, theme::kPanelEdge,
               theme::kPanelRadius - 6.0f, 0.25f);
  view::AddText(*panel, "Title", "Settings", theme::kTitleSize, theme::kGold, {600.0f, 110.0f},
                {0.0f, kPanelSize.y / 2.0f - 110.0f}, true);

  engine::Node* close = view::AddNode(*panel, "CloseButton", {110.0f, 110.0f},
                                      {kPanelSize.x / 2.0f - 90.0f, kPanelSize.y / 2.0f - 90.0f});
  close->AddComponent<engine::Image>("art/ui/settings_close.svg");
  refs.closeButton = close->AddComponent<engine::Button>();

  refs.sound = AddToggleRow(*panel, "SoundButton", "SoundOn", "SoundOff", "art/ui/settings_sound.svg", "Sound effects", 0);
  refs.music = AddToggleRow(*panel, "MusicButton", "MusicOn", "MusicOff", "art/ui/settings_music.svg", "Music", 1);
  refs.notification = AddToggleRow(*panel, "NotificationButton", "NotificationOn", "NotificationOff",
                                   "art/ui/settings_bell.svg", "Reminders", 2);

  // The third row ends at -90 - 75 = -165 and this link, 100 high, begins at -240. The next one is
  // 120 lower, which leaves 20 between the two.
  refs.privacyPolicyButton = AddLinkButton(*panel, "OpenPrivacyPolicyButton", "Privacy Policy", -290.0f);
  refs.termsButton = AddLinkButton(*panel, "OpenTermsAndConditionsButton", "Terms of Service", -410.0f);

  auto* settings = root->AddComponent<SettingsView>(refs);
  // Hidden last, once the tree is complete; SettingsView::Open turns it on.
  root->SetActive(false);
  return settings;
}

}  // namespace game
