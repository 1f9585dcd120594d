/*
 * Plays a booted game through its managers and turns changes of the coin balance into figures for
 * each picture part. SimulatePlayer seeds the shared generator, boots a HeadlessGame and hands it
 * to PlayerRun, whose loop tracks the current part, checks the limits and takes one action per
 * turn. An action that pays coins reads the balance around the manager call and credits the
 * difference to a CoinSource before play time moves on, which keeps refills paid during that time
 * apart.
 */
#include "game/simulation/PlayerSimulation.h"

#include <algorithm>
#include <memory>
#include <unistd.h>

#include "engine/platform/Random.h"
#include "game/config/TransferPiecesToRewardData.h"
#include "game/config/RemoteRecordCache.h"
#include "game/core/CatalogueReader.h"
#include "game/core/DataRecords.h"
#include "game/core/PieceTypes.h"
#include "game/economy/CurrencyManager.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/simulation/HeadlessGame.h"
#include "game/simulation/PlayerPolicy.h"
#include "game/slots/ISlotResult.h"
#include "game/slots/SpinItemsToGrid.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridRules.h"

namespace game::simulation {
namespace {

constexpr double kSecondsPerDay = 86'400.0;

// The process id and the index keep the folders of parallel workers and of successive players
// apart: process 4321 and player 7 give "starspin-sim-4321-7".
std::filesystem::path PlayerDataFolder(int playerIndex) {
  return std::filesystem::temp_directory_path() /
         ("starspin-sim-" + std::to_string(::getpid()) + "-" + std::to_string(playerIndex));
}

// One player's run over a booted game.
class PlayerRun {
 public:
  // The game must have booted, since Managers() dereferences a pointer that Boot sets. The
  // references are kept, so all three arguments must outlive the run.
  PlayerRun(HeadlessGame& game, const SimulationSetup& setup, PlayerRecord& record)
      : game_(game), m_(game.Managers()), setup_(setup), record_(record) {}

  void Play() {
    record_.end = PlayUntilTheEnd();
    // Track closes a part's figures only when the part changes, so a part still open at a stall or
    // limit is closed here. After Finished, figures_ is already null.
    if (figures_) figures_->completed = trackedPart_ && trackedPart_->IsRevealed();
    record_.totalSeconds = game_.ElapsedSeconds();
  }

 private:
  RunEnd PlayUntilTheEnd() {
    while (true) {
      IPicturePartState* part = m_.PictureCollectionManager()->CurrentPart();
      // Runs before the null check, so that the end of the collection still closes the last part's
      // figures.
      Track(part);
      if (!part) return RunEnd::Finished;
      // Tested once per turn, so the last action may run past the time limit: with maxDays at 1, a
      // wait begun at 86,399 seconds is still completed.
      if (record_.totalSpins >= setup_.limits.maxSpins ||
          game_.ElapsedSeconds() >= setup_.limits.maxDays * kSecondsPerDay)
        return RunEnd::Limit;

      IStorageManager& storage = *m_.StorageManager();
      if (auto merge = FindMerge(storage)) {
        DropItem(storage, merge->source, merge->target);
        Pass(setup_.pace.mergeSeconds);
      } else if (StorageItemStatePtr coins = CoinsWorthCashing(storage)) {
        Cash(coins);
      } else if (StorageItemStatePtr chest = ChestThatFillsPart(storage, *m_.MissionManager(), *part)) {
        Open(chest);
      } else if (m_.SlotManager()->HasSpaceOnGrid()) {
        if (m_.SlotManager()->HasCurrencyForSpin()) {
          Spin();
        } else if (!WatchAdvert() && !WaitForRefill()) {
          // Reached when the advert gave nothing and no refill is pending. A successful advert or
          // wait returns true, and the loop looks at the whole board again.
          return RunEnd::CoinStall;
        }
      } else if (StorageItemStatePtr anyChest = AnyChestToOpen(storage)) {
        Open(anyChest);
      } else {
        return RunEnd::GridStall;
      }
    }
  }

