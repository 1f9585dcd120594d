// One jigsaw piece on screen (a scene component): four side images turned to their sides, a rarity
// image, the picture fragment, and its effects: the tail while it flies, the shine under it while it
// waits, the burst when it lands. It shows what it is told; the board and the reward screen decide.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/IPiece.h"

namespace engine {
class Image;
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class Piece final : public engine::Component, public IPiece {
 public:
  // Scene content of the piece template (PieceView).
  struct References {
    std::array<engine::Image*, 4> sideImages{};      // indexed by Edge
    std::array<std::string, 3> sideSprites;           // indexed by PieceEdge
    engine::Image* rarityImage = nullptr;
    std::array<std::string, kPieceRarityCount> raritySprites;  // indexed by PieceRarity
    engine::Node* puzzleImage = nullptr;             // the picture fragment
    std::function<engine::ParticleEmitter*(engine::Node& parent)> tailParticleTemplate;
    engine::ParticleEmitter* shineUnderPuzzle = nullptr;
    engine::ParticleEmitter* revealParticles = nullptr;
  };

  explicit Piece(References references) : refs_(std::move(references)) {}

  const std::string& Id() const override { return id_; }
  PieceRarity Rarity() const override { return rarity_; }
  // Remembers the shape and the rarity and shows them: each side image takes the sprite of its
  // side's shape, the rarity image the rarity's sprite.
  void Init(const IPieceData& pieceData, PieceRarity pieceRarity) override;
  void Reveal() override;
  engine::Vec2 GetPosition() const override;

  // The trail behind a flying piece: made under the piece and played, or destroyed.
  void TurnTailParticles(bool isOn);
  // The sparkles under a waiting piece (with their sound cue), or their end.
  void TurnShineUnderPuzzle(bool isOn);
  void TurnRevealParticles(bool isOn);
  void TurnPuzzleImage(bool isOn);
  // Tints the four side images.
  void ToRemoveSetColor(engine::Color color);

  const PieceEdges& Edges() const { return edges_; }
  const References& GetReferences() const { return refs_; }
  engine::ParticleEmitter* TailParticle() const { return tailParticle_; }

 private:
  References refs_;
  std::string id_;
  PieceEdges edges_{PieceEdge::Straight, PieceEdge::Straight, PieceEdge::Straight, PieceEdge::Straight};
  PieceRarity rarity_ = PieceRarity::RARITY_1;
  engine::ParticleEmitter* tailParticle_ = nullptr;
};

}  // namespace game
