#include "game/puzzle/ItemManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/ChestsRemoteData.h"
#include "game/config/DefaultRemoteDocuments.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/storage/IStorageItemState.h"

namespace game {
namespace {
constexpr const char* kTag = "[ItemManager] ";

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

const Chest* ItemManager::FindChest(const std::string& chestId, Chest& fallback) const {
  const Chest* chest = remoteConfig_ ? remoteConfig_->Chests().Chests().Find(chestId) : nullptr;
  if (!chest) {
    engine::Log::Error(std::string(kTag) + "Chest " + chestId +
                       " is not in the chests document; it cannot be opened");
    return nullptr;
  }
  if (TotalWeight(*chest) > 0) return chest;
  // Odds that sum to nothing cannot be drawn from: the chest opens with its built-in odds.
  auto builtIn = BuiltInChest(chestId);
  if (builtIn && TotalWeight(*builtIn) > 0) {
    engine::Log::Error(std::string(kTag) + "The rarity weights of " + chestId +
                       " sum to 0 or less; the built-in odds are used");
    fallback = std::move(*builtIn);
    return &fallback;
  }
  engine::Log::Error(std::string(kTag) + "The rarity weights of " + chestId +
                     " sum to 0 or less and there are no built-in odds; every piece is RARITY_1");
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
  const std::vector<GridPiece> gridPieces = puzzleManager_->GetPiecesPosition(rarities);
  storageManager_->RemoveItem(itemState);
  return RevealPuzzle(gridPieces);
}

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
  IPicturePartState* current = collectionManager_ ? collectionManager_->CurrentPart() : nullptr;
  std::vector<ChestGridPiece> pieces;
  pieces.reserve(gridPieces.size());
  for (const GridPiece& gridPiece : gridPieces) {
    ChestGridPiece piece;
    piece.gridPiece = gridPiece;
    piece.isOnGrid = puzzleManager_->TryRevealPuzzleAtPosition(gridPiece.gridPosition);
    piece.isLastPiece = current && current->IsRevealed();
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace game
