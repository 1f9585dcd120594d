/*
 * Builds the slot panel's node tree in code and hands its parts to the components that run it.
 * BuildSlotPanel is the entry: it makes the frame, three reels through BuildTray, the emitters,
 * the buttons and the cost labels, collects pointers to them in a SlotPanel::View and moves that
 * into the new panel. Tray, TrayContainer, SpinButton and SlotPanel are added last on their nodes,
 * since they take pointers to the finished children. SlotPanel's Init and Load still have to be
 * called to set the listeners and the cost texts.
 */
#include "game/slots/SlotPanelView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "game/slots/HoldButton.h"
#include "game/slots/SlotInfoPopup.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SpinButton.h"
#include "game/slots/Tray.h"
#include "game/slots/TrayContainer.h"
#include "game/slots/TrayElement.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

// Layout on the 1080 x 1920 canvas.
constexpr Vec2 kPanelSize{1000.0f, 440.0f};
// The frame spans y from -62 to 214 and the button row, centred on -150, reaches up to -88, so the
// two do not touch and both stay within the panel's half height of 220.
constexpr Vec2 kFrameSize{960.0f, 276.0f};
constexpr Vec2 kFramePosition{0.0f, 76.0f};
constexpr Vec2 kReelWindow{264.0f, 230.0f};
// With windows 264 wide this leaves 36 between reels, and the outer edges at 432 stay inside the
// frame's 480.
constexpr float kReelSpacing{300.0f};
// A neighbour's near edge lies at 215 - 88 = 127 from the centre, past the 109 that half the
// symbol mask covers, so a resting reel shows one symbol. A change of step, symbol size or window
// has to keep that margin.
constexpr float kSlotStep = 215.0f;
constexpr Vec2 kSymbolSize{176.0f, 176.0f};
constexpr int kSlotsPerReel = 5;
constexpr Vec2 kSpinButtonSize{400.0f, 124.0f};
constexpr Vec2 kSpinButtonPosition{0.0f, -150.0f};
constexpr Vec2 kInfoButtonSize{104.0f, 104.0f};
constexpr Vec2 kInfoButtonPosition{-370.0f, -150.0f};
constexpr Vec2 kCostPosition{345.0f, -150.0f};
// Timings.
constexpr int kDelayBetweenReelsMs = 250;
constexpr double kSpendCoinSeconds = 0.6;

const char* kReelWindowSprite = "art/slots/reel_window.svg";
const char* kReelGlassSprite = "art/slots/reel_glass.svg";
const char* kFrameSprite = "art/slots/slot_frame.svg";
const char* kSpinSprite = "art/slots/spin_button.svg";
const char* kStopSprite = "art/slots/stop_button.svg";
const char* kInfoSprite = "art/slots/info_button.svg";
const char* kCoinSprite = "art/ui/topbar_coin.svg";
const char* kShineSprite = "art/slots/shine.svg";
const char* kSparkleSprite = "art/storage/sparkle.svg";

// Reel symbols fade out as they leave the window, so that the reel reads as a drum.
class ReelWindowFade final : public engine::Component {
 public:
  ReelWindowFade(std::vector<engine::CanvasGroup*> groups, float step) : groups_(std::move(groups)), step_(step) {}
  void LateUpdate(const engine::FrameInfo&) override {
    const float centre = GetNode()->Transform().WorldPosition().y;
    for (engine::CanvasGroup* group : groups_) {
      // Distance from the reel's centre in steps, so alpha is 1 at the centre, 0.775 half a step
      // away and 0.1 at a full step; at two steps the formula is negative and the clamp holds it
      // at 0.
      const float offset = std::fabs(group->GetNode()->Transform().WorldPosition().y - centre) / step_;
      group->alpha = std::clamp(1.0f - offset * offset * 0.9f, 0.0f, 1.0f);
    }
  }

 private:
  std::vector<engine::CanvasGroup*> groups_;
  float step_;
};

// A curve that ends where it began: the slots nudge by `amount` of a step and settle back.
engine::EaseFunction Jolt(float amount) {
  // Jolt(0.14) gives 0 at the start, 0.14 halfway and practically 0 at the end; a negative amount
  // pushes the other way.
  return [amount](float t) { return amount * std::sin(3.14159265f * t); };
}

