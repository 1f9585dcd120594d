// The manager contracts: every manager is reached through one of these interfaces, given to it in
// Init or ResolveDependencies (managers) or read from the ManagerHandler registry (screens).
// Operations are declared in their contract order. Records, states and event arguments named here
// live with their subsystem (save/, config/, storage/, …); this header only declares them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/time/TimeSource.h"
#include "game/core/Event.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// ---- Records and states declared by their subsystems -------------------------------------------
struct GameSave;            // save/GameSave.h
struct StorageItemSave;     // save/GameSave.h
// CellsState() hands out a vector of these by reference, so callers that touch its elements need
// the full definition.
struct StorageCellSave;     // save/GameSave.h

class BasicRemoteData;      // config/…
class ChestsRemoteData;
class CoinsRemoteData;
class SlotResultsRemoteData;
class SlotItemRandomRemoteData;
class StorageTransferChestData;
class TransferPiecesToRewardData;
class PrivacyPolicyData;
class SelfExclusionData;
class AdsRemoteData;

class AnalyticEvent;        // analytics/…
class StorageAnalytics;
class JigsawPuzzleAnalytics;
class LoadingAnalytics;
class PrivacyPolicyAnalytics;
class FtueAnalytics;
class AdsAnalytics;
class CommodityTransactionAnalytics;

class IPieceData;           // core/DataRecords.h
class IPictureData;
class IStorageData;
class IAudioData;
class IStorageItemData;
class PieceTemplate;        // the visual template jigsaw pieces are made from

class IStorageItemState;    // storage/…
class ISlotResult;          // slots/…
class ISlotItem;
// Returned by value inside a vector, so callers of OpenChest() need the full type before they can
// use or destroy the result.
struct ChestGridPiece;      // puzzle/…
struct PieceWithRarity;
struct GridPiece;
// The fixed int base lets this header use the enum without its enumerators; the definition must
// keep the same base.
enum class PieceRarity : int;
class IPictureState;        // pictures/…
class IPicturePartState;

enum class MusicPlacementType : int;  // audio/…
enum class SoundPlacementType : int;

class IPopup;               // ui/…

// Whole-number pair, used for the columns (x) and rows (y) of the merge grid. Equality compares
// both members, so {5, 4} and {4, 5} differ.
struct Vector2Int {
  int x = 0;
  int y = 0;
  bool operator==(const Vector2Int&) const = default;
};

using Callback = std::function<void()>;
using StorageItemStatePtr = std::shared_ptr<IStorageItemState>;
using SlotResultPtr = std::shared_ptr<ISlotResult>;
using SlotItemPtr = std::shared_ptr<ISlotItem>;

// ---- Base contracts ----------------------------------------------------------------------------
class IManager {
 public:
  virtual ~IManager() = default;
  // A manager with nothing to wait for returns a completed task, as DataManager does.
  virtual engine::Task<> Load(engine::CancellationToken ct) = 0;
};

// Save() only refreshes the record in memory, so writing it to disk is a separate step.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  // Copies this manager's live state into the current GameSave (no file I/O).
  virtual void Save() = 0;
};

// Carries no fields of its own: a derived set passed through this type has to be cast back before
// its values can be read.
class IManagerInitParameters {
 public:
  virtual ~IManagerInitParameters() = default;
};

class IPlayerManager {
 public:
  virtual ~IPlayerManager() = default;
};

// ---- Manager contracts -------------------------------------------------------------------------
class ISaveManager {
 public:
  virtual ~ISaveManager() = default;
  virtual GameSave& CurrentSave() = 0;
  virtual bool IsInit() const = 0;
  virtual void Save() = 0;
  // Returns once every save so far has reached the file (or failed); Save may leave the writing
  // to another thread.
  virtual void Flush() {}
  virtual void CanSave(bool canSave) = 0;
  // True when a save exists that could be neither read nor copied aside: the game then runs
  // without saving rather than write over the player's progress.
  virtual bool IsSavingDisabled() const { return false; }
  // A short sentence for the player saying why progress is not saved; empty while saving works.
  virtual std::string SavingDisabledReason() const { return {}; }
  // A short sentence for the player once a save could not be written; empty while none failed.
  virtual std::string SaveFailedNotice() const { return {}; }
};

class IObfuscationSystem {
 public:
  virtual ~IObfuscationSystem() = default;
  // Nothing on failure (the cipher logs "Error: " and the reason).
  virtual std::optional<std::vector<std::uint8_t>> Encrypt(const std::string& data) = 0;
  // Test the optional itself, not the length of the text: an empty string inside it is still a
  // result.
  virtual std::optional<std::string> Decrypt(const std::vector<std::uint8_t>& encrypted) = 0;
};

