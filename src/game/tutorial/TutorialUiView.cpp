#include "game/tutorial/TutorialUiView.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Factories.h"
#include "game/tutorial/AUiBasicTutorialStep.h"
#include "game/tutorial/HelpingHand.h"
#include "game/tutorial/HelpingHandView.h"
#include "game/tutorial/TutorialSpotlight.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialUi.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

namespace targets = tutorial_targets;

// The dimming: dark enough to lead the eye to the hole, light enough to keep the game readable.
constexpr float kDimAlpha = 0.66f;
// The blocker between steps only catches taps; it is all but invisible.
constexpr float kBlockerAlpha = 0.01f;
constexpr float kHolePadding = 14.0f;
// A grid cell's hole: its art's rounded corner, grown with the hole by a few pixels all round.
constexpr float kCellHolePadding = 4.0f;
constexpr float kCellHoleRadius = 26.0f;
constexpr float kRingWidth = 6.0f;
constexpr float kRingRadius = 30.0f;
constexpr float kRingPulse = 1.06f;
constexpr double kRingPulseSeconds = 0.7;

constexpr float kBubbleWidth = 900.0f;
constexpr float kBubbleHeight = 190.0f;
constexpr float kBubbleWithButtonHeight = 330.0f;
constexpr float kBubbleTextSize = 46.0f;
constexpr float kContinueWidth = 420.0f;
constexpr double kBubbleAppearSeconds = 0.25;

constexpr float kCircleSize = 230.0f;

// Bubble heights on the canvas (y up), chosen to keep clear of each step's target: over the reels
// for the storage steps, below the board for the puzzle messages, above the tab bar at the end.
constexpr float kOverReels = 1560.0f;
constexpr float kOverBoard = 1640.0f;
constexpr float kBelowBoard = 560.0f;
// Bubbles are placed from the middle of the canvas, so AddBubble subtracts this: 1560 becomes an
// offset of +600 and 560 one of -400.
constexpr float kCentre = 960.0f;
constexpr float kOverTabs = 560.0f;

engine::Node* AddStepNode(engine::Node& parent, const char* name) {
  engine::Node* node = view::AddStretched(parent, name);
  // Starts hidden, so the appear and pulse components run when the step is turned on and not while
  // the overlay is being built.
  node->SetActive(false);
  return node;
}

// Pops the bubble up a little each time its step shows.
class BubbleAppear final : public engine::Component {
 public:
  void OnEnable() override {
    GetNode()->Transform().localScale = {0.9f, 0.9f};
    engine::tween::Scale(GetNode(), 1.0f, kBubbleAppearSeconds)->SetEase(engine::Ease::OutBack);
  }
};

// Breathes the highlight ring while its step shows.
class RingPulse final : public engine::Component {
 public:
  void OnEnable() override {
    // The last pulse may have been killed part way, so the scale starts from 1 again; otherwise
    // the ring would grow from wherever it stopped.
    GetNode()->Transform().localScale = {1.0f, 1.0f};
    pulse_ = engine::tween::Scale(GetNode(), kRingPulse, kRingPulseSeconds);
    // Yoyo plays every second loop backwards, so a full breath from 1 to 1.06 and back takes 2 x
    // 0.7 = 1.4 seconds. With -1 loops it does not end by itself, and OnDisable has to kill it.
    pulse_->SetEase(engine::Ease::InOutQuad)->SetLoops(-1, engine::LoopType::Yoyo);
  }
  void OnDisable() override {
    if (pulse_) pulse_->Kill();
    pulse_.reset();
  }

 private:
  engine::tween::Vec2TweenPtr pulse_;
};

using Hole = TutorialSpotlight::Hole;

// A hole over a grid cell: the cell's own rounded square, a little larger so its edge shows whole.
Hole CellHole(int index) { return {targets::GridCell(index), kCellHolePadding, kCellHoleRadius}; }
// A hole over another target: a rounded rectangle around it, with room to spare.
Hole AroundHole(TutorialTarget target) { return {std::move(target), kHolePadding, kRingRadius}; }

