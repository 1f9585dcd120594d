// The jigsaw board of the current part.
#pragma once

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

class JigsawPuzzleManager final : public IJigsawPuzzleManager, public IManager {
 public:
  void Init(IDataManager* dataManager, IPictureCollectionManager* collectionManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  Event& OnPuzzlePieceRevealed() override { return onPuzzlePieceRevealed_; }
  Event& OnPuzzlePieceRevealedDebug() override { return onPuzzlePieceRevealedDebug_; }
  bool IsPartToReveal() const override;
  bool TryLoadCurrentPart() override;
  bool TryRevealPuzzleId(const PieceWithRarity& pieceWithRarity) override;
  bool TryRevealPuzzleAtPosition(int position) override;
  IPicturePartState* CurrentPartState() const override;
  std::vector<GridPiece> GetPiecesPosition(const std::vector<PieceRarity>& rarity) const override;

 private:
  IDataManager* dataManager_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
  Event onPuzzlePieceRevealed_, onPuzzlePieceRevealedDebug_;
};

}  // namespace game
