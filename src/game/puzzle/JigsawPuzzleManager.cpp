/*
 * Picks board positions for drawn rarities and reveals positions on the current part. Choosing and
 * revealing are separate steps: GetPiecesPosition leaves the part untouched, and the TryReveal
 * methods change it and notify listeners through Reveal. The part and its grid are looked up
 * afresh through the collection manager on each call, so a change of current part takes effect at
 * once. Without a part or grid, nothing is revealed and pieces come back off the board.
 */
#include "game/puzzle/JigsawPuzzleManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"

namespace game {
namespace {
bool Contains(const std::vector<int>& positions, int position) {
  return std::find(positions.begin(), positions.end(), position) != positions.end();
}
}  // namespace

void JigsawPuzzleManager::Init(IDataManager* dataManager, IPictureCollectionManager* collectionManager) {
  dataManager_ = dataManager;
  collectionManager_ = collectionManager;
}

engine::Task<> JigsawPuzzleManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

IPicturePartState* JigsawPuzzleManager::CurrentPartState() const {
  return collectionManager_ ? collectionManager_->CurrentPart() : nullptr;
}

// Gives nullptr when there is no current part or the part has no data, so callers need to test
// just the grid.
const IGridData* JigsawPuzzleManager::CurrentGrid() const {
  const IPicturePartState* part = CurrentPartState();
  return part && part->Data() ? part->Data()->GridData() : nullptr;
}

bool JigsawPuzzleManager::TryLoadCurrentPart() {
  if (!CurrentPartState()) return false;
  // Cleared first so that loading again does not double the ids, which would go on growing with
  // each part. When there is no current part the old list is left as it was.
  allPiecesId_.clear();
  if (dataManager_)
    for (const IPieceData* piece : dataManager_->AllPiecesData()) allPiecesId_.push_back(piece->Id());
  return true;
}

// Results match the rarities by index. Positions are kept apart within one call but not reserved:
// a second call before the reveals may hand out the same ones.
std::vector<GridPiece> JigsawPuzzleManager::GetPiecesPosition(const std::vector<PieceRarity>& rarities) const {
  std::vector<int> exclude;
  std::vector<GridPiece> result;
  result.reserve(rarities.size());
  for (PieceRarity rarity : rarities) {
    GridPiece piece = GetPiecePosition(rarity, exclude);
    // Off-board pieces carry -1 and take up no position, so they exclude nothing.
    if (piece.gridPosition >= 0) exclude.push_back(piece.gridPosition);
    result.push_back(std::move(piece));
  }
  return result;
}

GridPiece JigsawPuzzleManager::GetPiecePosition(PieceRarity rarity, const std::vector<int>& excludePositions) const {
  std::vector<int> candidates;
  const IGridData* grid = CurrentGrid();
  if (grid) {
    // CurrentPartState() can be dereferenced here because a non-null grid was reached through it.
    const auto& revealed = CurrentPartState()->RevealedPositions();
    const auto& entries = grid->GridPieces();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      if (entries[i].Rarity() == rarity && !Contains(revealed, i) && !Contains(excludePositions, i))
        candidates.push_back(i);
  }
  // Drawn even when there is no candidate, so the sequence of draws does not depend on the board.
  const int k = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
  if (!candidates.empty()) {
    // The draw selects among the candidates, not the board: with candidates 2, 5 and 7, k = 1
    // gives position 5. The piece takes its shape id from the board entry there.
    const int position = candidates[k];
    return GridPiece{position, grid->GridPieces()[position]};
  }
  return OffBoardPiece(rarity);
}

GridPiece JigsawPuzzleManager::OffBoardPiece(PieceRarity rarity) const {
  // Before the board screen has loaded the part, the ids come straight from the catalogue.
  std::vector<std::string> catalogueIds;
  // `ids` may be switched to the local list below, which is why that list is declared at function
  // level and not inside the branch.
  const std::vector<std::string>* ids = &allPiecesId_;
  if (ids->empty() && dataManager_) {
    for (const IPieceData* piece : dataManager_->AllPiecesData()) catalogueIds.push_back(piece->Id());
    ids = &catalogueIds;
  }
  const int j = engine::Random::Shared().Range(0, static_cast<int>(ids->size()));
  if (ids->empty()) {
    engine::Log::Error("[JigsawPuzzleManager] The catalogue has no piece shapes; the piece has no shape id");
    // The rarity is kept even without a shape id, so the result still has one piece per requested
    // rarity.
    return GridPiece{-1, PieceWithRarity(std::string(), rarity)};
  }
  return GridPiece{-1, PieceWithRarity((*ids)[j], rarity)};
}

bool JigsawPuzzleManager::TryRevealPuzzleAtPosition(int position) {
  // -1 is the normal mark of an off-board piece and is turned down quietly; other positions
  // outside the board are logged as errors.
  if (position == -1) return false;
  IPicturePartState* part = CurrentPartState();
  const IGridData* grid = CurrentGrid();
  if (!part || !grid) return false;
  if (position < 0 || position >= static_cast<int>(grid->GridPieces().size())) {
    engine::Log::Error("[JigsawPuzzleManager] Position " + std::to_string(position) +
                       " is not on the current board; nothing is revealed");
    return false;
  }
  // A position already revealed returns false, so listeners are not notified a second time for it.
  if (Contains(part->RevealedPositions(), position)) return false;
  Reveal(*part, position);
  return true;
}

// Reveals the lowest unrevealed position whose shape id and rarity both match. When several
// entries are alike, repeated calls work through them in index order and then return false.
bool JigsawPuzzleManager::TryRevealPuzzleId(const PieceWithRarity& pieceWithRarity) {
  IPicturePartState* part = CurrentPartState();
  const IGridData* grid = CurrentGrid();
  if (!part || !grid) return false;
  const auto& entries = grid->GridPieces();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[i].Id() == pieceWithRarity.Id() && entries[i].Rarity() == pieceWithRarity.Rarity() &&
        !Contains(part->RevealedPositions(), i)) {
      Reveal(*part, i);
      return true;
    }
  }
  return false;
}

void JigsawPuzzleManager::Reveal(IPicturePartState& part, int position) {
  // The part is updated before the event goes out, so listeners run after RevealPiece has
  // returned. The event arguments are built just when someone is subscribed.
  part.RevealPiece(position);
  if (onPuzzlePieceRevealed_.Count() > 0)
    onPuzzlePieceRevealed_.Invoke(static_cast<const IJigsawPuzzleManager*>(this),
                                  OnPuzzlePieceRevealedEventArgs(position));
}

}  // namespace game
