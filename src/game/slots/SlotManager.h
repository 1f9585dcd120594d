// The slot machine: decides whether a spin may happen, takes its coins, draws the result from the
// "slot_results" and "slot_items" documents (a weighted pattern, then its signs and storage items,
// shuffled among the reels) and detects and pays jackpots. The documents and the spin cost are
// taken once, at Load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/ManagerInterfaces.h"
#include "game/slots/SlotDrawData.h"
#include "game/slots/SlotResult.h"
#include "game/slots/SlotSignItem.h"
#include "game/slots/SlotStorageItem.h"

namespace game {

class SlotManager final : public ISlotManager, public IManager {
 public:
  static constexpr const char* kLogTag = "[SlotManager] ";

  // The popup manager is kept for the spin screen's refusals (see SpinRefusalPopup.h).
  void Init(IRemoteConfigManager* remoteConfig, IStorageManager* storageManager, IDataManager* dataManager,
            IPictureCollectionManager* collectionManager, ICurrencyManager* currencyManager,
            IPopupManager* popupManager);
  engine::Task<> Load(engine::CancellationToken ct) override;

  // Raised when a spin has been paid, before its result is drawn.
  Event& OnSpinStart() override { return onSpinStart_; }
  // Refuses (result empty, nothing taken) without a free grid cell or without the coins; else
  // pays, raises OnSpinStart and draws the result (or hands out the forced one). A drawn result
  // has one entry per reel; a reel whose item could not be drawn holds an empty entry.
  bool TrySpin(SlotResultPtr& result) override;
  // Pays a jackpot's coins silently; false (nothing paid) for no jackpot.
  bool TrySetJackpot(const SlotResultPtr& slotResult) override;
  // Every picture's sign, then every storage item a spin may bring now.
  std::vector<SlotItemPtr> GetPossibleElements() const override;
  bool HasCurrencyForSpin() const override;
  bool HasSpaceOnGrid() const override;
  // The next successful spin yields exactly these symbols, unshuffled, with no jackpot.
  void ForceNextSpinResult(const std::vector<SlotItemPtr>& result) override;

  int SpinCost() const { return _spinCost; }
  const SlotResultsDrawData& SlotResults() const { return _slotResults; }
  const SlotItemsDrawData& SlotItemsRandom() const { return _slotItemsRandom; }

 private:
  const SlotResultRemoteData* DrawPattern() const;
  SlotResultPtr BuildResult(const SlotResultRemoteData& pattern);
  SlotItemPtr DrawSign(bool isSame);
  SlotItemPtr DrawStorageItem(bool isSame);
  JackpotType DetectJackpot(const std::vector<SlotItemPtr>& symbols) const;

  // The entries of "slot_items" whose level the player may receive now and whose family exists,
  // in document order. Kept until a level is unlocked or the current picture changes.
  const std::vector<const SlotStorageItemRemoteData*>& PossibleStorageItems() const;
  std::vector<const SlotStorageItemRemoteData*> FindPossibleStorageItems() const;
  // The basic family with this id, else the current picture's chests; nullptr when neither.
  const IStorageItemData* FindFamily(const std::string& storageItemId) const;
  const IPictureData* CurrentPictureData() const;

  Event onSpinStart_;
  SlotResultsDrawData _slotResults;
  SlotItemsDrawData _slotItemsRandom;
  IRemoteConfigManager* _remoteConfig = nullptr;
  IStorageManager* _storageManager = nullptr;
  IDataManager* _dataManager = nullptr;
  IPictureCollectionManager* _collectionManager = nullptr;
  ICurrencyManager* _currencyManager = nullptr;
  IPopupManager* _popupManager = nullptr;
  std::shared_ptr<SlotSignItem> _sameSignItem;
  std::shared_ptr<SlotStorageItem> _sameStorageItem;
  bool _isCurrentPictureSign = false;
  int _spinCost = 0;
  bool _spinForced = false;
  std::vector<SlotItemPtr> _forcedResult;

  // What PossibleStorageItems found, and what it depends on: the unlocked levels (a list that
  // only grows) and the current picture.
  struct PossibleItems {
    bool found = false;
    const std::vector<std::string>* unlocked = nullptr;
    std::size_t unlockedCount = 0;
    std::string lastUnlocked;
    const IPictureData* picture = nullptr;
    std::vector<const SlotStorageItemRemoteData*> items;
  };
  mutable PossibleItems possible_;
};

}  // namespace game
