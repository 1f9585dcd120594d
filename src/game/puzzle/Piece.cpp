/*
 * Shows a shape and a rarity through the images and emitters handed in at construction, and
 * switches the effects on request. Reveal destroys the whole node, and PieceRef lets others hold a
 * piece across that: it checks the node before giving the pointer out. Null images and emitters
 * are skipped.
 */
#include "game/puzzle/Piece.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {
// Sparks of one landing burst.
constexpr int kRevealBurst = 26;
}  // namespace

// The pointer is good only while the node lives, so call this for each use instead of keeping the
// result.
IPiece* PieceRef::Get() const {
  const std::shared_ptr<engine::Node> node = node_.lock();
  return node && !node->IsDestroyed() ? piece_ : nullptr;
}

void Piece::Init(const IPieceData& pieceData, PieceRarity pieceRarity) {
  id_ = pieceData.Id();
  edges_ = pieceData.Edges();
  rarity_ = pieceRarity;
  for (std::size_t side = 0; side < refs_.sideImages.size(); ++side) {
    // The shape's value picks the sprite: a Nipple (2) on side 0, the left, gives sideImages[0]
    // the sprite sideSprites[2].
    const auto shape = static_cast<std::size_t>(edges_[side]);
    if (refs_.sideImages[side] && shape < refs_.sideSprites.size()) {
      refs_.sideImages[side]->SetSprite(refs_.sideSprites[shape]);
    }
  }
  const auto rarity = static_cast<std::size_t>(pieceRarity);
  if (refs_.rarityImage && rarity < refs_.raritySprites.size()) refs_.rarityImage->SetSprite(refs_.raritySprites[rarity]);
}

void Piece::Reveal() {
  if (GetNode() && !GetNode()->IsDestroyed()) GetNode()->Destroy();
}

engine::Vec2 Piece::GetPosition() const { return GetNode() ? GetNode()->Transform().WorldPosition() : engine::Vec2{}; }

void Piece::TurnTailParticles(bool isOn) {
  // An earlier tail goes first in either case, so switching on twice leaves one trail, not two.
  if (tailParticle_) {
    tailParticle_->GetNode()->Destroy();
    tailParticle_ = nullptr;
  }
  if (!isOn || !refs_.tailParticleTemplate || !GetNode()) return;
  tailParticle_ = refs_.tailParticleTemplate(*GetNode());
  if (tailParticle_) tailParticle_->Play();
}

void Piece::TurnShineUnderPuzzle(bool isOn) {
  // The cue does not depend on the emitter: it plays even for a piece without a shine.
  if (isOn) PlayUiSound(SoundPlacementType::PuzzlePieceSparkles);
  if (!refs_.shineUnderPuzzle) return;
  if (isOn) {
    refs_.shineUnderPuzzle->Play();
  } else {
    refs_.shineUnderPuzzle->Stop();
  }
}

void Piece::TurnRevealParticles(bool isOn) {
  if (!refs_.revealParticles) return;
  if (isOn) {
    refs_.revealParticles->Play();
    refs_.revealParticles->Emit(kRevealBurst);
  } else {
    refs_.revealParticles->Stop();
  }
}

void Piece::TurnPuzzleImage(bool isOn) {
  if (refs_.puzzleImage) refs_.puzzleImage->SetActive(isOn);
}

void Piece::ToRemoveSetColor(engine::Color color) {
  for (engine::Image* side : refs_.sideImages) {
    if (side) side->color = color;
  }
}

}  // namespace game
