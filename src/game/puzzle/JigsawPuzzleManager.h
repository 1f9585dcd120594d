// The rules of the current part's jigsaw board: which positions are free, which free position a
// piece of a given rarity takes, and the reveal of a position. It keeps no board state: the
// revealed positions live in the collection manager's current part, read afresh at every call.
#pragma once

#include <string>
#include <vector>

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"
#include "game/puzzle/PuzzleEvents.h"

namespace game {

class IGridData;

class JigsawPuzzleManager final : public IJigsawPuzzleManager, public IManager {
 public:
  void Init(IDataManager* dataManager, IPictureCollectionManager* collectionManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  // Raised with OnPuzzlePieceRevealedEventArgs after each successful reveal.
  Event& OnPuzzlePieceRevealed() override { return onPuzzlePieceRevealed_; }
  // Never raised here; the board screen listens to it.
  Event& OnPuzzlePieceRevealedDebug() override { return onPuzzlePieceRevealedDebug_; }
  bool IsPartToReveal() const override { return CurrentPartState() != nullptr; }
  // False without a current part; otherwise refreshes the catalogue's piece ids.
  bool TryLoadCurrentPart() override;
  // Reveals the lowest free position whose entry has the same id and rarity.
  bool TryRevealPuzzleId(const PieceWithRarity& pieceWithRarity) override;
  // False for -1, a position off the board or one revealed already.
  bool TryRevealPuzzleAtPosition(int position) override;
  IPicturePartState* CurrentPartState() const override;
  // One placement per rarity, same order; no two of them share a board position.
  std::vector<GridPiece> GetPiecesPosition(const std::vector<PieceRarity>& rarities) const override;

  const std::vector<std::string>& AllPiecesId() const { return allPiecesId_; }

 private:
  GridPiece GetPiecePosition(PieceRarity rarity, const std::vector<int>& excludePositions) const;
  // A piece off the board: a shape id drawn from the catalogue's ids and the given rarity.
  GridPiece OffBoardPiece(PieceRarity rarity) const;
  const IGridData* CurrentGrid() const;
  void Reveal(IPicturePartState& part, int position);

  IDataManager* dataManager_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
  std::vector<std::string> allPiecesId_;
  Event onPuzzlePieceRevealed_, onPuzzlePieceRevealedDebug_;
};

}  // namespace game
