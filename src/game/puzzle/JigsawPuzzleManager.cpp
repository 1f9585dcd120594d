#include "game/puzzle/JigsawPuzzleManager.h"

namespace game {

void JigsawPuzzleManager::Init(IDataManager* dataManager, IPictureCollectionManager* collectionManager) {
  dataManager_ = dataManager;
  collectionManager_ = collectionManager;
}

engine::Task<> JigsawPuzzleManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

// Completed with the puzzle rules.
bool JigsawPuzzleManager::IsPartToReveal() const { return false; }
// Completed with the puzzle rules.
bool JigsawPuzzleManager::TryLoadCurrentPart() { return false; }
// Completed with the puzzle rules.
bool JigsawPuzzleManager::TryRevealPuzzleId(const PieceWithRarity&) { return false; }
// Completed with the puzzle rules.
bool JigsawPuzzleManager::TryRevealPuzzleAtPosition(int) { return false; }
// Completed with the puzzle rules.
IPicturePartState* JigsawPuzzleManager::CurrentPartState() const { return nullptr; }
// Completed with the puzzle rules.
std::vector<GridPiece> JigsawPuzzleManager::GetPiecesPosition(const std::vector<PieceRarity>&) const { return {}; }

}  // namespace game