class IDataManager {
 public:
  virtual ~IDataManager() = default;
  // The list holds raw pointers into the catalogue tree. Callers must not delete them or keep them
  // past that tree, which a later successful DataManager::Init() replaces.
  virtual const std::vector<const IPieceData*>& AllPiecesData() const = 0;
  virtual const PieceTemplate* GetPieceTemplate() const = 0;
  virtual const std::vector<const IPictureData*>& PicturesData() const = 0;
  // DataManager reports a 0 by 0 grid while no catalogue is loaded, so code that divides by a side
  // or indexes a cell must allow for zero.
  virtual const IStorageData& StorageData() const = 0;
  virtual const IAudioData& AudioData() const = 0;
};

// The getters return const references and have no way to report a missing section, so an
// implementation needs an object ready for each of them.
class IRemoteConfigManager {
 public:
  virtual ~IRemoteConfigManager() = default;
  virtual const BasicRemoteData& GetBasicRemoteData() const = 0;
  virtual const ChestsRemoteData& Chests() const = 0;
  virtual const CoinsRemoteData& Coins() const = 0;
  virtual const SlotResultsRemoteData& SlotResults() const = 0;
  virtual const SlotItemRandomRemoteData& SlotItemsRandom() const = 0;
  virtual const StorageTransferChestData& GetStorageTransferChestData() const = 0;
  virtual const TransferPiecesToRewardData& GetTransferPiecesToRewardData() const = 0;
  virtual const PrivacyPolicyData& GetPrivacyPolicyData() const = 0;
  virtual const std::vector<SelfExclusionData>& SelfExcludedPlayers() const = 0;
  virtual const AdsRemoteData& GetAdsRemoteData() const = 0;
};

class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;
  virtual bool IsDebugLogOn() const = 0;
  virtual void SendDelayedEvents() = 0;
  virtual void ResolveDependencies(ISaveManager* saveManager) = 0;
  // Shared ownership lets an implementation keep the event after this call returns.
  virtual void Send(std::shared_ptr<AnalyticEvent> analyticEvent) = 0;
  virtual void SetAnalyticsCollectionPermission(bool isAnalyticsOn) = 0;
  virtual StorageAnalytics& GetStorageAnalytics() = 0;
  virtual JigsawPuzzleAnalytics& GetJigsawPuzzleAnalytics() = 0;
  virtual LoadingAnalytics& GetLoadingAnalytics() = 0;
  virtual PrivacyPolicyAnalytics& GetPrivacyPolicyAnalytics() = 0;
  virtual FtueAnalytics& GetFtueAnalytics() = 0;
  virtual AdsAnalytics& GetAdsAnalytics() = 0;
  virtual CommodityTransactionAnalytics& GetCommodityTransactionAnalytics() = 0;
};

class ICurrencyManager {
 public:
  virtual ~ICurrencyManager() = default;
  virtual Event& OnBasicCurrencyUpdate() = 0;      // OnBasicCurrencyUpdateEventArgs
  virtual Event& OnMoveCurrencyAnimation() = 0;    // OnMoveCurrencyAnimationEventArgs
  virtual Event& OnRefillTimeUpdate() = 0;         // OnRefillTimeUpdateEventArgs
  virtual Event& OnRefillTimeEnd() = 0;            // OnRefillTimeEndEventArgs
  virtual Event& OnStopRefillTimer() = 0;          // no arguments
  virtual int BasicCurrency() const = 0;
  virtual bool HasCurrency(int currency) const = 0;
  virtual bool TrySpendCurrency(int currency) = 0;
  virtual void AddCurrencySilent(int currency) = 0;
  virtual void AddCurrencyWithAnimation(int currency, engine::Vec2 positionForAnimation,
                                        Callback onBefore, Callback onComplete) = 0;
  virtual void InvokeCurrencyAnimation(engine::Vec2 positionForAnimation, int addedCurrency,
                                       Callback onBefore, Callback onComplete,
                                       bool turnOnParticles) = 0;
  virtual void SendSingleReceiveAnalytics(const std::string& transactionId, int startBalance,
                                          const std::string& referenceId) = 0;
  virtual void SpendCurrency(int currency) = 0;
  virtual void RewardVideo(engine::Vec2 position) = 0;
  // Pays a watched rewarded advert's coins (saved and reported like RewardVideo) without showing
  // them; the caller flies them (InvokeCurrencyAnimation) once the advert is off the screen.
  // Returns the coins paid.
  virtual int PayRewardVideo() = 0;
  virtual void TryRefillCurrencyAfterPause() = 0;
  // Local date-time, as microseconds since the epoch shifted to the local clock.
  virtual std::int64_t GetTimeToRestoreFullCoins() const = 0;
  virtual bool IsRefilling() const = 0;
};

