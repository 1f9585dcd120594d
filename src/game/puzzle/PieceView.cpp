/*
 * Builds a piece's node with its images and emitters and hands them to a Piece component as
 * references. Children are drawn in the order they are added, so the glow lies under the rarity
 * image, that one under the four sides, and the landing burst on top. The tail is not built with
 * the piece: its function is stored, and Piece calls it each time the trail is switched on.
 */
#include "game/puzzle/PieceView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectTransform.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/Piece.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

constexpr engine::Vec2 kDefaultSize{256.0f, 256.0f};
const char* kSparkle = "art/storage/sparkle.svg";
const char* kGlow = "art/pieces/piece_glow.svg";
// The side art is drawn on the top side; each side turns it counter-clockwise by this much
// (indexed by Edge: Left, Up, Right, Down).
constexpr float kSideRotation[4] = {90.0f, 0.0f, -90.0f, 180.0f};
// Same order as Edge, because one index picks the name, the rotation and the slot in sideImages.
const char* const kSideNames[4] = {"SideLeft", "SideUp", "SideRight", "SideDown"};

engine::Image* AddLayer(engine::Node& parent, const char* name) {
  engine::Node* node = view::AddStretched(parent, name);
  auto* image = node->AddComponent<engine::Image>();
  // Keeps these purely visual layers from catching pointer hits.
  image->raycastTarget = false;
  return image;
}

engine::ParticleEmitter* AddEmitter(engine::Node& parent, const char* name) {
  engine::ParticleEmitter* emitter = view::AddEmitter(parent, name, kSparkle, theme::kGold);
  // In world space, sparks already emitted stay where they are while the piece moves on, which is
  // what draws a trail.
  emitter->space = engine::SimulationSpace::World;
  return emitter;
}

// Sparkles rising around a piece that waits in its slot.
engine::ParticleEmitter* ShineUnderPuzzle(engine::Node& parent) {
  engine::ParticleEmitter* shine = AddEmitter(parent, "ShineUnderPuzzle");
  // Replaces the world space set by AddEmitter, so the sparks move along with their piece.
  shine->space = engine::SimulationSpace::Local;
  shine->rate = 26.0f;
  shine->lifetime = {0.5f, 1.0f};
  shine->speed = {20.0f, 70.0f};
  shine->angle = {60.0f, 120.0f};
  shine->spawnRadius = 70.0f;
  shine->startSize = 26.0f;
  shine->endSize = 6.0f;
  shine->angularVelocity = {-90.0f, 90.0f};
  return shine;
}

// The burst where a flying piece lands.
engine::ParticleEmitter* RevealParticles(engine::Node& parent) {
  engine::ParticleEmitter* burst = AddEmitter(parent, "RevealParticles");
  // No rate is set here; the burst comes from the Emit call in Piece::TurnRevealParticles.
  burst->lifetime = {0.35f, 0.8f};
  burst->speed = {160.0f, 460.0f};
  burst->startSize = 34.0f;
  burst->endSize = 4.0f;
  burst->angularVelocity = {-240.0f, 240.0f};
  return burst;
}

// The trail behind a flying piece.
engine::ParticleEmitter* TailParticle(engine::Node& parent) {
  engine::ParticleEmitter* tail = AddEmitter(parent, "TailParticle");
  tail->rate = 80.0f;
  tail->lifetime = {0.25f, 0.55f};
  tail->speed = {10.0f, 60.0f};
  tail->spawnRadius = 28.0f;
  tail->startSize = 30.0f;
  tail->endSize = 4.0f;
  // Drawn behind the piece it follows.
  tail->GetNode()->SetAsFirstSibling();
  return tail;
}

}  // namespace

Piece* BuildPiece(engine::Node& parent, const PieceTemplate& pieceTemplate) {
  engine::Node* node = view::AddNode(parent, "Piece", kDefaultSize);
  Piece::References refs;
  refs.shineUnderPuzzle = ShineUnderPuzzle(*node);
  engine::Image* glow = AddLayer(*node, "PuzzleImage");
  glow->SetSprite(kGlow);
  refs.puzzleImage = glow->GetNode();
  // Stays off until Piece::TurnPuzzleImage(true).
  refs.puzzleImage->SetActive(false);
  refs.rarityImage = AddLayer(*node, "RarityImage");
  for (int side = 0; side < 4; ++side) {
    engine::Image* image = AddLayer(*node, kSideNames[side]);
    // Side 0 turns the top art 90 degrees counter-clockwise, which brings it to the left; side 2
    // turns it by -90, to the right.
    image->GetNode()->Transform().localRotation = kSideRotation[side];
    refs.sideImages[static_cast<std::size_t>(side)] = image;
  }
  refs.sideSprites = pieceTemplate.sideSprites;
  refs.raritySprites = pieceTemplate.raritySprites;
  refs.revealParticles = RevealParticles(*node);
  refs.tailParticleTemplate = TailParticle;
  return node->AddComponent<Piece>(std::move(refs));
}

}  // namespace game