  // Starts the figures of a part when it becomes current (the board screen loads it then).
  void Track(IPicturePartState* part) {
    if (part == trackedPart_) return;
    // trackedPart_ still points at the part being left, so this must come before the assignment
    // below. It cannot be null here, because figures_ is set only while a part is tracked.
    if (figures_) figures_->completed = trackedPart_->IsRevealed();
    trackedPart_ = part;
    figures_ = nullptr;
    if (!part) return;
    m_.JigsawPuzzleManager()->TryLoadCurrentPart();
    IPictureState* picture = m_.PictureCollectionManager()->CurrentPicture();
    PartFigures figures;
    figures.pictureId = picture->Data()->Id();
    const auto& parts = picture->Parts();
    figures.partNumber = static_cast<int>(std::find(parts.begin(), parts.end(), part) - parts.begin()) + 1;
    record_.parts.push_back(std::move(figures));
    // Appending may move the vector's elements, so the pointer is taken afresh after each
    // push_back. It stays valid until the next part, as only Track appends.
    figures_ = &record_.parts.back();
  }

  int Balance() const { return m_.CurrencyManager()->BasicCurrency(); }
  void Earned(PartFigures& figures, CoinSource source, int coins) {
    figures.coinsEarned[static_cast<int>(source)] += coins;
  }

  // Play time passes; refills paid meanwhile are counted.
  void Pass(double seconds, PartFigures* figures = nullptr) {
    if (!figures) figures = figures_;
    // Whatever the balance gains from here on is booked as Refill, so callers must book their own
    // earnings first.
    const int before = Balance();
    game_.Pass(seconds);
    figures->playSeconds += seconds;
    Earned(*figures, CoinSource::Refill, Balance() - before);
  }

  void Spin() {
    PartFigures& figures = *figures_;
    const int before = Balance();
    SlotResultPtr result;
    if (!m_.SlotManager()->TrySpin(result) || !result) return;
    ++record_.totalSpins;
    ++figures.spins;
    // Read between the spin and the jackpot so that price and prize do not cancel out: from 100
    // coins, a spin for 10 and a jackpot of 50 book 10 as spent and 50 as earned, not a net 40.
    const int paid = Balance();
    figures.coinsSpentOnSpins += before - paid;
    m_.SlotManager()->TrySetJackpot(result);
    Earned(figures, CoinSource::Jackpots, Balance() - paid);
    AddSpinItemsToGrid(*result, *m_.StorageManager());
    Pass(setup_.pace.spinSeconds);
  }

  // As the grid's double tap on a coins item.
  void Cash(const StorageItemStatePtr& coins) {
    const int value = AsCoinsState(coins.get())->CoinsValue();
    const int before = Balance();
    m_.CurrencyManager()->AddCurrencyWithAnimation(value, {}, {}, {});
    m_.StorageManager()->RemoveItem(coins);
    m_.CurrencyManager()->SendSingleReceiveAnalytics(std::to_string(++cashTransactionId_), before,
                                                     "GridItemCurrencyDoubleTap");
    // Books the real change of the balance rather than the item's value, so the figures follow
    // what the currency manager credited.
    Earned(*figures_, CoinSource::CoinItems, Balance() - before);
    Pass(setup_.pace.cashSeconds);
  }

  // As the chest queue's open action, then the reward screen's payment for pieces left over.
  void Open(const StorageItemStatePtr& chest) {
    PartFigures& figures = *figures_;
    const std::string chestId = chest->CurrentLevelData() ? chest->CurrentLevelData()->Id() : std::string();
    const int before = Balance();
    const std::vector<ChestGridPiece> pieces = m_.ItemManager()->OpenChest(chest);
    // Coins paid inside OpenChest itself count as part rewards, so this must be booked before the
    // leftover pieces add theirs.
    Earned(figures, CoinSource::PartRewards, Balance() - before);
    ++figures.chestsOpened;
    const auto& transfer = m_.RemoteConfigManager()->GetTransferPiecesToRewardData().RarityToGoldTransfer();
    for (const ChestGridPiece& piece : pieces) {
      // A piece counts as placed only with both a valid position and the on-grid flag. With one
      // piece placed and two left over, worth 5 coins and no listed amount, piecesToCoins rises by
      // 2 and SurplusPieces by 5.
      if (piece.gridPiece.gridPosition >= 0 && piece.isOnGrid) continue;
      ++figures.piecesToCoins;
      const int* coins = transfer.Find(piece.gridPiece.piece.Rarity());
      if (!coins || *coins <= 0) continue;
      const int start = Balance();
      m_.CurrencyManager()->AddCurrencyWithAnimation(*coins, {}, {}, {});
      m_.CurrencyManager()->SendSingleReceiveAnalytics(std::to_string(++rewardTransactionId_), start, chestId);
      Earned(figures, CoinSource::SurplusPieces, Balance() - start);
    }
    Pass(setup_.pace.chestSeconds, &figures);
  }