// The dimming of a step over the whole canvas, with a hole over each target (none: it dims and
// blocks everything), each ringed unless the step draws its own highlight.
void AddDimming(engine::Node& step, std::vector<Hole> holes, bool ringed = true) {
  engine::Node* node = view::AddStretched(step, "Dimming");
  TutorialSpotlight::View spot;
  spot.shade = node->AddComponent<engine::Shade>();
  spot.shade->color = engine::Color::FromHex(theme::kBackdrop, kDimAlpha);
  if (!holes.empty() && ringed) {
    spot.addRing = [node] {
      engine::Image* ring = view::AddBox(*node, "HighlightRing", {0.0f, 0.0f}, {}, theme::kGold, kRingRadius, 0.0f);
      ring->outlineColor = engine::Color::FromHex(theme::kGold);
      ring->outlineWidth = kRingWidth;
      ring->GetNode()->AddComponent<RingPulse>();
      return ring;
    };
  }
  node->AddComponent<TutorialSpotlight>(std::move(spot), std::move(holes));
}

// A text bubble centred at canvas height `y`; with `withContinue` it holds the continue button.
engine::Node* AddBubble(engine::Node& step, const std::string& text, float y, bool withContinue = false) {
  const float height = withContinue ? kBubbleWithButtonHeight : kBubbleHeight;
  engine::Node* anchor = view::AddStretched(step, "BubbleAnchor");
  engine::Image* panel = view::AddBox(*anchor, "TextBubble", {kBubbleWidth, height}, {0.0f, y - kCentre}, theme::kPanel,
                                      theme::kPanelRadius);
  panel->outlineColor = engine::Color::FromHex(theme::kGold);
  panel->outlineWidth = 4.0f;
  panel->raycastTarget = true;  // taps on the bubble itself go nowhere
  engine::Node* bubble = panel->GetNode();
  bubble->AddComponent<BubbleAppear>();
  // With the button, the 60 units are margins: 20 above the text, 10 between text and button, 30
  // below the button. The text gets 330 - 60 = 270 less the button height, and its top edge stays
  // 20 below the bubble's top. Without the button the text is centred and 190 - 40 = 150 high.
  const float textHeight = withContinue ? height - theme::kButtonHeight - 60.0f : height - 40.0f;
  const float textY = withContinue ? height * 0.5f - 20.0f - textHeight * 0.5f : 0.0f;
  engine::Text* label = view::AddText(*bubble, "Text", text, kBubbleTextSize, theme::kWhite,
                                      {kBubbleWidth - 80.0f, textHeight}, {0.0f, textY}, true);
  label->wrap = true;
  label->shadowColor = engine::Color::FromHex(theme::kNightDeep, 0.8f);
  label->shadowOffset = {0.0f, -3.0f};
  if (withContinue)
    AddPrimaryButton(*bubble, "ContinueButton", "Continue", {0.0f, -height * 0.5f + 30.0f + theme::kButtonHeight * 0.5f},
                     kContinueWidth);
  return bubble;
}

// A full-screen pane that takes every tap of a step that waits only for its button.
void AddTapCatcher(engine::Node& step) {
  // Alpha 0 makes it invisible, yet raycastTarget still lets it take taps. Callers add it before
  // the bubble, so it lies under a Continue button and does not cover it.
  engine::Image* catcher = view::AddBox(step, "TapCatcher", {0.0f, 0.0f}, {}, theme::kBackdrop, 0.0f, 0.0f);
  catcher->GetNode()->Transform().Stretch();
  catcher->raycastTarget = true;
}

engine::Node* AddPoint(engine::Node& step, const char* name) { return view::AddNode(step, name, {8.0f, 8.0f}); }

UiStepWithTap* AddTapStep(engine::Node& parent, const char* name, TutorialTarget target, const std::string& text,
                          float bubbleY) {
  engine::Node* node = AddStepNode(parent, name);
  AddDimming(*node, {AroundHole(target)});
  AddBubble(*node, text, bubbleY);
  engine::Node* point = AddPoint(*node, "TapPosition");
  return node->AddComponent<UiStepWithTap>(point, std::move(target));
}

