// The slot machine. Load takes the spin results, the item draw and the spin cost from remote
// configuration.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

class SlotManager final : public ISlotManager, public IManager {
 public:
  void Init(IRemoteConfigManager* remoteConfig, IStorageManager* storageManager, IDataManager* dataManager,
            IPictureCollectionManager* collectionManager, ICurrencyManager* currencyManager,
            IPopupManager* popupManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  Event& OnSpinStart() override { return onSpinStart_; }
  bool TrySpin(SlotResultPtr& result) override;
  bool TrySetJackpot(const SlotResultPtr& slotResult) override;
  std::vector<SlotItemPtr> GetPossibleElements() const override;
  bool HasCurrencyForSpin() const override;
  bool HasSpaceOnGrid() const override;
  void ForceNextSpinResult(const std::vector<SlotItemPtr>& result) override;

  int SpinCost() const { return spinCost_; }
  const SlotResultsRemoteData* SlotResults() const { return slotResults_; }
  const SlotItemRandomRemoteData* SlotItemsRandom() const { return slotItemsRandom_; }

 private:
  IRemoteConfigManager* remoteConfig_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  IDataManager* dataManager_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
  ICurrencyManager* currencyManager_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  const SlotResultsRemoteData* slotResults_ = nullptr;
  const SlotItemRandomRemoteData* slotItemsRandom_ = nullptr;
  int spinCost_ = 0;
  Event onSpinStart_;
};

}  // namespace game