  // As the out-of-coins offer: only when the daily cap and the network allow.
  bool WatchAdvert() {
    IAdsManager& ads = *m_.AdsManager();
    if (!ads.CanShowRewardedByLimit() || !ads.CanShowRewardedByAvailability()) return false;
    PartFigures& figures = *figures_;
    const int before = Balance();
    // The ads manager keeps the callback until the next advert: it must not refer to this frame.
    auto granted = std::make_shared<bool>(false);
    ICurrencyManager* currency = m_.CurrencyManager();
    // Captures the manager pointer and the shared flag but not `this`: the PlayerRun is a
    // temporary that is gone before the game and its ads manager.
    ads.ShowRewarded([currency, granted](bool rewarded) {
      *granted = rewarded;
      if (rewarded) currency->RewardVideo({});
    });
    // Calls the game directly instead of this class's Pass, which would book the advert's reward
    // as a refill.
    game_.Pass(0.0);  // the advert's answers arrive on the next frame
    if (!*granted) return false;
    ++figures.rewardedAds;
    Earned(figures, CoinSource::RewardedAds, Balance() - before);
    Pass(setup_.pace.advertSeconds);
    return true;
  }

  bool WaitForRefill() {
    if (!game_.Currency().HasPendingRefill()) return false;
    const int before = Balance();
    const double waited = game_.WaitForNextRefill();
    figures_->playSeconds += waited;
    // The wait goes into both figures, so refillWaitSeconds is a share of playSeconds: 200 seconds
    // of play and a 300 second wait give 500 and 300.
    figures_->refillWaitSeconds += waited;
    Earned(*figures_, CoinSource::Refill, Balance() - before);
    return true;
  }

  HeadlessGame& game_;
  ManagerHandler& m_;
  const SimulationSetup& setup_;
  PlayerRecord& record_;
  // Between turns this and figures_ are either both set or both null; Track changes them together.
  IPicturePartState* trackedPart_ = nullptr;
  PartFigures* figures_ = nullptr;
  int cashTransactionId_ = 0;
  int rewardTransactionId_ = 0;
};

}  // namespace

// Unsigned arithmetic wraps by definition, and each step is reversible, so different indexes under
// one seed give different results. The + 1 keeps seed 0 with player 0 from starting at zero, which
// the mixing steps would leave at zero.
std::uint64_t PlayerSeed(std::uint64_t seed, int playerIndex) {
  // splitmix64 over the seed and the index
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(playerIndex) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void ReadSharedContent(SimulationSetup& setup) {
  std::string error;
  setup.catalogue = ReadCatalogueFile(setup.contentFolder / kCatalogueFileName, error);
  // Games borrow the cache by raw pointer, so the setup must outlive them.
  setup.remoteRecords = std::make_shared<RemoteRecordCache>();
}

std::optional<PlayerRecord> SimulatePlayer(const SimulationSetup& setup, int playerIndex, std::string& error) {
  // Seeded before the game is built, so that draws made while booting also belong to this player's
  // own sequence.
  engine::Random::Shared().Seed(PlayerSeed(setup.seed, playerIndex));
  HeadlessGame game(setup.contentFolder, setup.documents, PlayerDataFolder(playerIndex), /*saving=*/false,
                    {setup.catalogue, setup.remoteRecords.get()});
  if (!game.Boot()) {
    error = "the game did not boot with the content in " + setup.contentFolder.string();
    return std::nullopt;
  }
  PlayerRecord record;
  record.playerIndex = playerIndex;
  PlayerRun(game, setup, record).Play();
  return record;
}

}  // namespace game::simulation