TrayElement* BuildTrayElement(engine::Node& reel, int index) {
  // Indices 0 to 4 give y of 430, 215, 0, -215 and -430, so index 2 starts in the window. The 2
  // has to change with kSlotsPerReel.
  engine::Node* node = view::AddNode(reel, "TrayElement", kSymbolSize, {0.0f, kSlotStep * (2 - index)});
  // BuildTray fetches this group from the node for the fade, which uses it without a null test.
  node->AddComponent<engine::CanvasGroup>();
  TrayElement::View view;
  view.itemObject = view::AddStretched(*node, "ItemObject");
  view.itemImage = view::AddSprite(*view.itemObject, "ItemImage", "", kSymbolSize);
  view.signObject = view::AddStretched(*node, "SignObject");
  view.signImage = view::AddSprite(*view.signObject, "SignImage", "", kSymbolSize * 0.86f);
  view.itemObject->SetActive(false);
  view.signObject->SetActive(false);
  return node->AddComponent<TrayElement>(view);
}

Tray* BuildTray(engine::Node& parent, Vec2 position) {
  engine::Node* reel = view::AddNode(parent, "ReelTray", kReelWindow, position);
  view::AddSprite(*reel, "Window", kReelWindowSprite, kReelWindow);
  engine::ParticleEmitter* shine = view::AddEmitter(*reel, "ShineBack", kShineSprite, theme::kGold);
  shine->rate = 30.0f;
  shine->lifetime = {0.5f, 0.9f};
  shine->speed = {10.0f, 40.0f};
  shine->startSize = 90.0f;
  shine->endSize = 160.0f;
  shine->spawnRadius = 80.0f;
  // 12 units smaller each way than the window, and the only part under the mask: shine, glass and
  // reward particles are its siblings and are not clipped by it.
  engine::Node* symbols = view::AddNode(*reel, "Symbols", kReelWindow - Vec2{12.0f, 12.0f});
  symbols->AddComponent<engine::RectMask>();
  std::vector<TrayElement*> elements;
  std::vector<engine::CanvasGroup*> fades;
  for (int i = 0; i < kSlotsPerReel; ++i) {
    elements.push_back(BuildTrayElement(*symbols, i));
    fades.push_back(elements.back()->GetNode()->GetComponent<engine::CanvasGroup>());
  }
  view::AddSprite(*reel, "Glass", kReelGlassSprite, kReelWindow);
  engine::ParticleEmitter* reward = view::AddEmitter(*reel, "RewardParticles", kSparkleSprite, theme::kGold);
  reward->lifetime = {0.4f, 0.8f};
  reward->speed = {120.0f, 320.0f};
  reward->startSize = 30.0f;
  reward->endSize = 6.0f;
  reel->AddComponent<ReelWindowFade>(fades, kSlotStep);
  Tray::Settings settings;
  // The first and last curves end at 0 and add no lasting shift; the middle one is linear, which
  // keeps an even speed.
  settings.startSpinEase = Jolt(-0.18f);
  settings.spinEase = [](float t) { return t; };
  settings.endSpinEase = Jolt(0.14f);
  return reel->AddComponent<Tray>(elements, reward, shine, settings);
}

SpinButton* BuildSpinButton(engine::Node& parent) {
  engine::Node* node = view::AddNode(parent, "SpinButton", kSpinButtonSize, kSpinButtonPosition);
  engine::Node* holdNode = view::AddStretched(*node, "HoldButton");
  auto* holdImage = holdNode->AddComponent<engine::Image>(kSpinSprite);
  auto* holdButton = holdNode->AddComponent<engine::Button>();
  auto* hold = holdNode->AddComponent<HoldButton>(holdButton, holdImage);
  engine::Text* label = view::AddText(*holdNode, "ButtonText", "SPIN", theme::kTitleSize, theme::kInk,
                                      {360.0f, 100.0f}, {0.0f, 4.0f}, true);
  // Covers the same area as the hold node, so only one of the two may be active at a time; this
  // one is switched off below.
  engine::Node* stopNode = view::AddStretched(*node, "StopButton");
  stopNode->AddComponent<engine::Image>(kStopSprite);
  auto* stop = stopNode->AddComponent<engine::Button>();
  view::AddText(*stopNode, "ButtonText", "STOP", theme::kTitleSize, theme::kWhite, {360.0f, 100.0f}, {0.0f, 4.0f},
                true);
  stopNode->SetActive(false);
  auto shake = [node] { return view::PlayRefusedShake(node); };
  return node->AddComponent<SpinButton>(stop, hold, label, shake);
}

