// Opens chests into jigsaw pieces.
#pragma once

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

class ItemManager final : public IItemManager, public IManager {
 public:
  void Init(IJigsawPuzzleManager* puzzleManager, IStorageManager* storageManager,
            IRemoteConfigManager* remoteConfig, IPictureCollectionManager* collectionManager);
  engine::Task<> Load(engine::CancellationToken ct) override;
  std::vector<ChestGridPiece> OpenChest(const StorageItemStatePtr& itemState) override;

 private:
  IJigsawPuzzleManager* puzzleManager_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
};

}  // namespace game
