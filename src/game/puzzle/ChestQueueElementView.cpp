/*
 * Assembles the node tree of one queued chest and supplies its animations as functions.
 * BuildChestQueueElement lays down a clear hit area, the highlight frame and an empty chest
 * parent, then gives the element a View. The element calls the View's functions later: one builds
 * the art once a chest is bound, the other answers a tap. Each visual receives OpenAnimation and
 * runs it on its own node.
 */
#include "game/puzzle/ChestQueueElementView.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Factories.h"
#include "game/missions/MissionHighlight.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/puzzle/ChestQueueElementAnimation.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float kArtShare = 0.86f;
// Above 1, so the frame sticks out around the element: a size of 250 gives a frame of 260.
constexpr float kHighlightShare = 1.04f;
// The open animation: three ever wider shakes, a squash, the lid's pop and a settle (0.6 s).
constexpr float kShakeDegrees = 7.0f;
constexpr double kShakeStepSeconds = 0.05;
constexpr double kSquashSeconds = 0.08;
constexpr double kPopSeconds = 0.1;
constexpr double kSettleSeconds = 0.12;

constexpr double kTapSeconds = 0.22;

void TapAnimation(engine::Node& chestParent) {
  // Quick repeated taps start from full size this way, not from a squash still in progress.
  chestParent.Transform().localScale = {1.0f, 1.0f};
  engine::tween::PunchScale(&chestParent, {-0.08f, -0.08f}, kTapSeconds, 4, 0.6f)->SetTarget(&chestParent);
}

engine::SequencePtr OpenAnimation(engine::Node& visual) {
  engine::Node* node = &visual;
  auto sequence = engine::tween::NewSequence();
  for (int i = 1; i <= 3; ++i) {
    // The swing grows by a third each round: about 2.3, then 4.7, then 7 degrees to either side.
    const float degrees = kShakeDegrees * static_cast<float>(i) / 3.0f;
    sequence->Append(engine::tween::Rotate(node, degrees, kShakeStepSeconds)->SetEase(engine::Ease::InOutQuad));
    sequence->Append(engine::tween::Rotate(node, -degrees, kShakeStepSeconds)->SetEase(engine::Ease::InOutQuad));
  }
  // Returns the chest upright before the scaling starts. The steps add up to 6 x 0.05 + 0.025 +
  // 0.08 + 0.1 + 0.12 = 0.625 seconds.
  sequence->Append(engine::tween::Rotate(node, 0.0f, kShakeStepSeconds * 0.5));
  sequence->Append(engine::tween::Scale(node, Vec2{1.16f, 0.84f}, kSquashSeconds)->SetEase(engine::Ease::OutQuad));
  sequence->Append(engine::tween::Scale(node, Vec2{0.9f, 1.24f}, kPopSeconds)->SetEase(engine::Ease::OutBack));
  // Ends at 1.12 and not at 1, so the opened chest stays slightly enlarged.
  sequence->Append(engine::tween::Scale(node, 1.12f, kSettleSeconds)->SetEase(engine::Ease::OutQuad));
  sequence->SetTarget(node);
  return sequence;
}

ChestQueueElementAnimation* BuildChestVisual(engine::Node& parent, const std::string& art) {
  engine::Node* node = view::AddStretched(parent, "ChestVisual");
  node->Transform().anchorMin = {0.5f - kArtShare * 0.5f, 0.5f - kArtShare * 0.5f};
  node->Transform().anchorMax = {0.5f + kArtShare * 0.5f, 0.5f + kArtShare * 0.5f};
  auto* image = node->AddComponent<engine::Image>(art);
  image->preserveAspect = true;
  // Taps pass through the art to the clear image on the element's own node.
  image->raycastTarget = false;
  return node->AddComponent<ChestQueueElementAnimation>(OpenAnimation);
}

}  // namespace

ChestQueueElement* BuildChestQueueElement(engine::Node& parent, Vec2 size) {
  engine::Node* node = view::AddNode(parent, "ChestQueueElement", size);
  // The element takes the taps on the chest (the carousel tells a tap from a drag).
  auto* hit = node->AddComponent<engine::Image>();
  hit->color = engine::Color::Clear();

  ChestQueueElement::View view;
  engine::Node* highlight = view::AddNode(*node, "MissionHighlight", size * kHighlightShare);
  engine::Node* frame = view::AddStretched(*highlight, "Frame");
  auto* frameImage = frame->AddComponent<engine::Image>();
  frameImage->raycastTarget = false;
  MissionHighlight::Sprites sprites;
  // Array indexes start at 0 but the file names at 1, so index 0 loads highlight_rarity_1.
  for (int i = 0; i < kPieceRarityCount; ++i) sprites[i] = "art/storage/highlight_rarity_" + std::to_string(i + 1) + ".svg";
  view.missionHighlight = highlight->AddComponent<MissionHighlight>(frame, frameImage, sprites);

  view.chestParent = view::AddStretched(*node, "ChestParent");
  view.chestVisual = BuildChestVisual;
  view.tapAnimation = TapAnimation;
  return node->AddComponent<ChestQueueElement>(std::move(view));
}

}  // namespace game
