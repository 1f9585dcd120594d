/*
 * Builds the node tree of one grid item and gives its parts to a StorageGridItem component through
 * a View. Images and particle emitters are made here once and passed as pointers, while the merge
 * pop, the bounce and the tail are passed as functions, each making a new sequence or emitter when
 * called. The builder plays none of them itself.
 */
#include "game/storage/StorageGridItemView.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/tween/Factories.h"
#include "game/missions/MissionHighlight.h"
#include "game/storage/StorageGridItem.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

// Share of the item's side that the image takes, centred: the anchors below run from 0.08 to 0.92.
constexpr float kImageShare = 0.84f;
constexpr double kMergePopSeconds = 0.45;
constexpr double kBounceSeconds = 0.6;
const char* kSparkle = "art/storage/sparkle.svg";
const char* kPuff = "art/storage/puff.svg";

// The merge: a burst of stars where the new level appears, and a springy pop of the item.
engine::SequencePtr MergeAnimation(StorageGridItem& item) {
  // Without an effect parent the stars are left out and the item still pops.
  engine::Node* node = item.GetNode();
  if (engine::Node* effects = item.EffectParent()) {
    engine::ParticleEmitter* burst = view::AddBurst(*effects, "MergeEffect", kSparkle, theme::kGold, 420.0f, 34.0f);
    burst->GetNode()->Transform().SetWorldPosition(node->Transform().WorldPosition());
    burst->Emit(30);
    engine::Node* effectNode = burst->GetNode();
    // The burst gets its own sequence, apart from the returned one, so its node stays for 1 second
    // although the pop ends after 0.45, and a caller that stops the pop does not leave the burst
    // behind.
    auto cleanup = engine::tween::NewSequence();
    cleanup->AppendInterval(1.0)->AppendCallback([effectNode] { effectNode->Destroy(); });
    cleanup->SetTarget(effectNode);
  }
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::PunchScale(node, {0.35f, 0.35f}, kMergePopSeconds, 6, 0.6f));
  sequence->SetTarget(node);
  return sequence;
}

engine::SequencePtr BounceAnimation(StorageGridItem& item) {
  auto sequence = engine::tween::NewSequence();
  // The opposite signs squash the item: it widens as it flattens.
  sequence->Append(engine::tween::PunchScale(item.GetNode(), {0.18f, -0.12f}, kBounceSeconds, 5, 0.8f));
  sequence->SetTarget(item.GetNode());
  return sequence;
}

// Unlike the merge burst, which emits 30 particles at once, the tail is given a rate.
engine::ParticleEmitter* TailParticles(engine::Node& parent) {
  engine::ParticleEmitter* tail = view::AddBurst(parent, "TailParticle", kSparkle, theme::kGold, 60.0f, 30.0f);
  tail->rate = 70.0f;
  tail->lifetime = {0.25f, 0.5f};
  tail->spawnRadius = 24.0f;
  return tail;
}

}  // namespace

StorageGridItem* BuildStorageGridItem(engine::Node& parent, Vec2 size) {
  engine::Node* node = view::AddNode(parent, "StorageGridItem", size);
  StorageGridItem::View view;
  engine::Node* highlight = view::AddStretched(*node, "MissionHighlight");
  engine::Node* frame = view::AddStretched(*highlight, "Frame");
  auto* frameImage = frame->AddComponent<engine::Image>();
  frameImage->raycastTarget = false;
  MissionHighlight::Sprites sprites;
  // File numbers start at 1 while the array starts at 0, so sprites[0] is highlight_rarity_1.svg.
  for (int i = 0; i < kPieceRarityCount; ++i) sprites[i] = "art/storage/highlight_rarity_" + std::to_string(i + 1) + ".svg";
  view.missionHighlight = highlight->AddComponent<MissionHighlight>(frame, frameImage, sprites);

  engine::Node* image = view::AddNode(*node, "Image", size * kImageShare);
  image->Transform().SetAnchors({0.5f - kImageShare * 0.5f, 0.5f - kImageShare * 0.5f},
                                {0.5f + kImageShare * 0.5f, 0.5f + kImageShare * 0.5f});
  // With no size of its own beyond the anchors, the image follows the item when that is resized:
  // an item 100 wide shows it 84 wide.
  image->Transform().sizeDelta = {0.0f, 0.0f};
  view.image = image->AddComponent<engine::Image>();
  view.image->preserveAspect = true;
  view.image->raycastTarget = false;

  // These three bursts are children of the item, unlike the merge burst, which goes under the
  // effect parent.
  view.lastStageParticles = view::AddBurst(*node, "LastStageParticles", kSparkle, theme::kGold, 260.0f, 28.0f);
  view.fogParticle = view::AddBurst(*node, "FogParticle", kPuff, theme::kLavender, 180.0f, 70.0f);
  view.startsParticle = view::AddBurst(*node, "StartsParticle", kSparkle, theme::kGold, 320.0f, 34.0f);
  view.mergeAnimation = MergeAnimation;
  view.bounceAnimation = BounceAnimation;
  view.tailParticleTemplate = TailParticles;
  return node->AddComponent<StorageGridItem>(std::move(view));
}

}  // namespace game
