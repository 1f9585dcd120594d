/*
 * Runs a spin from its checks to the finished row. TrySpin checks the grid and spends the coins,
 * then either hands out the forced symbols or lets DrawPattern pick a pattern and BuildResult
 * fill, shuffle and judge it. While a row is being built, the draw methods share the last sign,
 * the last storage item and the current-picture flag, so BuildResult clears them before it draws.
 * Patterns and storage entries are passed around as pointers into the documents taken by Load, so
 * Load has to come before the first draw.
 */
#include "game/slots/SlotManager.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/BasicRemoteData.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPictureState.h"
#include "game/slots/SlotEmptyItem.h"
#include "game/slots/WeightedDraw.h"

namespace game {
namespace {

int StorageItemCount(const SlotResultRemoteData& pattern) {
  return static_cast<int>(std::count(pattern.Content().begin(), pattern.Content().end(),
                                     SlotItemType::storage_item));
}

// Looks the level up by its number, not by its position. A family without a level 1 gives an empty
// id, which matches no entry in FindPossibleStorageItems because the ids compared there contain an
// underscore.
std::string FirstLevelId(const IStorageItemData& family) {
  for (const IStorageItemLevelData* level : family.Levels())
    if (level && level->Level() == 1) return level->Id();
  return {};
}

}  // namespace

void SlotManager::Init(IRemoteConfigManager* remoteConfig, IStorageManager* storageManager,
                       IDataManager* dataManager, IPictureCollectionManager* collectionManager,
                       ICurrencyManager* currencyManager, IPopupManager* popupManager) {
  _remoteConfig = remoteConfig;
  _storageManager = storageManager;
  _dataManager = dataManager;
  _collectionManager = collectionManager;
  _currencyManager = currencyManager;
  _popupManager = popupManager;
}

engine::Task<> SlotManager::Load(engine::CancellationToken) {
  if (_remoteConfig) {
    _slotResults = SlotResultsDrawData::From(_remoteConfig->SlotResults());
    _slotItemsRandom = SlotItemsDrawData::From(_remoteConfig->SlotItemsRandom());
    _spinCost = CheckedSpinCost(_remoteConfig->GetBasicRemoteData().SpinCost());
    // The cached list points into the entries of the _slotItemsRandom just replaced, so it must
    // not survive the assignment.
    possible_ = {};
  } else {
    engine::Log::Error(std::string(kLogTag) + "loaded without remote configuration");
  }
  return engine::CompletedTask();
}

bool SlotManager::TrySpin(SlotResultPtr& result) {
  result.reset();
  // Must stay ahead of TrySpendCurrency: in the reverse order a full grid would take the coins and
  // give no spin.
  if (!HasSpaceOnGrid()) return false;
  if (!_currencyManager || !_currencyManager->TrySpendCurrency(_spinCost)) return false;

  // Raised before the forced flag is read, so a listener that calls ForceNextSpinResult during the
  // event decides this very spin.
  onSpinStart_.Invoke(this);

  if (_spinForced) {
    result = std::make_shared<SlotResult>(_forcedResult, JackpotType::None, false);
    _spinForced = false;
    _forcedResult.clear();
    return true;
  }
  const SlotResultRemoteData* pattern = DrawPattern();
  if (!pattern) {
    engine::Log::Error(std::string(kLogTag) + "no slot result to draw from");
    result = std::make_shared<SlotResult>();
    return true;
  }
  result = BuildResult(*pattern);
  return true;
}

bool SlotManager::TrySetJackpot(const SlotResultPtr& slotResult) {
  if (!slotResult || slotResult->GetJackpotType() == JackpotType::None) return false;
  const JackpotRewardRemoteData* reward = _slotResults.JackpotReward().Find(slotResult->GetJackpotType());
  // A jackpot the document does not reward pays nothing and is no jackpot.
  if (!reward || !_currencyManager) return false;
  // Each call adds the coins again, so a result must be passed here only once.
  _currencyManager->AddCurrencySilent(reward->CoinReward());
  return true;
}

std::vector<SlotItemPtr> SlotManager::GetPossibleElements() const {
  std::vector<SlotItemPtr> elements;
  if (_dataManager) {
    for (const IPictureData* picture : _dataManager->PicturesData())
      if (picture) elements.push_back(std::make_shared<SlotSignItem>(picture->PictureSign()));
  }
  for (const SlotStorageItemRemoteData* entry : PossibleStorageItems())
    elements.push_back(std::make_shared<SlotStorageItem>(FindFamily(entry->StorageItemId()), entry->Level()));
  return elements;
}

bool SlotManager::HasCurrencyForSpin() const {
  return _currencyManager && _currencyManager->HasCurrency(_spinCost);
}

bool SlotManager::HasSpaceOnGrid() const { return _storageManager && _storageManager->IsSpaceInGrid(); }

// A second call before the next successful spin replaces the first. A refused spin leaves the
// forced symbols waiting, because TrySpin returns before it reads the flag.
void SlotManager::ForceNextSpinResult(const std::vector<SlotItemPtr>& result) {
  _forcedResult = result;
  _spinForced = true;
}

const SlotResultRemoteData* SlotManager::DrawPattern() const {
  const auto& results = _slotResults.Results();
  if (results.empty()) return nullptr;
  const int freeCells = _storageManager ? _storageManager->FreeCellsCount() : 0;

  std::vector<const SlotResultRemoteData*> candidates;
  // With 2 free cells, a pattern of three storage items is left out and one of two stays; from 3
  // free cells on, every pattern is a candidate without counting.
  for (const auto& [key, pattern] : results)
    if (freeCells >= 3 || StorageItemCount(pattern) <= freeCells) candidates.push_back(&pattern);

  const auto drawn =
      DrawWeightedIndex(candidates, [](const SlotResultRemoteData* pattern) { return pattern->Weight(); });
  if (drawn) return candidates[*drawn];
  // When the draw yields no index, the last pattern of the document stands in, so a non-empty
  // document always gives a pattern.
  return &results[results.size() - 1].second;
}

SlotResultPtr SlotManager::BuildResult(const SlotResultRemoteData& pattern) {
  _sameSignItem.reset();
  _sameStorageItem.reset();
  // The flag still holds the previous spin's value, since only the two items are cleared at the
  // end. Left as it was, it could turn a Signs jackpot into SignsCurrent.
  _isCurrentPictureSign = false;

  std::vector<SlotItemPtr> symbols;
  for (SlotItemType type : pattern.Content()) {
    SlotItemPtr symbol =
        type == SlotItemType::storage_item ? DrawStorageItem(pattern.ItemSame()) : DrawSign(pattern.SignSame());
    // A reel without a symbol keeps its place, so the shuffle moves every reel as usual.
    symbols.push_back(symbol ? std::move(symbol) : std::make_shared<SlotEmptyItem>());
  }

  const int n = static_cast<int>(symbols.size());
  // A Fisher-Yates shuffle: with three symbols, the first place takes one of indices 0 to 2, the
  // second one of 1 to 2, and the last keeps what is left. It relies on Range excluding its upper
  // bound, since n is no valid index.
  for (int i = 0; i + 1 < n; ++i) {
    const int j = engine::Random::Shared().Range(i, n);
    std::swap(symbols[static_cast<std::size_t>(i)], symbols[static_cast<std::size_t>(j)]);
  }

  // Must be judged before the next line moves the symbols away.
  const JackpotType jackpot = DetectJackpot(symbols);
  auto result = std::make_shared<SlotResult>(std::move(symbols), jackpot, _isCurrentPictureSign);
  _sameSignItem.reset();
  _sameStorageItem.reset();
  return result;
}

JackpotType SlotManager::DetectJackpot(const std::vector<SlotItemPtr>& symbols) const {
  // A reel left without a symbol cannot make the row a jackpot.
  if (symbols.empty() ||
      std::any_of(symbols.begin(), symbols.end(), [](const SlotItemPtr& symbol) { return symbol->IsEmpty(); }))
    return JackpotType::None;
  const ISlotItem& first = *symbols.front();
  const bool allAlike = std::all_of(symbols.begin(), symbols.end(), [&first](const SlotItemPtr& symbol) {
    return symbol->Sprite() == first.Sprite();
  });
  if (!allAlike) return JackpotType::None;
  JackpotType jackpot = JackpotType::Items;
  // The flag says that some sign of the row came from the current picture; as all symbols are
  // alike here, it holds for the whole row.
  if (first.IsSign()) jackpot = _isCurrentPictureSign ? JackpotType::SignsCurrent : JackpotType::Signs;
  // A jackpot the document does not reward counts as none.
  if (!_slotResults.JackpotReward().Contains(jackpot)) return JackpotType::None;
  return jackpot;
}

SlotItemPtr SlotManager::DrawSign(bool isSame) {
  if (isSame && _sameSignItem) return _sameSignItem;
  auto& random = engine::Random::Shared();

  // r falls between 0 and the sum of both weights. With weights 70 and 30 that is 0 to 100: the 70
  // values below 70 choose another picture, the 31 from 70 up choose the current one. The sum is
  // made in 64 bits and capped at INT_MAX, so two large weights cannot overflow an int.
  const long long bound =
      static_cast<long long>(_slotItemsRandom.PictureSignWeight()) + _slotItemsRandom.NoPictureSignWeight() + 1;
  const int r = random.Range(0, bound > INT_MAX ? INT_MAX : static_cast<int>(bound));

  const IPictureData* current = CurrentPictureData();
  std::vector<std::string> others;
  if (_dataManager) {
    for (const IPictureData* picture : _dataManager->PicturesData())
      if (picture && (!current || picture->Id() != current->Id())) others.push_back(picture->PictureSign());
  }

  std::string image;
  // Without a current picture r is ignored and another picture is used; without other pictures the
  // current one is used whatever r says.
  if ((r < _slotItemsRandom.PictureSignWeight() || !current) && !others.empty()) {
    image = others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
  } else if (current) {
    image = current->PictureSign();
    _isCurrentPictureSign = true;
  } else {
    engine::Log::Error(std::string(kLogTag) + "no picture to draw a sign from");
  }

  if (!isSame && _sameSignItem && _sameSignItem->Sprite() == image) {
    // Two successive signs of a result without SignSame differ; with fewer than two other
    // pictures the current picture's sign stands in, and a lone picture repeats its sign.
    std::optional<std::string> different;
    // With others A and B, a repeated A becomes B and a repeated B becomes A. With A alone and the
    // current picture C, a repeated A becomes C and a repeated C becomes A.
    if (!others.empty() && image != others[0]) different = others[0];
    else if (others.size() > 1) different = others[1];
    if (!different && current && current->PictureSign() != image) {
      different = current->PictureSign();
      _isCurrentPictureSign = true;
    }
    if (different) image = *different;
  }

  _sameSignItem = std::make_shared<SlotSignItem>(image);
  return _sameSignItem;
}

SlotItemPtr SlotManager::DrawStorageItem(bool isSame) {
  if (isSame && _sameStorageItem) return _sameStorageItem;

  // A copy, because the erase below must not alter the cached list.
  std::vector<const SlotStorageItemRemoteData*> candidates = PossibleStorageItems();
  if (!isSame && _sameStorageItem && _sameStorageItem->StorageItemData()) {
    const std::string& lastFamily = _sameStorageItem->StorageItemData()->Id();
    const auto sameFamily = std::find_if(candidates.begin(), candidates.end(),
                                         [&lastFamily](const SlotStorageItemRemoteData* entry) {
                                           return entry->StorageItemId() == lastFamily;
                                         });
    if (sameFamily != candidates.end()) candidates.erase(sameFamily);
  }

  const auto drawn =
      DrawWeightedIndex(candidates, [](const SlotStorageItemRemoteData* entry) { return entry->Weight(); });
  // The null makes BuildResult put an empty item in this reel, and the last drawn storage item
  // stays as it was for the next reel.
  if (!drawn) {
    engine::Log::Error(std::string(kLogTag) + "Something goes wrong");
    return nullptr;
  }
  const SlotStorageItemRemoteData& entry = *candidates[*drawn];
  const IStorageItemData* family = FindFamily(entry.StorageItemId());
  if (!family) {
    engine::Log::Error(std::string(kLogTag) + "Something goes wrong during random slot for item");
    return nullptr;
  }
  _sameStorageItem = std::make_shared<SlotStorageItem>(family, entry.Level());
  return _sameStorageItem;
}

// Repeats the scan only when its inputs have changed. A new unlock shows in the count, an
// exchanged list in its address or last id. The cache is mutable because this method is const, and
// the list behind the returned reference changes with the next rebuild.
const std::vector<const SlotStorageItemRemoteData*>& SlotManager::PossibleStorageItems() const {
  const std::vector<std::string>* unlocked = _storageManager ? &_storageManager->UnlockedItemLevelsIds() : nullptr;
  const std::size_t unlockedCount = unlocked ? unlocked->size() : 0;
  const IPictureData* picture = CurrentPictureData();
  const bool same = possible_.found && possible_.unlocked == unlocked && possible_.unlockedCount == unlockedCount &&
                    possible_.picture == picture &&
                    (unlockedCount == 0 || unlocked->back() == possible_.lastUnlocked);
  if (!same) {
    possible_.items = FindPossibleStorageItems();
    possible_.found = true;
    possible_.unlocked = unlocked;
    possible_.unlockedCount = unlockedCount;
    possible_.lastUnlocked = unlockedCount > 0 ? unlocked->back() : std::string();
    possible_.picture = picture;
  }
  return possible_.items;
}

std::vector<const SlotStorageItemRemoteData*> SlotManager::FindPossibleStorageItems() const {
  std::vector<std::string> allowed;
  if (_storageManager) allowed = _storageManager->UnlockedItemLevelsIds();
  // The first level of each basic family and of the current picture's chests is allowed even if it
  // was not unlocked.
  if (_dataManager) {
    for (const IStorageItemData* family : _dataManager->StorageData().BasicStorageItems())
      if (family) allowed.push_back(FirstLevelId(*family));
  }
  if (const IPictureData* current = CurrentPictureData()) allowed.push_back(FirstLevelId(current->Chests()));

  // An entry is possible only while its family exists: a picture-chest level owned earlier has
  // none once the collection is finished and no picture is current.
  std::vector<const SlotStorageItemRemoteData*> possible;
  for (const auto& [key, entry] : _slotItemsRandom.SlotStorageItems()) {
    // Built in the form the level ids are compared in: an entry "wood" at level 2 is looked up as
    // "wood_2".
    const std::string levelId = entry.StorageItemId() + "_" + std::to_string(entry.Level());
    if (std::find(allowed.begin(), allowed.end(), levelId) != allowed.end() && FindFamily(entry.StorageItemId()))
      possible.push_back(&entry);
  }
  return possible;
}

const IStorageItemData* SlotManager::FindFamily(const std::string& storageItemId) const {
  if (_dataManager) {
    for (const IStorageItemData* family : _dataManager->StorageData().BasicStorageItems())
      if (family && family->Id() == storageItemId) return family;
  }
  const IPictureData* current = CurrentPictureData();
  // The chests are returned without comparing their id, so while a picture is current an unknown
  // id yields them and not null.
  return current ? &current->Chests() : nullptr;
}

const IPictureData* SlotManager::CurrentPictureData() const {
  if (!_collectionManager) return nullptr;
  const IPictureState* picture = _collectionManager->CurrentPicture();
  return picture ? picture->Data() : nullptr;
}

}  // namespace game