// A drag step from one cell onto another, with a hole over each of `openCells` (the cells the
// step opens).
UiStepWithMove* AddMoveStep(engine::Node& parent, const char* name, int fromCell, int toCell,
                            const std::vector<int>& openCells, const std::string& text) {
  engine::Node* node = AddStepNode(parent, name);
  std::vector<Hole> holes;
  for (int cell : openCells) holes.push_back(CellHole(cell));
  AddDimming(*node, std::move(holes));
  AddBubble(*node, text, kOverReels);
  engine::Node* start = AddPoint(*node, "MoveStartPosition");
  engine::Node* stop = AddPoint(*node, "MoveStopPosition");
  return node->AddComponent<UiStepWithMove>(start, targets::GridCell(fromCell), stop, targets::GridCell(toCell));
}

// A message that waits for its continue button; everything else is blocked.
engine::Node* AddMessageStep(engine::Node& parent, const char* name, const std::string& text, float bubbleY,
                             std::vector<Hole> holes = {}) {
  engine::Node* node = AddStepNode(parent, name);
  AddTapCatcher(*node);
  AddDimming(*node, std::move(holes));
  AddBubble(*node, text, bubbleY, true);
  return node;
}

engine::Node* AddCircle(engine::Node& parent, const char* name, unsigned colour) {
  engine::Image* circle = view::AddSprite(parent, name, "art/tutorial/circle.svg", {kCircleSize, kCircleSize});
  circle->color = engine::Color::FromHex(colour);
  circle->GetNode()->AddComponent<RingPulse>();
  return circle->GetNode();
}

}  // namespace

