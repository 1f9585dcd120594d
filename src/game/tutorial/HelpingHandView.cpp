/*
 * Builds the hand's node tree once and turns each gesture into a timeline of tweens whose start
 * times are worked out by hand. A pass reads its points, resets the parts with Rest, then chains
 * Approach, Press, Release and Leave; Press and Release take a moment in seconds and return the
 * moment they finish, which the next step starts from. The four gesture closures share one set of
 * parts, so the nodes are reused while each call makes a new sequence. The points have to be
 * placed before a gesture is called, because their positions are read while the pass is built.
 */
#include "game/tutorial/HelpingHandView.h"

#include <array>
#include <memory>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Factories.h"
#include "game/tutorial/HelpingHand.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kHandSize{150.0f, 180.0f};
// The fingertip in the sprite (fractions from the bottom-left), so the hand points with it.
constexpr engine::Vec2 kFingertip{0.45f, 0.94f};
// Where the hand comes from before each pass, from the point (down and to the right).
constexpr engine::Vec2 kApproach{70.0f, -120.0f};
constexpr float kPressedScale = 0.8f;
// The ring is drawn at this size at full scale, so a ripple grows from 150 * 0.3 = 45 units to
// 150.
constexpr float kRippleSize = 150.0f;
constexpr float kRippleStartScale = 0.3f;
constexpr float kRippleAlpha = 0.9f;

// These times add up along a pass, so changing one shifts everything after it. kPauseSeconds is
// used both before the hand leaves (halved for a hold) and after it has faded.
constexpr double kApproachSeconds = 0.35;
constexpr double kPressSeconds = 0.12;
constexpr double kReleaseSeconds = 0.16;
constexpr double kRippleSeconds = 0.5;
constexpr double kFadeSeconds = 0.25;
constexpr double kPauseSeconds = 0.4;
constexpr double kDoubleTapGapSeconds = 0.1;
constexpr double kHoldSeconds = 1.2;
constexpr double kDragSeconds = 0.85;

// Plain pointers to the nodes of one hand; nothing here owns them. The two ripple arrays run in
// parallel: entry i of each belongs to the same ring, one for moving and scaling, one for alpha.
struct HandParts {
  engine::Node* hand = nullptr;
  engine::Image* handImage = nullptr;
  std::array<engine::Node*, 2> ripples{};
  std::array<engine::Image*, 2> rippleImages{};
  engine::Node* movePoint = nullptr;
  engine::Node* startMovePoint = nullptr;
  engine::Node* endMovePoint = nullptr;
};

// Read once per pass, so a point moved during a pass takes effect from the next one.
engine::Vec2 PointOf(const engine::Node* node) { return node->Transform().WorldPosition(); }

// Puts the hand, invisible and lifted, a little away from `point`, and hides the ripples: the
// start of every pass.
void Rest(const HandParts& parts, engine::Vec2 point) {
  // These are immediate writes, not tweens: they happen while the pass is being built and undo
  // whatever an interrupted pass left behind, such as a pressed scale or a half-faded ring.
  parts.hand->Transform().SetWorldPosition(point + kApproach);
  parts.hand->Transform().localScale = {1.0f, 1.0f};
  parts.handImage->SetAlpha(0.0f);
  for (std::size_t i = 0; i < parts.ripples.size(); ++i) {
    parts.ripples[i]->Transform().SetWorldPosition(point);
    parts.ripples[i]->Transform().localScale = {kRippleStartScale, kRippleStartScale};
    parts.rippleImages[i]->SetAlpha(0.0f);
  }
}

// The hand glides onto `point` while it fades in. The pass is bound to the hand, so that it ends
// quietly (its callbacks included) when the hand goes.
void Approach(const engine::SequencePtr& pass, const HandParts& parts, engine::Vec2 point) {
  pass->SetTarget(parts.hand);
  pass->Insert(0.0, engine::tween::Move(parts.hand, point, kApproachSeconds)->SetEase(engine::Ease::OutCubic));
  // The fade is shorter than the glide (0.25 s against 0.35 s), so the hand is fully visible
  // before it lands.
  pass->Insert(0.0, engine::tween::Fade(parts.handImage, 1.0f, kFadeSeconds));
}

// Presses at `at`, and a ripple `ripple` spreads from the fingertip as the press lands. Returns the
// moment the press is down.
double Press(const engine::SequencePtr& pass, const HandParts& parts, double at, std::size_t ripple,
             double rippleSeconds = kRippleSeconds) {
  pass->Insert(at, engine::tween::Scale(parts.hand, kPressedScale, kPressSeconds)->SetEase(engine::Ease::InQuad));
  const double down = at + kPressSeconds;
  engine::Image* image = parts.rippleImages[ripple];
  // The ring becomes visible only at the landing, through a callback, so it does not show at the
  // point during the approach. The image pointer is copied into the callback because the local
  // variable is gone by the time it runs.
  pass->InsertCallback(down, [image] { image->SetAlpha(kRippleAlpha); });
  pass->Insert(down, engine::tween::Scale(parts.ripples[ripple], 1.0f, rippleSeconds)->SetEase(engine::Ease::OutQuad));
  pass->Insert(down, engine::tween::Fade(image, 0.0f, rippleSeconds)->SetEase(engine::Ease::InQuad));
  return down;
}

// Scales the hand back to full size, with OutBack overshooting slightly before it settles, and
// returns the moment that is done.
double Release(const engine::SequencePtr& pass, const HandParts& parts, double at) {
  pass->Insert(at, engine::tween::Scale(parts.hand, 1.0f, kReleaseSeconds)->SetEase(engine::Ease::OutBack));
  return at + kReleaseSeconds;
}

