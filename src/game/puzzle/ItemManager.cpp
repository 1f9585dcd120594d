/*
 * Turns a stored chest into jigsaw pieces: the chest entry is looked up and checked, one rarity is
 * drawn per piece, positions are picked for the whole batch, then the chest leaves storage and the
 * positions are revealed. OpenChest drives this and returns before touching storage or the board
 * when the item, its level data, the chest entry or a needed manager is absent. FindChest settles
 * which entry is drawn from, the configured one or a copy of the built-in one. Init has to supply
 * the managers before a chest can open.
 */
#include "game/puzzle/ItemManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/DefaultRemoteDocuments.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/storage/IStorageItemState.h"

namespace game {
namespace {
constexpr const char* kTag = "[ItemManager] ";

// Summed in 64 bits and capped at the largest int, because RandomRarity passes the total to an int
// range: two weights of 2000000000 give 2147483647 instead of overflowing.
int TotalWeight(const Chest& chest) {
  long long total = 0;
  for (const auto& [rarity, weight] : chest.jpPieceRarities()) total += weight;
  return total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total);
}

// The chest of the built-in chests document, when it lists `chestId`.
std::optional<Chest> BuiltInChest(const std::string& chestId) {
  const auto text = DefaultRemoteDocument(ConfigKeys::chests_odds);
  if (!text) return std::nullopt;
  std::string error;
  const auto defaults = ChestsRemoteData::Parse(RemoteJson::parse(*text), error);
  if (!defaults) return std::nullopt;
  const Chest* chest = defaults->Chests().Find(chestId);
  // Returned as a copy because the chest found belongs to the parsed document, which is destroyed
  // when this function ends.
  return chest ? std::optional<Chest>(*chest) : std::nullopt;
}
}  // namespace

void ItemManager::Init(IJigsawPuzzleManager* puzzleManager, IStorageManager* storageManager,
                       IRemoteConfigManager* remoteConfig, IPictureCollectionManager* collectionManager) {
  puzzleManager_ = puzzleManager;
  storageManager_ = storageManager;
  remoteConfig_ = remoteConfig;
  collectionManager_ = collectionManager;
}

engine::Task<> ItemManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

int ItemManager::LargestBoard() const {
  std::size_t largest = 0;
  if (!collectionManager_) return 0;
  for (const auto& picture : collectionManager_->PicturesStates()) {
    if (!picture || !picture->Data()) continue;
    for (const IPicturePartData* part : picture->Data()->Parts())
      if (part && part->GridData()) largest = std::max(largest, part->GridData()->GridPieces().size());
  }
  return static_cast<int>(std::min<std::size_t>(largest, 0x7fffffff));
}

