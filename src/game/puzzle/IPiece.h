// A jigsaw piece on screen: a covering piece of the board or a piece flying to it. It is drawn
// from a piece shape (its four sides) and a rarity, and leaves the scene when revealed.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Math.h"
#include "game/core/PieceTypes.h"

namespace engine {
class Node;
}

namespace game {

class IPieceData;

class IPiece {
 public:
  virtual ~IPiece() = default;
  // The shape id ("jp_{left}_{up}_{right}_{down}") the piece was initialised with (empty before).
  virtual const std::string& Id() const = 0;
  virtual PieceRarity Rarity() const = 0;
  virtual void Init(const IPieceData& pieceData, PieceRarity pieceRarity) = 0;
  // Removes the piece from the scene.
  virtual void Reveal() = 0;
  // Canvas position of the piece's centre.
  virtual engine::Vec2 GetPosition() const = 0;
};

// A piece as a board keeps it: the piece together with its node's lifetime, so a piece that was
// revealed (or went with its parent) reads as none instead of a dangling pointer.
class PieceRef {
 public:
  PieceRef() = default;
  PieceRef(IPiece* piece, std::weak_ptr<engine::Node> node) : piece_(piece), node_(std::move(node)) {}

  // The piece while its node is in the scene and not being destroyed; nullptr otherwise.
  IPiece* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  IPiece* operator->() const { return Get(); }

 private:
  IPiece* piece_ = nullptr;
  std::weak_ptr<engine::Node> node_;
};

}  // namespace game