// The "-10" that rises off the cost label when a spin is paid.
void PlaySpendCoin(engine::Text* label) {
  engine::Node* node = label->GetNode();
  node->SetActive(true);
  // The last run left the label raised and transparent, so position and alpha are reset before
  // each rise.
  node->Transform().anchoredPosition = kCostPosition + Vec2{0.0f, 40.0f};
  label->SetAlpha(1.0f);
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::MoveAnchored(node, kCostPosition + Vec2{0.0f, 130.0f}, kSpendCoinSeconds));
  // Joined, so it runs along with the move. InQuad begins slowly: at half time the label still has
  // an alpha of 0.75.
  sequence->Join(engine::tween::Fade(label, 0.0f, kSpendCoinSeconds)->SetEase(engine::Ease::InQuad));
  sequence->SetTarget(node);
}

}  // namespace

SlotPanel* BuildSlotPanel(engine::Node& parent, Vec2 position) {
  engine::Node* root = view::AddNode(parent, "SlotPanel", kPanelSize, position);
  view::AddSprite(*root, "Frame", kFrameSprite, kFrameSize, kFramePosition);

  SlotPanel::View view;
  engine::Node* trays = view::AddNode(*root, "TrayContainer", {kFrameSize.x, kReelWindow.y}, kFramePosition);
  std::vector<Tray*> reels;
  // i - 1 gives x of -300, 0 and 300, so reel 0 is on the left.
  for (int i = 0; i < 3; ++i) reels.push_back(BuildTray(*trays, {kReelSpacing * static_cast<float>(i - 1), 0.0f}));
  view.tray = trays->AddComponent<TrayContainer>(reels, kDelayBetweenReelsMs);

  // No rate is set here because SlotPanel fires these as one burst; the shine emitter below has a
  // rate and is started and stopped.
  view.jackpotParticles = view::AddEmitter(*root, "JackpotParticles", kCoinSprite, theme::kWhite, kFramePosition);
  view.jackpotParticles->lifetime = {0.8f, 1.4f};
  view.jackpotParticles->speed = {300.0f, 700.0f};
  view.jackpotParticles->angle = {30.0f, 150.0f};
  view.jackpotParticles->gravity = {0.0f, -900.0f};
  view.jackpotParticles->startSize = 70.0f;
  view.jackpotParticles->endSize = 50.0f;
  view.jackpotShineParticles = view::AddEmitter(*root, "JackpotShineParticles", kSparkleSprite, theme::kGold, kFramePosition);
  view.jackpotShineParticles->rate = 60.0f;
  view.jackpotShineParticles->lifetime = {0.5f, 1.0f};
  view.jackpotShineParticles->speed = {60.0f, 200.0f};
  view.jackpotShineParticles->spawnRadius = 420.0f;
  view.jackpotShineParticles->startSize = 36.0f;
  view.jackpotShineParticles->endSize = 4.0f;

  view.spinButton = BuildSpinButton(*root);

  engine::Node* info = view::AddNode(*root, "IButton", kInfoButtonSize, kInfoButtonPosition);
  info->AddComponent<engine::Image>(kInfoSprite);
  view.iButton = info->AddComponent<engine::Button>();

  engine::Node* cost = view::AddNode(*root, "SpinCostBox", {200.0f, 90.0f}, kCostPosition);
  view::AddSprite(*cost, "Coin", kCoinSprite, {70.0f, 70.0f}, {-55.0f, 0.0f});
  view.spinCost = view::AddText(*cost, "SpinCost", "0", theme::kCounterSize, theme::kGold, {120.0f, 80.0f},
                                {35.0f, 0.0f}, true);
  view.spinCostText = view::AddText(*root, "SpinCostText", "-0", theme::kHeadingSize, theme::kDanger,
                                    {200.0f, 80.0f}, kCostPosition, true);
  view.spinCostText->SetAlpha(0.0f);
  // The lambda keeps a copy of the pointer, because view is a local that is moved from at the
  // return.
  engine::Text* spend = view.spinCostText;
  view.spendCoinAnimation = [spend] { PlaySpendCoin(spend); };
  view.slotInfoPopupTemplate = SlotInfoPopupTemplate();
  return root->AddComponent<SlotPanel>(std::move(view));
}

}  // namespace game