class IStorageManager {
 public:
  virtual ~IStorageManager() = default;
  virtual Event& OnItemAddedFromSlot() = 0;   // OnNewItemArgs
  virtual Event& OnItemRemoved() = 0;         // OnItemRemovedEventArgs
  virtual Event& OnNewItemUnlocked() = 0;     // OnNewItemUnlockedEventArgs
  virtual Event& OnItemChange() = 0;          // no arguments
  // This may be the live list, so copy it before calling RemoveItem() while walking it. The
  // entries are shared pointers to mutable states, which a const list does not protect.
  virtual const std::vector<StorageItemStatePtr>& ItemsInStorage() const = 0;
  virtual bool IsSpaceInGrid() const = 0;
  virtual const std::vector<std::string>& UnlockedItemLevelsIds() const = 0;
  virtual Vector2Int GridSize() const = 0;
  // Writes through this non-const reference reach the cell records themselves, and adding or
  // removing entries can invalidate references to them.
  virtual std::vector<StorageCellSave>& CellsState() = 0;
  virtual std::vector<StorageItemStatePtr> GetPossessChestsInStorage() const = 0;
  // Returns nothing although it may not succeed; a caller that must know beforehand asks
  // IsSpaceInGrid() or FreeCellsCount().
  virtual void TryAddNewItemToStorage(const IStorageItemData* itemData, const StorageItemSave& save,
                                      int trayNumber) = 0;
  // An argument taken straight from ItemsInStorage() can be the very entry being erased, so an
  // implementation must not read it after the erase.
  virtual void RemoveItem(const StorageItemStatePtr& itemState) = 0;
  virtual void MoveItem(const StorageItemStatePtr& state, int gridPosition) = 0;
  virtual std::vector<std::string> GetIdItemListInStorage() const = 0;
  virtual void TransferPictureChestsToBasic() = 0;
  virtual int FreeCellsCount() const = 0;
  virtual bool IsChestWithPossibleRarity(const std::vector<PieceRarity>& piecesRarities) const = 0;
  // The vector belongs to the caller: dropping entries from it leaves the storage alone, but the
  // states they point to are shared.
  virtual std::vector<StorageItemStatePtr> GetAllChests() const = 0;
  virtual bool IsCellLockedForTutorial(int cellIndex) const = 0;
  virtual void SetLockedCells(const std::vector<int>& lockedCellIndexes) = 0;
  // Takes no indexes, so it cannot be asked to release a single cell.
  virtual void UnlockCells() = 0;
};

class ISlotManager {
 public:
  virtual ~ISlotManager() = default;
  virtual Event& OnSpinStart() = 0;
  // Read the result only after true; on false it may be null or left from an earlier spin.
  virtual bool TrySpin(SlotResultPtr& result) = 0;
  virtual bool TrySetJackpot(const SlotResultPtr& slotResult) = 0;
  virtual std::vector<SlotItemPtr> GetPossibleElements() const = 0;
  // Asked separately from HasSpaceOnGrid(), so a caller can tell a lack of currency from a lack of
  // room.
  virtual bool HasCurrencyForSpin() const = 0;
  virtual bool HasSpaceOnGrid() const = 0;
  virtual void ForceNextSpinResult(const std::vector<SlotItemPtr>& result) = 0;
};

class IItemManager {
 public:
  virtual ~IItemManager() = default;
  virtual std::vector<ChestGridPiece> OpenChest(const StorageItemStatePtr& itemState) = 0;
};

class IPieceGeneratorManager {
 public:
  virtual ~IPieceGeneratorManager() = default;
  // The caller gets the vector but not the shapes: they must not be deleted and last only as long
  // as their owner.
  virtual std::vector<const IPieceData*> Generate() = 0;
};

class IJigsawPuzzleManager {
 public:
  virtual ~IJigsawPuzzleManager() = default;
  // The full event is exposed, including Clear(), which would also drop the handlers of other
  // subscribers. Unsubscribe with Remove() and your own id.
  virtual Event& OnPuzzlePieceRevealed() = 0;       // read/write; OnPuzzlePieceRevealedEventArgs
  virtual Event& OnPuzzlePieceRevealedDebug() = 0;  // read/write
  virtual bool IsPartToReveal() const = 0;
  virtual bool TryLoadCurrentPart() = 0;
  virtual bool TryRevealPuzzleId(const PieceWithRarity& pieceWithRarity) = 0;
  virtual bool TryRevealPuzzleAtPosition(int position) = 0;
  // The caller does not own this pointer and should test it for null before use.
  virtual IPicturePartState* CurrentPartState() const = 0;
  virtual std::vector<GridPiece> GetPiecesPosition(const std::vector<PieceRarity>& rarity) const = 0;
};

