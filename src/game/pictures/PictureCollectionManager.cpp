/*
 * Turns the content's pictures and the saved records into live states and keeps one picture
 * current, listening to that one alone. When one of its parts is finished, the handler pays the
 * reward, passes the event on, moves to the next picture if this one is complete, and asks for a
 * save. Init has to run before Load, and ResolveDependencies before a picture is completed, since
 * its chests are then handed to the storage manager. A null current picture after a successful
 * Load means nothing is left to reveal.
 */
#include "game/pictures/PictureCollectionManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/config/BasicRemoteData.h"
#include "game/config/CoinGrants.h"
#include "game/core/DataRecords.h"
#include "game/pictures/PictureState.h"
#include "game/save/GameSave.h"

namespace game {

// The handlers capture `this`, and the states are held by shared pointers that may outlive the
// manager, so the handlers are removed here.
PictureCollectionManager::~PictureCollectionManager() { Dispose(); }

void PictureCollectionManager::Init(IDataManager* dataManager, ISaveManager* saveManager,
                                    ICurrencyManager* currencyManager, IRemoteConfigManager* remoteConfigManager) {
  _dataManager = dataManager;
  _saveManager = saveManager;
  _currencyManager = currencyManager;
  _remoteConfigManager = remoteConfigManager;
}

void PictureCollectionManager::ResolveDependencies(IStorageManager* storageManager) {
  _storageManager = storageManager;
}

void PictureCollectionManager::CompleteFilledParts() {
  // Each completion moves on by one part, so the loop ends within the collection's part count.
  while (IPicturePartState* part = CurrentPart()) {
    // False means an ordinary part that still has pieces to reveal, or one that cannot complete;
    // without the break the same part would be tried forever.
    if (!part->TryCompleteFilledBoard()) break;
  }
}

engine::Task<> PictureCollectionManager::Load(engine::CancellationToken) {
  // Has to come before the clear: it removes the handlers through _currentPictureState, which
  // points into the list being emptied.
  Dispose();
  _allPicturesStates.clear();
  _currentPictureState = nullptr;
  if (!_dataManager || !_saveManager) {
    engine::Log::Error("[PictureCollectionManager] Load without the data or save manager; the collection is empty");
    return engine::CompletedTask();
  }
  const auto& records = _saveManager->CurrentSave().pictureStates;
  _unknownPictureRecords.clear();
  for (const auto& saved : records) {
    bool known = false;
    for (const IPictureData* data : _dataManager->PicturesData()) known = known || (data && data->Id() == saved.pictureId);
    // With saved ids 1 and 9 and content ids 1 and 2, record 9 is set aside here, picture 1 takes
    // its record below and picture 2 starts from a default one.
    if (!known) _unknownPictureRecords.push_back(saved);
  }
  if (!_unknownPictureRecords.empty())
    engine::Log::Info("[PictureCollectionManager] The save holds " + std::to_string(_unknownPictureRecords.size()) +
                      " pictures this content does not have; they are kept as they are");
  for (const IPictureData* data : _dataManager->PicturesData()) {
    PictureStateSave record;
    for (const auto& saved : records) {
      if (saved.pictureId == data->Id()) {
        record = saved;
        break;
      }
    }
    _allPicturesStates.push_back(std::make_shared<PictureState>(data, std::move(record)));
  }
  // A picture already under way wins over unlocking a new one, so a reload resumes it. Only when
  // there is none is the next locked picture opened, in content order.
  _currentPictureState = FirstPictureInProgress();
  if (!_currentPictureState) _currentPictureState = UnlockFirstLockedPicture();
  if (_currentPictureState) Subscribe(_currentPictureState);
  return engine::CompletedTask();
}

IPictureState* PictureCollectionManager::FirstPictureInProgress() const {
  for (const auto& picture : _allPicturesStates)
    if (picture->IsUnlock() && !picture->IsRevealed()) return picture.get();
  return nullptr;
}

IPictureState* PictureCollectionManager::UnlockFirstLockedPicture() {
  for (const auto& picture : _allPicturesStates) {
    // The revealed check skips a picture without parts: it counts as revealed though it can never
    // be unlocked, and as the current picture it would offer no part to play.
    if (!picture->IsUnlock() && !picture->IsRevealed()) {
      picture->SetAsUnlocked();
      return picture.get();
    }
  }
  return nullptr;
}

IPicturePartState* PictureCollectionManager::CurrentPart() const {
  if (!_currentPictureState) return nullptr;
  for (IPicturePartState* part : _currentPictureState->Parts())
    if (part->IsUnlock() && !part->IsRevealed()) return part;
  return nullptr;
}

IPictureState* PictureCollectionManager::GetPreviousPictureState() const {
  // Once the collection is finished the picture before "none" is the last one finished.
  if (!_currentPictureState) {
    for (auto it = _allPicturesStates.rbegin(); it != _allPicturesStates.rend(); ++it)
      if ((*it)->IsRevealed()) return it->get();
  }
  // Starts at 1 because the first picture has no predecessor; when it is the current one, the
  // search falls through to the warning.
  for (std::size_t i = 1; i < _allPicturesStates.size(); ++i)
    if (_allPicturesStates[i].get() == _currentPictureState) return _allPicturesStates[i - 1].get();
  engine::Log::Warning("No previous picture state");
  return nullptr;
}

void PictureCollectionManager::Subscribe(IPictureState* picture) {
  partRevealedHandler_ = picture->OnPartReveled().AddTyped<OnPartRevealedEventArgs>(
      [this](const void* sender, const OnPartRevealedEventArgs& args) { PicturePartRevealed(sender, args); });
  saveHandler_ = picture->OnSave().Add([this](const void*, const EventArgs&) { SaveGame(); });
}

void PictureCollectionManager::Unsubscribe() {
  // The handler ids belong to the current picture, so this has to run before _currentPictureState
  // is changed.
  if (!_currentPictureState) return;
  _currentPictureState->OnPartReveled().Remove(partRevealedHandler_);
  _currentPictureState->OnSave().Remove(saveHandler_);
  partRevealedHandler_ = saveHandler_ = 0;
}

void PictureCollectionManager::Dispose() { Unsubscribe(); }

void PictureCollectionManager::SaveGame() {
  if (_saveManager) _saveManager->Save();
}

void PictureCollectionManager::PicturePartRevealed(const void* sender, const OnPartRevealedEventArgs& args) {
  // Taken before the grant, so the analytics below report the balance the reward was added to.
  const int startBalance = _currencyManager ? _currencyManager->BasicCurrency() : 0;
  if (_currencyManager && _remoteConfigManager)
    _currencyManager->AddCurrencySilent(CheckedCoinGrant(_remoteConfigManager->GetBasicRemoteData(),
                                                         CoinGrant::RewardAfterFinishPart, "[PictureCollectionManager] "));
  // Listeners run after the coins are added but before the next picture is chosen: if this part
  // completed the picture, CurrentPart still looks in the finished one and returns nullptr.
  onPicturePartRevealed_.Invoke(sender, args);
  if (args.PictureState && args.PictureState->IsRevealed()) TryStartRevealNextPicture();
  ++_transactionId;
  if (_currencyManager)
    _currencyManager->SendSingleReceiveAnalytics(std::to_string(_transactionId), startBalance, kRewardReference);
  SaveGame();
}

void PictureCollectionManager::TryStartRevealNextPicture() {
  // Equal while the current picture still has an unlocked part to reveal, and also when both are
  // null because the collection is finished; neither case needs a switch.
  if (FirstPictureInProgress() == _currentPictureState) return;
  Unsubscribe();
  if (_storageManager)
    _storageManager->TransferPictureChestsToBasic();
  else
    engine::Log::Error("[PictureCollectionManager] No storage manager yet; picture chests stay as they are");
  _currentPictureState = UnlockFirstLockedPicture();
  if (_currentPictureState) Subscribe(_currentPictureState);
  // The unlock ran before Subscribe, so the save handler was not yet listening to the new picture;
  // the save is requested directly.
  SaveGame();
}

void PictureCollectionManager::Save() {
  if (!_saveManager) return;
  auto& records = _saveManager->CurrentSave().pictureStates;
  // Rebuilt from the live states rather than patched. This only fills the save record; SaveGame is
  // what asks the save manager to save.
  records.clear();
  for (const auto& picture : _allPicturesStates) records.push_back(picture->Save());
  // Copied, not moved, so that the next Save can append the same unknown records again.
  records.insert(records.end(), _unknownPictureRecords.begin(), _unknownPictureRecords.end());
}

}  // namespace game
