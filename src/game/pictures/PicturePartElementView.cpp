/*
 * Assembles one part of a picture: artwork at the bottom, then veil, constellation, lock, play
 * badge and progress text, with a clear button on top. The root gets no size here; the stretched
 * layers follow whatever size the caller gives it, while the lock, badge and text keep fixed
 * sizes. The pieces start out active, and the component's Init chooses which of them show.
 */
#include "game/pictures/PicturePartElementView.h"

#include <memory>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "game/pictures/PicturePartElement.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {
namespace {

constexpr float kGap = 5.0f;           // half the seam between two parts
constexpr float kVeilRadius = 18.0f;
constexpr float kPlaySize = 128.0f;
constexpr float kLockSize = 96.0f;
constexpr float kLockAlpha = 0.45f;
// The badge ends 64 below the centre and the 64-unit text box starts at -100 + 32 = -68, leaving 4
// units between them.
constexpr float kProgressBelowPlay = 100.0f;
constexpr engine::Vec2 kProgressSize{220.0f, 64.0f};
// The play badge's shake: a quick sideways punch with a little squash.
constexpr double kShakeSeconds = 0.5;
constexpr engine::Vec2 kShake{22.0f, 0.0f};
constexpr engine::Vec2 kSquash{0.12f, -0.08f};

engine::Node* AddInset(engine::Node& parent, const char* name) {
  engine::Node* node = view::AddStretched(parent, name);
  // On a stretched node sizeDelta is added to the parent's size, so -10 takes 5 units off each
  // side: a 300-unit part gets a 290-unit veil, and two neighbours leave a 10-unit seam.
  node->Transform().sizeDelta = {-2.0f * kGap, -2.0f * kGap};
  return node;
}

}  // namespace

PicturePartElement* BuildPicturePartElement(engine::Node& parent) {
  engine::Node* root = parent.AddChild("PicturePartElement");
  PicturePartElement::References refs;

  // Not inset, unlike the veil, so the artwork of neighbouring revealed parts meets without a
  // seam.
  engine::Node* art = view::AddStretched(*root, "PartImage");
  refs.partImage = art->AddComponent<engine::Image>();
  refs.partImage->raycastTarget = false;

  engine::Node* block = AddInset(*root, "BlockObject");
  auto* veil = block->AddComponent<engine::Image>("", engine::Color::FromHex(theme::kNightDeep, 0.92f));
  veil->cornerRadius = kVeilRadius;
  veil->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
  veil->outlineWidth = 3.0f;
  veil->raycastTarget = false;
  refs.blockObject = block;

  engine::Node* stars = AddInset(*root, "Constellations");
  auto* starsImage = stars->AddComponent<engine::Image>("art/collection/constellation.svg");
  starsImage->raycastTarget = false;
  refs.constellations = stars;

  engine::Image* lock = view::AddSprite(*root, "LockedMark", "art/collection/lock.svg", {kLockSize, kLockSize});
  lock->color.a = kLockAlpha;
  refs.lockedMark = lock->GetNode();
  refs.playImage = view::AddSprite(*root, "PlayImage", "art/collection/play.svg", {kPlaySize, kPlaySize})->GetNode();
  refs.progressText = view::AddText(*root, "ProgressText", "", theme::kHeadingSize, theme::kGold, kProgressSize,
                                    {0.0f, -kProgressBelowPlay}, true);

  // Added last so that it lies over the other layers; its clear image takes the touches, and the
  // layers made directly above have raycasts turned off.
  engine::Node* buttonNode = AddInset(*root, "ActionButton");
  auto* hit = buttonNode->AddComponent<engine::Image>("", engine::Color::Clear());
  hit->raycastTarget = true;
  refs.actionButton = buttonNode->AddComponent<engine::Button>();
  refs.actionButton->tintFeedback = false;

  // A local copy of the pointer for the lambdas to capture, as refs is moved into the component at
  // the end.
  engine::Node* play = refs.playImage;
  refs.shakePlayButtonAnimation.Add(std::make_unique<TweenStep>(
      [play] { return engine::tween::PunchAnchored(play, kShake, kShakeSeconds, 8); }));
  // Join plays the squash together with the sideways punch. Both last 0.5 seconds, and the scale
  // grows in x while it shrinks in y.
  refs.shakePlayButtonAnimation.Add(std::make_unique<TweenStep>(
      [play] { return engine::tween::PunchScale(play, kSquash, kShakeSeconds, 6); }, StepFlowType::Join));
  return root->AddComponent<PicturePartElement>(std::move(refs));
}

}  // namespace game