class IPictureCollectionManager {
 public:
  virtual ~IPictureCollectionManager() = default;
  virtual Event& OnPicturePartRevealed() = 0;
  virtual IPictureState* CurrentPicture() const = 0;
  virtual IPicturePartState* CurrentPart() const = 0;
  // To keep a state beyond its owner's life, hold the shared pointer from this list; the other
  // getters here return raw pointers.
  virtual const std::vector<std::shared_ptr<IPictureState>>& PicturesStates() const = 0;
  virtual IPictureState* GetPreviousPictureState() const = 0;
};

class IMissionManager {
 public:
  virtual ~IMissionManager() = default;
  virtual Event& OnNewMission() = 0;                // read/write; OnNewMissionEventArgs
  virtual Event& OnUpdateHighlightElements() = 0;   // read/write; OnUpdateHighlightElementsEventArgs
  virtual Event& OnMissionReady() = 0;              // read/write; OnMissionReadyEventArgs
  virtual bool MissionReady() const = 0;
  // A null pointer can stand for no suitable chest, so test it before use.
  virtual StorageItemStatePtr BestChestToFillMission() const = 0;
  virtual int CurrentMission() const = 0;
  // A method to call, not an event getter like those above. IStorageManager has an OnItemChange()
  // too, and that one returns the event.
  virtual void OnItemChange() = 0;
};

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;
  virtual bool IsInit() const = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowInterstitialAfterCongratulationPopup() = 0;
  virtual void ShowRewarded(std::function<void(bool)> onRewardedCallback) = 0;
  virtual void UpdatePolicyAgreement(bool isAccepted) = 0;
  virtual void OnAppPause(bool pauseStatus) = 0;
  virtual bool CanShowRewardedByAvailability() const = 0;
  virtual bool CanShowRewardedByLimit() const = 0;
  virtual void BlockAdsShowing(bool blockAds) = 0;
  // A rewarded video covers the screen: from its show until it closes or fails to show.
  virtual bool IsRewardedShowing() const = 0;
};

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  virtual bool IsSoundsMuted() const = 0;
  virtual bool IsMusicMuted() const = 0;
  virtual void PlayMusic(MusicPlacementType musicPlacementType) = 0;
  virtual void StopMusic(MusicPlacementType musicPlacementType) = 0;
  // Default arguments follow the static type of the object, so an override should repeat the same
  // default to behave alike through either type.
  virtual void PlaySound(SoundPlacementType placementType, bool isLoop = false) = 0;
  virtual void StopSound(SoundPlacementType soundPlacement) = 0;
  virtual bool IsSoundPlaying(SoundPlacementType soundPlacement) const = 0;
  // The sense is opposite to IsMusicMuted(): true here corresponds to false there.
  virtual void EnableMusic(bool isEnable) = 0;
  virtual void EnableSounds(bool isEnable) = 0;
};

// A popup template is a factory that builds a fresh popup's node tree under the given parent (the
// popup layer) and returns the popup; typed helpers live in ui/IPopup.h.
using PopupTemplate = std::function<IPopup*(engine::Node& parent)>;

class IPopupManager {
 public:
  virtual ~IPopupManager() = default;
  // With only a template given, tabs stay below the blend, the blend lets the popup close and no
  // clouds show. The three flags are all bool, so the compiler will not notice a swapped pair.
  virtual IPopup* ShowPopup(const PopupTemplate& popupTemplate, bool showTabsAboveBlend = false,
                            bool blendLetClosePopup = true, bool showClouds = false) = 0;
  virtual void ShowRewardAdPopup() = 0;
  virtual void ShowNoGridSpacePopup() = 0;
  virtual void ShowNoChestsPopup() = 0;
  // Here showTabsAboveBlend is the second flag, while in ShowPopup() it is the first.
  virtual void ShowComingSoonPopup(bool showOkButton, bool showTabsAboveBlend) = 0;
  virtual void ShowNoAdsPopup() = 0;
};

class IPrivacyPolicyManager {
 public:
  virtual ~IPrivacyPolicyManager() = default;
  virtual const std::string& DeviceId() const = 0;
  virtual bool IsPrivacyAccepted() const = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenTermsAndConditions() = 0;
  virtual void OpenResponsiblePlay() = 0;
  virtual void AcceptPolicy() = 0;
  // Kept apart from AcceptPolicy(), so that showing the policy does not count as accepting it.
  virtual void PolicyShown() = 0;
  virtual void UnacceptPolicy() = 0;
};

class ISelfExclusionManager {
 public:
  virtual ~ISelfExclusionManager() = default;
  virtual bool IsExcluded() const = 0;
};

class INotificationsManager {
 public:
  virtual ~INotificationsManager() = default;
  virtual bool IsNotificationsOn() const = 0;
  // The callback carries no answer; read IsNotificationsOn() in it to learn the outcome.
  virtual void EnableNotification(Callback permissionCallback) = 0;
};

}  // namespace game
