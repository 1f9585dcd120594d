// Opens chests into jigsaw pieces in one synchronous call: draws each piece's rarity from the
// chest level's odds, places the pieces on free positions of the current part (kept apart), takes
// the chest off the grid and reveals the positions. Board, grid and save are final before the
// pieces are returned; pieces without a free position come back off the board (position -1).
#pragma once

#include <string>
#include <vector>

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

class Chest;

class ItemManager final : public IItemManager, public IManager {
 public:
  void Init(IJigsawPuzzleManager* puzzleManager, IStorageManager* storageManager,
            IRemoteConfigManager* remoteConfig, IPictureCollectionManager* collectionManager);
  engine::Task<> Load(engine::CancellationToken ct) override;
  // One piece per drawn rarity, in draw order. A state that is not a chest, or a chest level the
  // chests document does not list, opens to nothing and changes nothing. A document entry whose
  // odds sum to nothing, or whose pieces amount is below one or above the largest board of the
  // collection, gives way to the built-in chest of its id, taken as it is (logged); without one,
  // odds that sum to nothing give RARITY_1 pieces and a pieces amount out of range leaves the
  // chest unopened.
  std::vector<ChestGridPiece> OpenChest(const StorageItemStatePtr& itemState) override;

  // A weighted draw over the chest's rarity weights, in document order (RARITY_1 for no entry).
  static PieceRarity RandomRarity(const Chest& chestData);

 private:
  std::vector<ChestGridPiece> RevealPuzzle(const std::vector<GridPiece>& gridPieces);
  // The chest of `chestId` whose odds can be drawn from, or nullptr when it cannot be opened.
  const Chest* FindChest(const std::string& chestId, Chest& fallback) const;
  // The most positions any part of the collection has (0 without pictures).
  int LargestBoard() const;

  IJigsawPuzzleManager* puzzleManager_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
};

}  // namespace game
