#include "game/puzzle/ItemManager.h"

namespace game {

void ItemManager::Init(IJigsawPuzzleManager* puzzleManager, IStorageManager* storageManager,
                       IRemoteConfigManager* remoteConfig, IPictureCollectionManager* collectionManager) {
  puzzleManager_ = puzzleManager;
  storageManager_ = storageManager;
  remoteConfig_ = remoteConfig;
  collectionManager_ = collectionManager;
}

engine::Task<> ItemManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }

// Completed with the puzzle rules.
std::vector<ChestGridPiece> ItemManager::OpenChest(const StorageItemStatePtr&) { return {}; }

}  // namespace game
