#include "game/puzzle/ChestRewardsView.h"

#include <array>
#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/PieceShapes.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

// Five slots fit the largest chest a remote document may describe; a chest of three uses the
// middle of the row.
constexpr int kSlotCount = 5;
constexpr float kSlotSize = 210.0f;
constexpr float kSlotSpacing = 260.0f;
constexpr float kRowWidth = 1000.0f;
constexpr float kTrayPadding = 40.0f;
constexpr float kTrayHeight = 290.0f;
// The piece art fills about 70 % of its square; the nipples reach beyond the slot.
constexpr float kPieceSize = 270.0f;
constexpr float kShineSize = 330.0f;
constexpr float kRowY = 40.0f;

const char* kSparkle = "art/storage/sparkle.svg";
const char* kShineSprite = "art/chest_queue/reward_shine.svg";
const std::array<const char*, kPieceRarityCount> kBodySprites = {
    "art/pieces/rarity_1.svg", "art/pieces/rarity_2.svg", "art/pieces/rarity_3.svg", "art/pieces/rarity_4.svg",
    "art/pieces/rarity_5.svg"};
// Indexed by PieceEdge: Hole, Straight, Nipple.
const std::array<const char*, 3> kSideSprites = {"art/pieces/side_hole.svg", "art/pieces/side_straight.svg",
                                                 "art/pieces/side_nipple.svg"};
// The side art is drawn on the top edge; each side turns it into place (Left, Up, Right, Down).
constexpr std::array<float, 4> kSideTurn = {90.0f, 0.0f, -90.0f, 180.0f};
constexpr std::array<const char*, 4> kSideNames = {"SideLeft", "SideUp", "SideRight", "SideDown"};

engine::Node* BuildSlot(engine::Node& row, int index) {
  engine::Node* slot = view::AddNode(row, "PiecesPlace", {kSlotSize, kSlotSize},
                                     {(static_cast<float>(index) - (kSlotCount - 1) * 0.5f) * kSlotSpacing, 0.0f});
  engine::Image* well = view::AddBox(*slot, "Well", {kSlotSize, kSlotSize}, {}, theme::kPanelRaised, theme::kPanelRadius);
  well->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
  well->outlineWidth = 3.0f;
  slot->SetActive(false);
  return slot;
}

}  // namespace

engine::ParticleEmitter* AddRewardEmitter(engine::Node& parent, const char* name, const char* sprite, unsigned colour,
                                          float speed, float size) {
  engine::Node* node = view::AddNode(parent, name, {10.0f, 10.0f});
  auto* emitter = node->AddComponent<engine::ParticleEmitter>();
  emitter->sprite = sprite;
  emitter->color = engine::Color::FromHex(colour);
  emitter->lifetime = {0.35f, 0.75f};
  emitter->speed = {speed * 0.4f, speed};
  emitter->startSize = size;
  emitter->endSize = size * 0.2f;
  emitter->space = engine::SimulationSpace::World;
  return emitter;
}

ChestRewards::RewardPiece MakeRewardPiece(engine::Node& parent) {
  ChestRewards::RewardPiece piece;
  piece.node = view::AddNode(parent, "Piece", {kPieceSize, kPieceSize});

  piece.shine = view::AddNode(*piece.node, "Shine", {kShineSize, kShineSize});
  auto* glow = piece.shine->AddComponent<engine::Image>(kShineSprite);
  glow->raycastTarget = false;
  glow->color.a = 0.7f;
  auto* sparkles = AddRewardEmitter(*piece.shine, "ShineParticles", kSparkle, theme::kGold, 60.0f, 26.0f);
  sparkles->space = engine::SimulationSpace::Local;
  sparkles->rate = 14.0f;
  sparkles->spawnRadius = kPieceSize * 0.45f;
  sparkles->playOnEnable = true;
  piece.shine->SetActive(false);

  piece.pictureFragment = view::AddStretched(*piece.node, "PictureFragment");
  engine::Image* body = view::AddSprite(*piece.pictureFragment, "Body", kBodySprites[0], {kPieceSize, kPieceSize});
  std::array<engine::Image*, 4> sides{};
  for (int edge = 0; edge < 4; ++edge) {
    sides[edge] = view::AddSprite(*piece.pictureFragment, kSideNames[edge], kSideSprites[1], {kPieceSize, kPieceSize});
    sides[edge]->GetNode()->Transform().localRotation = kSideTurn[edge];
  }
  piece.init = [body, sides](const IPieceData* shape, PieceRarity rarity) {
    const int index = static_cast<int>(rarity);
    if (index >= 0 && index < kPieceRarityCount) body->SetSprite(kBodySprites[index]);
    for (int edge = 0; edge < 4; ++edge) {
      const PieceEdge side = shape ? EdgeOf(*shape, static_cast<Edge>(edge)) : PieceEdge::Straight;
      sides[edge]->SetSprite(kSideSprites[static_cast<int>(side)]);
    }
  };

  piece.tailParticle = AddRewardEmitter(*piece.node, "TailParticle", kSparkle, theme::kGold, 50.0f, 30.0f);
  piece.tailParticle->rate = 80.0f;
  piece.tailParticle->lifetime = {0.25f, 0.5f};
  piece.tailParticle->spawnRadius = 30.0f;
  piece.revealParticle = AddRewardEmitter(*piece.node, "RevealParticle", kSparkle, theme::kLavender, 420.0f, 34.0f);
  piece.node->Transform().localScale = {0.0f, 0.0f};
  return piece;
}

ChestRewards* BuildChestRewards(engine::Node& parent, engine::Node* startPiecesPosition) {
  engine::Node* node = view::AddStretched(parent, "ChestRewards");
  ChestRewards::View view;
  view.piecesPlacesRoot = view::AddNode(*node, "PiecesPlaces", {kRowWidth, kTrayHeight}, {0.0f, kRowY});
  engine::Image* tray = view::AddBox(*view.piecesPlacesRoot, "Tray", {kRowWidth, kTrayHeight}, {}, theme::kNightDeep,
                                     theme::kPanelRadius, 0.9f);
  tray->outlineColor = engine::Color::FromHex(theme::kGold, 0.6f);
  tray->outlineWidth = 3.0f;
  tray->GetNode()->Transform().Stretch();
  view.piecesPlacesRoot->SetActive(false);
  for (int i = 0; i < kSlotCount; ++i) view.piecesPlaces.push_back(BuildSlot(*view.piecesPlacesRoot, i));
  for (int i = 0; i < kSlotCount; ++i) view.pieces.push_back(MakeRewardPiece(*node));
  view.startPiecesPosition = startPiecesPosition;
  view.slotSpacing = kSlotSpacing;
  view.rowWidth = kRowWidth;
  view.rowPadding = kTrayPadding;
  return node->AddComponent<ChestRewards>(std::move(view));
}

}  // namespace game