// `fallback` is storage owned by the caller: the result may point to it, so it must live as long
// as the returned chest is used.
const Chest* ItemManager::FindChest(const std::string& chestId, Chest& fallback) const {
  const Chest* chest = remoteConfig_ ? remoteConfig_->Chests().Chests().Find(chestId) : nullptr;
  if (!chest) {
    engine::Log::Error(std::string(kTag) + "Chest " + chestId +
                       " is not in the chests document; it cannot be opened");
    return nullptr;
  }
  const int largestBoard = LargestBoard();
  const bool weightsUsable = TotalWeight(*chest) > 0;
  const bool piecesUsable = Chest::IsUsablePiecesAmount(chest->PiecesAmount(), largestBoard);
  if (weightsUsable && piecesUsable) return chest;

  // An entry that cannot be drawn from, or yields no pieces or more than one opening may, is
  // refused: the chest opens as the built-in chest of its id. The built-in chests yield a few
  // pieces each and are taken as they are, also where a tiny collection's boards hold fewer (the
  // extra pieces pay coins), so that a chest never becomes impossible to open.
  const std::string piecesProblem =
      "The pieces amount " + std::to_string(chest->PiecesAmount()) + " of " + chestId + " is not from 1 to " +
      std::to_string(Chest::MostPiecesPerOpening(largestBoard)) + " (the reward screen shows " +
      std::to_string(Chest::kMostPiecesPerOpening) + " pieces, the largest board holds " +
      std::to_string(largestBoard) + ")";
  const std::string weightsProblem = "The rarity weights of " + chestId + " sum to 0 or less";
  auto builtIn = BuiltInChest(chestId);
  if (builtIn && TotalWeight(*builtIn) > 0 && builtIn->PiecesAmount() >= 1) {
    if (!weightsUsable) engine::Log::Error(std::string(kTag) + weightsProblem + "; the built-in odds are used");
    if (!piecesUsable) engine::Log::Error(std::string(kTag) + piecesProblem + "; the built-in chest is used");
    fallback = std::move(*builtIn);
    return &fallback;
  }
  // Reached without a usable built-in chest. The amount is tested first, so an entry with both
  // problems is refused, while one with bad weights alone still opens.
  if (!piecesUsable) {
    engine::Log::Error(std::string(kTag) + piecesProblem + " and there is no built-in chest; it cannot be opened");
    return nullptr;
  }
  engine::Log::Error(std::string(kTag) + weightsProblem + " and there are no built-in odds; every piece is RARITY_1");
  return chest;
}

std::vector<ChestGridPiece> ItemManager::OpenChest(const StorageItemStatePtr& itemState) {
  if (!itemState || !itemState->IsChest()) {
    engine::Log::Error("ItemManager try to open not chest item");
    return {};
  }
  const IStorageItemLevelData* level = itemState->CurrentLevelData();
  if (!level) {
    engine::Log::Error(std::string(kTag) + "The chest has no level data; it cannot be opened");
    return {};
  }
  Chest fallback;
  const Chest* chestData = FindChest(level->RemoteDataChestId(), fallback);
  if (!chestData || !puzzleManager_ || !storageManager_) return {};

  std::vector<PieceRarity> rarities;
  for (int i = 0; i < chestData->PiecesAmount(); ++i) rarities.push_back(RandomRarity(*chestData));
  // Positions are chosen in one call while nothing is revealed yet; asking piece by piece could
  // offer the same free position twice.
  const std::vector<GridPiece> gridPieces = puzzleManager_->GetPiecesPosition(rarities);
  storageManager_->RemoveItem(itemState);
  return RevealPuzzle(gridPieces);
}

// Walks the weights until the running sum passes a number from 0 to total - 1. With weights 70, 25
// and 5, 69 falls in the first entry, 70 to 94 in the second and 95 to 99 in the third. The
// comparison is strict, so an entry of weight 0 is not drawn.
PieceRarity ItemManager::RandomRarity(const Chest& chestData) {
  const int total = TotalWeight(chestData);
  const int r = engine::Random::Shared().Range(0, total);
  long long runningSum = 0;
  for (const auto& [rarity, weight] : chestData.jpPieceRarities()) {
    runningSum += weight;
    if (r < runningSum) return rarity;
  }
  return PieceRarity::RARITY_1;
}

std::vector<ChestGridPiece> ItemManager::RevealPuzzle(const std::vector<GridPiece>& gridPieces) {
  // Taken before the loop because completing a part can move the collection on to another one; the
  // loop must keep asking the part it started with.
  IPicturePartState* current = collectionManager_ ? collectionManager_->CurrentPart() : nullptr;
  std::vector<ChestGridPiece> pieces;
  pieces.reserve(gridPieces.size());
  for (const GridPiece& gridPiece : gridPieces) {
    ChestGridPiece piece;
    piece.gridPiece = gridPiece;
    piece.isOnGrid = puzzleManager_->TryRevealPuzzleAtPosition(gridPiece.gridPosition);
    // Read after the reveal, so the piece that completes the part already reports it.
    piece.isLastPiece = current && current->IsRevealed();
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace game
