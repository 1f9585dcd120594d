/*
 * Keeps one part's progress as a list of revealed positions plus two flags, and judges completion
 * by comparing the list's length with the board's size. That count only means a full board because
 * the constructor first removes repeated and off-board positions. Revealing a piece or unlocking
 * changes the state and then raises a save request; the listener fetches the record through Save,
 * which copies the flags into it. The rarity getters share one lazily built summary of the pieces
 * still hidden.
 */
#include "game/pictures/PicturePartState.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "game/core/DataRecords.h"
#include "game/pictures/PictureEvents.h"

namespace game {

// The flags are read before the record is moved from, because members are initialised in their
// declared order and _save is declared after them.
PicturePartState::PicturePartState(const IPicturePartData* data, PicturePartSave save)
    : data_(data), _isUnlock(save.isUnlock), _isRevealed(save.isRevealed), _save(std::move(save)) {
  DropBadPositions();
}

// Keeps the first occurrence of each position and the order of the rest. For a board of 4, the
// saved list 2, 5, 2, 0 becomes 2, 0, and the log names 5 and 2. Without grid data there is no
// size to check against, so the list stays as it is. No save request is raised here.
void PicturePartState::DropBadPositions() {
  const IGridData* grid = data_ ? data_->GridData() : nullptr;
  if (!grid) return;
  const int size = BoardSize();
  std::unordered_set<int> seen;
  std::vector<int> kept;
  std::vector<int> dropped;
  for (int position : _save.revealedPositions) {
    if (position >= 0 && position < size && seen.insert(position).second)
      kept.push_back(position);
    else
      dropped.push_back(position);
  }
  if (dropped.empty()) return;
  std::string list;
  for (int position : dropped) list += (list.empty() ? "" : ", ") + std::to_string(position);
  engine::Log::Error("[PicturePartState] Part " + grid->Id() + ": the saved revealed positions " + list +
                     " are off its board of " + std::to_string(size) + " or repeated; they are dropped");
  _save.revealedPositions = std::move(kept);
}

// Completes a part whose saved list already fills the board while its flag says otherwise, a state
// RevealPiece cannot finish because no free position is left. Returns true only when it completed
// the part now. The size check keeps a part without grid data, or with an empty one, from counting
// as full.
bool PicturePartState::TryCompleteFilledBoard() {
  const int size = BoardSize();
  if (_isRevealed || size == 0 || static_cast<int>(_save.revealedPositions.size()) != size) return false;
  engine::Log::Info("[PicturePartState] Part " + data_->GridData()->Id() +
                    " has every position revealed but was not complete; it completes now");
  // Both flags are set before the event: PictureState answers it by unlocking the first part that
  // is still locked, and must not pick this one.
  _isUnlock = true;
  _isRevealed = true;
  PartRevealed();
  onSave_.Invoke(static_cast<const IPicturePartState*>(this));
  return true;
}

int PicturePartState::BoardSize() const {
  const IGridData* grid = data_ ? data_->GridData() : nullptr;
  return grid ? static_cast<int>(grid->GridPieces().size()) : 0;
}

// The position is appended unchecked, so the caller must pass a free one on the board. Without
// grid data BoardSize is 0, which the grown list never equals, so such a part does not complete
// here.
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

// The second argument stays null because a part does not know its picture; PictureState puts
// itself there when it passes the event on.
void PicturePartState::PartRevealed() {
  onRevealed_.Invoke(static_cast<const IPicturePartState*>(this), OnPartRevealedEventArgs(data_, nullptr));
}

void PicturePartState::SetUnlocked() {
  _isUnlock = true;
  onSave_.Invoke(static_cast<const IPicturePartState*>(this));
}

// The flags live outside the record while the game runs, so the record is current only after this
// call. The reference is to the live record and changes with later reveals.
const PicturePartSave& PicturePartState::Save() {
  _save.isRevealed = _isRevealed;
  _save.isUnlock = _isUnlock;
  return _save;
}

const PicturePartState::RaritiesLeft& PicturePartState::RaritiesToReveal() const {
  const std::vector<int>& revealedPositions = _save.revealedPositions;
  // The summary is reused while the number of revealed positions matches the one it was built for.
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
      // The two bounds start reversed, lowest at RARITY_5 and highest at RARITY_1, so the first
      // hidden piece sets both. With nothing hidden they keep those start values and distinct is
      // empty.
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