// The hand lifts away and fades; the pass ends after a short pause.
void Leave(const engine::SequencePtr& pass, const HandParts& parts, double at, engine::Vec2 point) {
  pass->Insert(at, engine::tween::Fade(parts.handImage, 0.0f, kFadeSeconds));
  // Drifts back by 0.4 of the approach offset, (28, -48) from the point.
  pass->Insert(at, engine::tween::Move(parts.hand, point + kApproach * 0.4f, kFadeSeconds));
  // The empty callback only stretches the timeline, so the next pass of the loop does not follow
  // the fade at once.
  pass->InsertCallback(at + kFadeSeconds + kPauseSeconds, [] {});
}

// One tap, or two quick ones, on the move point.
engine::SequencePtr TapsPass(const HandParts& parts, int taps) {
  const engine::Vec2 point = PointOf(parts.movePoint);
  Rest(parts, point);
  auto pass = engine::tween::NewSequence();
  Approach(pass, parts, point);
  // Worked times for one tap: press at 0.40, down at 0.52, release from 0.57 to 0.73, leave at
  // 1.13, end at 1.78. For two taps: down at 0.52 and 0.90, last release done at 1.06, leave at
  // 1.46, end at 2.11.
  double at = kApproachSeconds + 0.05;
  for (int tap = 0; tap < taps; ++tap) {
    // Each of the two taps gets its own ring, since the first ripple runs until 1.02 and the
    // second starts at 0.90.
    const double down = Press(pass, parts, at, static_cast<std::size_t>(tap) % parts.ripples.size());
    at = Release(pass, parts, down + (taps == 1 ? 0.05 : 0.0)) + kDoubleTapGapSeconds;
  }
  // Takes off the gap that the last turn of the loop added for a tap that does not follow.
  Leave(pass, parts, at - kDoubleTapGapSeconds + kPauseSeconds, point);
  return pass;
}

// The ripple is stretched to the length of the hold, so it fades out just as the finger lifts:
// down at 0.52, release at 1.72, leave at 2.08.
engine::SequencePtr HoldPass(const HandParts& parts) {
  const engine::Vec2 point = PointOf(parts.movePoint);
  Rest(parts, point);
  auto pass = engine::tween::NewSequence();
  Approach(pass, parts, point);
  const double down = Press(pass, parts, kApproachSeconds + 0.05, 0, kHoldSeconds);
  const double up = Release(pass, parts, down + kHoldSeconds);
  Leave(pass, parts, up + kPauseSeconds * 0.5, point);
  return pass;
}

// Only the hand travels; the ripple stays at the start point. The finger is down at 0.52, drags
// from 0.62 to 1.47, releases at 1.52 and leaves from the end point at 1.78.
engine::SequencePtr MovePass(const HandParts& parts) {
  const engine::Vec2 start = PointOf(parts.startMovePoint);
  const engine::Vec2 end = PointOf(parts.endMovePoint);
  Rest(parts, start);
  auto pass = engine::tween::NewSequence();
  Approach(pass, parts, start);
  const double down = Press(pass, parts, kApproachSeconds + 0.05, 0);
  pass->Insert(down + 0.1, engine::tween::Move(parts.hand, end, kDragSeconds)->SetEase(engine::Ease::InOutQuad));
  const double dropped = down + 0.1 + kDragSeconds;
  const double up = Release(pass, parts, dropped + 0.05);
  Leave(pass, parts, up + 0.1, end);
  return pass;
}

}  // namespace

HelpingHand* BuildHelpingHand(engine::Node& parent) {
  engine::Node* node = view::AddStretched(parent, "HelpingHand");
  // Shared by the four closures below, so the struct lives as long as any copy of a gesture does,
  // including the copy a running loop holds.
  auto parts = std::make_shared<HandParts>();
  parts->movePoint = view::AddNode(*node, "MovePoint", {8.0f, 8.0f});
  parts->startMovePoint = view::AddNode(*node, "StartMovePoint", {8.0f, 8.0f});
  parts->endMovePoint = view::AddNode(*node, "EndMovePoint", {8.0f, 8.0f});
  for (std::size_t i = 0; i < parts->ripples.size(); ++i) {
    engine::Image* ripple =
        view::AddSprite(*node, i == 0 ? "Ripple" : "SecondRipple", "art/tutorial/ring.svg", {kRippleSize, kRippleSize});
    ripple->color = engine::Color::FromHex(theme::kGold);
    ripple->SetAlpha(0.0f);
    parts->ripples[i] = ripple->GetNode();
    parts->rippleImages[i] = ripple;
  }
  parts->handImage = view::AddSprite(*node, "Hand", "art/tutorial/hand.svg", kHandSize);
  parts->hand = parts->handImage->GetNode();
  // With the pivot on the fingertip, positions refer to the fingertip and the press scales around
  // it, so the tip stays on the point while the hand shrinks.
  parts->hand->Transform().pivot = kFingertip;

  HelpingHand::View view;
  view.movePoint = parts->movePoint;
  view.startMovePoint = parts->startMovePoint;
  view.endMovePoint = parts->endMovePoint;
  view.tapAnimation = [parts] { return TapsPass(*parts, 1); };
  view.doubleTapAnimation = [parts] { return TapsPass(*parts, 2); };
  view.holdAnimation = [parts] { return HoldPass(*parts); };
  view.tapAndMoveAnimation = [parts] { return MovePass(*parts); };
  node->SetActive(false);
  return node->AddComponent<HelpingHand>(std::move(view));
}

}  // namespace game
