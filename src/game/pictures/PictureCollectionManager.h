// Progress through the picture collection, played strictly in catalogue order one part at a time.
// Load builds a state per catalogue picture from the save and makes the first picture in progress
// (or the first locked one, which it unlocks) current. A finished part pays RewardAfterFinishPart;
// a finished picture turns the picture chests left on the grid into basic chests and makes the
// next locked picture current. Every change of the current picture is saved at once. The boot
// creates and wires it; the storage manager is handed over after the self-exclusion gate
// (ResolveDependencies).
#pragma once

#include <memory>

#include "game/core/ManagerInterfaces.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureEvents.h"

namespace game {

class PictureCollectionManager final : public IPictureCollectionManager, public IManager, public ISaveable {
 public:
  static constexpr const char* kRewardReference = "RevealPicture";

  PictureCollectionManager() = default;
  ~PictureCollectionManager() override;
  PictureCollectionManager(const PictureCollectionManager&) = delete;
  PictureCollectionManager& operator=(const PictureCollectionManager&) = delete;

  void Init(IDataManager* dataManager, ISaveManager* saveManager, ICurrencyManager* currencyManager,
            IRemoteConfigManager* remoteConfigManager);
  void ResolveDependencies(IStorageManager* storageManager);
  // Completes the current parts whose saved positions already cover the board (a save cut short
  // between a part's last reveal and its completion), each as its last reveal would have: the
  // reward, the next part or picture. Run by the boot once the balance and the grid are loaded.
  void CompleteFilledParts();
  engine::Task<> Load(engine::CancellationToken ct) override;
  // Copies every picture's state, locked ones included, into the save in catalogue order.
  void Save() override;
  // Stops listening to the current picture.
  void Dispose();

  Event& OnPicturePartRevealed() override { return onPicturePartRevealed_; }
  IPictureState* CurrentPicture() const override { return _currentPictureState; }
  IPicturePartState* CurrentPart() const override;
  const std::vector<std::shared_ptr<IPictureState>>& PicturesStates() const override { return _allPicturesStates; }
  // The picture before the current one in catalogue order; once the collection is finished, the
  // last picture finished. None (with a warning) for the first picture.
  IPictureState* GetPreviousPictureState() const override;

  IStorageManager* StorageManager() const { return _storageManager; }

 private:
  IPictureState* FirstPictureInProgress() const;
  // The first picture neither unlocked nor revealed, unlocked; nullptr when there is none.
  IPictureState* UnlockFirstLockedPicture();
  void Subscribe(IPictureState* picture);
  void Unsubscribe();
  void PicturePartRevealed(const void* sender, const OnPartRevealedEventArgs& args);
  void TryStartRevealNextPicture();
  void SaveGame();

  IDataManager* _dataManager = nullptr;
  ISaveManager* _saveManager = nullptr;
  ICurrencyManager* _currencyManager = nullptr;
  IRemoteConfigManager* _remoteConfigManager = nullptr;
  IStorageManager* _storageManager = nullptr;
  std::vector<std::shared_ptr<IPictureState>> _allPicturesStates;
  // Saved pictures this catalogue does not list (a later content's), written back untouched.
  std::vector<PictureStateSave> _unknownPictureRecords;
  IPictureState* _currentPictureState = nullptr;
  int partRevealedHandler_ = 0;
  int saveHandler_ = 0;
  // Counts the parts finished in this run (the game has one collection manager per process).
  int _transactionId = 0;
  Event onPicturePartRevealed_;
};

}  // namespace game
