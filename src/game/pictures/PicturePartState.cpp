#include "game/pictures/PicturePartState.h"

#include <algorithm>

#include "game/core/DataRecords.h"
#include "game/pictures/PictureEvents.h"

namespace game {

PicturePartState::PicturePartState(const IPicturePartData* data, PicturePartSave save)
    : data_(data), _isUnlock(save.isUnlock), _isRevealed(save.isRevealed), _save(std::move(save)) {}

int PicturePartState::BoardSize() const {
  const IGridData* grid = data_ ? data_->GridData() : nullptr;
  return grid ? static_cast<int>(grid->GridPieces().size()) : 0;
}

void PicturePartState::RevealPiece(int piecePosition) {
  _save.revealedPositions.push_back(piecePosition);
  raritiesLeft_.reset();
  if (static_cast<int>(_save.revealedPositions.size()) == BoardSize()) {
    _isUnlock = true;
    _isRevealed = true;
    PartRevealed();
  }
  onSave_.Invoke(static_cast<const IPicturePartState*>(this));
}

void PicturePartState::PartRevealed() {
  onRevealed_.Invoke(static_cast<const IPicturePartState*>(this), OnPartRevealedEventArgs(data_, nullptr));
}

void PicturePartState::SetUnlocked() {
  _isUnlock = true;
  onSave_.Invoke(static_cast<const IPicturePartState*>(this));
}

const PicturePartSave& PicturePartState::Save() {
  _save.isRevealed = _isRevealed;
  _save.isUnlock = _isUnlock;
  return _save;
}

const PicturePartState::RaritiesLeft& PicturePartState::RaritiesToReveal() const {
  const std::vector<int>& revealedPositions = _save.revealedPositions;
  if (raritiesLeft_ && raritiesLeft_->revealedCount == revealedPositions.size()) return *raritiesLeft_;
  RaritiesLeft left;
  left.revealedCount = revealedPositions.size();
  if (const IGridData* grid = data_ ? data_->GridData() : nullptr) {
    const auto& pieces = grid->GridPieces();
    std::vector<bool> revealed(pieces.size(), false);
    for (int position : revealedPositions)
      if (position >= 0 && position < static_cast<int>(pieces.size())) revealed[static_cast<std::size_t>(position)] = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (revealed[i]) continue;
      const PieceRarity rarity = pieces[i].Rarity();
      left.lowest = std::min(left.lowest, rarity);
      left.highest = std::max(left.highest, rarity);
      if (std::find(left.distinct.begin(), left.distinct.end(), rarity) == left.distinct.end())
        left.distinct.push_back(rarity);
    }
  }
  raritiesLeft_ = std::move(left);
  return *raritiesLeft_;
}

PieceRarity PicturePartState::GetLowestRarityToReveal() const { return RaritiesToReveal().lowest; }

PieceRarity PicturePartState::GetHighestRarityToReveal() const { return RaritiesToReveal().highest; }

std::vector<PieceRarity> PicturePartState::GetAllRarityToReveal() const { return RaritiesToReveal().distinct; }

}  // namespace game
