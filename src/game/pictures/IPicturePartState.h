// The live state of one picture part: whether it can be played, whether it is complete, and which
// board positions are revealed (in reveal order).
#pragma once

#include <vector>

#include "game/core/Event.h"
#include "game/core/PieceTypes.h"

namespace game {

class IPicturePartData;
struct PicturePartSave;

class IPicturePartState {
 public:
  virtual ~IPicturePartState() = default;
  virtual Event& OnRevealed() = 0;  // OnPartRevealedEventArgs, raised once when the last position is revealed
  virtual Event& OnSave() = 0;      // no arguments; every change asks for a save
  virtual const IPicturePartData* Data() const = 0;
  virtual bool IsUnlock() const = 0;
  virtual bool IsRevealed() const = 0;
  virtual const std::vector<int>& RevealedPositions() const = 0;
  // Duplicates are refused by the caller (the jigsaw manager).
  virtual void RevealPiece(int piecePosition) = 0;
  virtual void SetUnlocked() = 0;
  // A part whose record already holds every board position but was never completed (a save cut
  // short between the last reveal and its completion) completes now, as its last reveal would
  // have: true when it did.
  virtual bool TryCompleteFilledBoard() = 0;
  // Copies the live state into the part's record and returns it.
  virtual const PicturePartSave& Save() = 0;
  // Over the board entries not yet revealed: RARITY_5 when none is left.
  virtual PieceRarity GetLowestRarityToReveal() const = 0;
  // Over the board entries not yet revealed: RARITY_1 when none is left.
  virtual PieceRarity GetHighestRarityToReveal() const = 0;
  // Distinct rarities not yet revealed, by first appearance in ascending position.
  virtual std::vector<PieceRarity> GetAllRarityToReveal() const = 0;
};

}  // namespace game
