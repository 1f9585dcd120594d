// Picture and part progress. The boot creates and wires it; the storage manager is handed over
// after the self-exclusion gate (ResolveDependencies).
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class PictureCollectionManager final : public IPictureCollectionManager, public IManager, public ISaveable {
 public:
  void Init(IDataManager* dataManager, ISaveManager* saveManager, ICurrencyManager* currencyManager,
            IRemoteConfigManager* remoteConfigManager);
  void ResolveDependencies(IStorageManager* storageManager);
  engine::Task<> Load(engine::CancellationToken ct) override;
  void Save() override;

  Event& OnPicturePartRevealed() override { return onPicturePartRevealed_; }
  IPictureState* CurrentPicture() const override;
  IPicturePartState* CurrentPart() const override;
  const std::vector<std::shared_ptr<IPictureState>>& PicturesStates() const override { return picturesStates_; }
  IPictureState* GetPreviousPictureState() const override;

  IStorageManager* StorageManager() const { return storageManager_; }

 private:
  IDataManager* dataManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  ICurrencyManager* currencyManager_ = nullptr;
  IRemoteConfigManager* remoteConfigManager_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  std::vector<std::shared_ptr<IPictureState>> picturesStates_;
  Event onPicturePartRevealed_;
};

}  // namespace game
