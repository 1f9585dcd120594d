// One picture part's live state over its save record. Revealing the last free board position
// completes the part (OnRevealed) before the reveal's own save request (OnSave). A record's
// positions off the board or repeated are dropped when the part is built.
#pragma once

#include <optional>
#include <vector>

#include "game/pictures/IPicturePartState.h"
#include "game/save/GameSave.h"

namespace game {

class PicturePartState final : public IPicturePartState {
 public:
  PicturePartState(const IPicturePartData* data, PicturePartSave save);

  Event& OnRevealed() override { return onRevealed_; }
  Event& OnSave() override { return onSave_; }
  const IPicturePartData* Data() const override { return data_; }
  bool IsUnlock() const override { return _isUnlock; }
  bool IsRevealed() const override { return _isRevealed; }
  const std::vector<int>& RevealedPositions() const override { return _save.revealedPositions; }
  void RevealPiece(int piecePosition) override;
  void SetUnlocked() override;
  bool TryCompleteFilledBoard() override;
  const PicturePartSave& Save() override;
  PieceRarity GetLowestRarityToReveal() const override;
  PieceRarity GetHighestRarityToReveal() const override;
  std::vector<PieceRarity> GetAllRarityToReveal() const override;

 private:
  // The rarities of the board entries whose position is not revealed: the lowest, the highest
  // and each distinct one in ascending position of its first entry. Worked out once per reveal.
  struct RaritiesLeft {
    std::size_t revealedCount = 0;
    PieceRarity lowest = PieceRarity::RARITY_5;
    PieceRarity highest = PieceRarity::RARITY_1;
    std::vector<PieceRarity> distinct;
  };
  const RaritiesLeft& RaritiesToReveal() const;
  int BoardSize() const;
  // Drops saved positions that are negative, off the board or repeated, with an error line.
  void DropBadPositions();
  void PartRevealed();

  const IPicturePartData* data_;
  bool _isUnlock = false;
  bool _isRevealed = false;
  // The live revealed positions are the record's own list.
  PicturePartSave _save;
  Event onRevealed_, onSave_;
  mutable std::optional<RaritiesLeft> raritiesLeft_;
};

}  // namespace game