TutorialUi* BuildTutorialUi(engine::Node& parent) {
  engine::Node* node = parent.AddChild("TutorialUi");
  node->Transform().Stretch();
  node->SetActive(false);

  TutorialUi::View view;
  engine::Image* blocker = view::AddBox(*node, "GlobalBlocker", {0.0f, 0.0f}, {}, theme::kBackdrop, 0.0f, kBlockerAlpha);
  blocker->GetNode()->Transform().Stretch();
  blocker->raycastTarget = true;
  view.globalBlocker = blocker->GetNode();

  engine::Node& steps = *view::AddStretched(*node, "Steps");
  view.step1_1 = AddTapStep(steps, "Step1_1", targets::SpinButton(), "Tap SPIN to spin the reels", kOverReels);
  view.step2_1 = AddMoveStep(steps, "Step2_1", 12, 13, {12, 13}, "Drag a coin onto its twin to merge them");
  {
    engine::Node* step = AddStepNode(steps, "Step2_2");
    AddDimming(*step, {CellHole(13)});
    AddBubble(*step, "A new level! Every merge makes an item better", kOverReels);
    view.step2_2 = step;
  }
  view.step3_1 = AddMoveStep(steps, "Step3_1", 13, 7, {7, 12, 13}, "Merge onto a cell under clouds to open it");
  view.step3_2 = AddMoveStep(steps, "Step3_2", 7, 11, {7, 11, 12, 13}, "Well done! Find the next pair and merge it");
  view.step3_3 = AddMoveStep(steps, "Step3_3", 11, 17, {7, 11, 12, 13, 17}, "One more merge opens the last cell");
  view.step4_1 = AddTapStep(steps, "Step4_1", targets::GridCell(17), "Double tap the coins to collect them", kOverReels);
  {
    engine::Node* step = AddStepNode(steps, "Step4_2");
    AddTapCatcher(*step);
    AddDimming(*step, {AroundHole(targets::CoinCounter())});
    AddBubble(*step, "Your coins are counted up here", kOverReels);
    view.step4_2 = step;
  }
  view.step5_1 = AddTapStep(steps, "Step5_1", targets::SpinButton(), "Tap SPIN again to win a chest", kOverReels);
  view.step6_1 = AddMoveStep(steps, "Step6_1", 17, 22, {17, 22}, "Drag the chest onto its twin to merge them");
  view.step6_2 = AddMoveStep(steps, "Step6_2", 17, 22, {7, 10, 11, 12, 13, 17, 22}, "Merge the chests to make them richer");
  view.step7_0 = AddMessageStep(steps, "Step7_0", "Chests hold jigsaw pieces that reveal zodiac pictures", kCentre);
  view.step7_1 =
      AddTapStep(steps, "Step7_1", targets::GridCell(22), "Double tap the chest to send it to the puzzle", kOverReels);
  view.step8_1 = AddMessageStep(steps, "Step8_1", "Every piece you win uncovers part of the picture", kBelowBoard);
  {
    engine::Node* step = AddStepNode(steps, "Step8_2");
    AddTapCatcher(*step);
    engine::Node* circle = AddCircle(*step, "Step8_2Circle", theme::kGold);
    // A round hole the circle's own size: the circle marks the piece and the hole keeps to it.
    AddDimming(*step, {{targets::NodeRect(circle), 0.0f, TutorialSpotlight::kRound}}, /*ringed=*/false);
    // The circle is drawn above the dimming, on the piece it marks.
    circle->SetAsLastSibling();
    AddBubble(*step, "Common pieces like this one have one star", kBelowBoard, true);
    view.step8_2 = step;
    view.step8_2Circle = circle;
  }
  {
    engine::Node* step = AddStepNode(steps, "Step9_1");
    AddTapCatcher(*step);
    AddDimming(*step, {});
    static constexpr const char* kCircleNames[] = {"Step9_1Circle1", "Step9_1Circle2", "Step9_1Circle3",
                                                   "Step9_1Circle4", "Step9_1Circle5"};
    for (std::size_t i = 0; i < view.step9_1Circles.size(); ++i) {
      view.step9_1Circles[i] = AddCircle(*step, kCircleNames[i], theme::kRarity[i]);
      view.step9_1Circles[i]->SetActive(false);
    }
    engine::Node* bubble = AddBubble(*step, "", kBelowBoard, true);
    view.step9_1BubbleText = bubble->GetComponentInChildren<engine::Text>(true);
    if (view.step9_1BubbleText) view.step9_1BubbleText->GetNode()->SetName("Step9_1BubbleText");
    view.step9_1 = step;
  }
  view.step10_1 = AddTapStep(steps, "Step10_1", targets::CentredChest(), "Double tap the chest to open it", kOverBoard);
  view.step10_2OnePiece = "Your new piece! Tap Continue to place it";
  view.step10_2Pieces = "Your new pieces! Tap Continue to place them";
  view.step10_2 =
      AddMessageStep(steps, "Step10_2", view.step10_2Pieces, kBelowBoard, {AroundHole(targets::RewardPieces())});
  view.step10_2Text = view.step10_2->GetComponentInChildren<engine::Text>(true);
  view.step11_1 = AddTapStep(steps, "Step11_1", targets::Tab(PanelType::Storage),
                             "Tap Storage to go back to your board and spin for more", kOverTabs);
  {
    view.step12_1 = AddTapStep(steps, "Step12_1", targets::SpinButton(), "", kOverReels);
    engine::Node* step = view.step12_1->GetNode();
    engine::Text* label = step->GetComponentInChildren<engine::Text>(true);
    engine::Node* bubble = label ? label->GetNode()->Parent() : nullptr;
    if (bubble) {
      label->GetNode()->SetActive(false);
      engine::Text* hold = view::AddText(*bubble, "Step12_1Hold", "Hold SPIN to keep spinning", kBubbleTextSize,
                                         theme::kWhite, {kBubbleWidth - 80.0f, kBubbleHeight - 40.0f}, {}, true);
      engine::Text* release =
          view::AddText(*bubble, "Step12_1Release", "Spinning on its own: tap STOP to end it", kBubbleTextSize,
                        theme::kWhite, {kBubbleWidth - 80.0f, kBubbleHeight - 40.0f}, {}, true);
      for (engine::Text* text : {hold, release}) {
        text->wrap = true;
        text->shadowColor = label->shadowColor;
        text->shadowOffset = label->shadowOffset;
      }
      view.step12_1Hold = hold->GetNode();
      view.step12_1Release = release->GetNode();
      view.step12_1Release->SetActive(false);
    }
  }

  view.helpingHand = BuildHelpingHand(*node);
  return node->AddComponent<TutorialUi>(view);
}

}  // namespace game
