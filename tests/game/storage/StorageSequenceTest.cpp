// A long seeded run of everything that changes the grid: spins (with their jackpots), drops that
// merge, swap or move, cash-ins, chest openings, removals and direct adds, on the real save,
// currency, picture collection, jigsaw, chest and slot managers. After every step the grid's
// invariants hold; every few steps, and at the end, a second launch reads the save file back and
// finds the same grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/Random.h"
#include "game/economy/CurrencyManager.h"
#include "game/puzzle/ItemManager.h"
#include "game/puzzle/JigsawPuzzleManager.h"
#include "game/save/SaveManager.h"
#include "game/slots/SlotManager.h"
#include "game/slots/SpinItemsToGrid.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageFixture.h"
#include "game/storage/StorageGridRules.h"
#include "support/TempDir.h"

namespace game::storage_test {
namespace {

using Lock = StorageGridCellLockLevel;

// The managers of one launch over a data folder.
struct Launch {
  // With `play` false the constructor stops once the session exists: the jigsaw, item and slot
  // managers stay uninitialised, and only the grid may be read. The tests use that form to look at
  // what another launch wrote to the same folder.
  Launch(StorageWorld& world, const std::filesystem::path& folder, bool play = true)
      : save(folder), currency(&world.loop.time, &world.loop.scheduler) {
    save.Init(&world.remoteConfig);
    save.Load({}).Result();
    currency.Init(&save, nullptr, &world.remoteConfig, &world.analytics);
    // The session is built over the save, so the record has to be loaded first; `play` is passed
    // on to it as well.
    session = std::make_unique<StorageSession>(world, save, &currency, play);
    if (!play) return;
    save.CurrentSave().isPrivacyPolicyAccepted = true;
    // Only a playing launch registers its managers with the save. The pointers lead into the
    // session and the currency member, so both must outlive any saving.
    save.SetManagersToSave({&currency, &session->collection, &session->storage});
    save.ResolveDependencies();
    currency.ResolveDependencies();
    world.analytics.ResolveDependencies(&save);
    jigsaw.Init(&world.data, &session->collection);
    jigsaw.Load({}).Result();
    items.Init(&jigsaw, &session->storage, &world.remoteConfig, &session->collection);
    items.Load({}).Result();
    slots.Init(&world.remoteConfig, &session->storage, &world.data, &session->collection, &currency, nullptr);
    slots.Load({}).Result();
  }

  StorageManager& Storage() { return session->storage; }

  // Declaration order matters: members are destroyed in reverse, so the save and the currency
  // outlive the session and the managers that were given pointers to them.
  SaveManager save;
  CurrencyManager currency;
  std::unique_ptr<StorageSession> session;
  JigsawPuzzleManager jigsaw;
  ItemManager items;
  SlotManager slots;
};

// What the grid looked like after the previous step: lock levels only rise, ids are only added.
struct History {
  // Empty until the first check, which has no earlier grid to compare with.
  std::vector<Lock> locks;
  std::vector<std::string> ids;
};

// A failed ASSERT here leaves only this function, so the caller has to look for failures itself.
// The call also replaces `history` with the present grid, so each check compares with the one
// before it.
void CheckInvariants(StorageManager& storage, GameSave& save, History& history) {
  const auto& items = storage.ItemsInStorage();
  const auto& records = storage.ItemSaves();
  ASSERT_EQ(items.size(), 25u);
  std::set<const IStorageItemState*> states;
  std::set<const StorageItemSave*> owned;
  for (int cell = 0; cell < 25; ++cell) {
    const StorageItemStatePtr& item = items[cell];
    if (!item) continue;
    EXPECT_TRUE(states.insert(item.get()).second) << "one state in two cells; cell " << cell;
    EXPECT_EQ(item->GetSave().gridPosition, cell);
    EXPECT_NE(item->CurrentLevelData(), nullptr) << cell;
    // Records are matched by address, because two coins of the same level could otherwise pass for
    // each other.
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.get() == &item->GetSave(); }), 1)
        << "the record of cell " << cell;
    owned.insert(&item->GetSave());
  }
  // Each item's record was found exactly once above, so equal sizes rule out leftovers: four items
  // with five records would fail here.
  EXPECT_EQ(records.size(), owned.size()) << "every record belongs to an item on the grid";

  // The save holds exactly the grid's records.
  std::multimap<int, StorageItemSave> inSave, onGrid;
  // Keying by cell makes the order of the two lists irrelevant, and a multimap keeps a second
  // record for the same cell where a map would silently drop it.
  for (const auto& r : save.storageItemStates) inSave.emplace(r.gridPosition, r);
  for (const auto& r : records) onGrid.emplace(r->gridPosition, *r);
  EXPECT_EQ(inSave, onGrid);

  const auto& ids = storage.UnlockedItemLevelsIds();
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "duplicate discovered id";
  // This must abort rather than continue: the three-iterator `std::equal` below would read past
  // the end of a list that had become shorter.
  ASSERT_GE(ids.size(), history.ids.size());
  EXPECT_TRUE(std::equal(history.ids.begin(), history.ids.end(), ids.begin())) << "ids are only added";
  history.ids = ids;
  for (int cell = 0; cell < 25; ++cell) {
    const Lock lock = storage.CellsState()[cell].lockLevel;
    if (!history.locks.empty()) {
      // Relies on the enum's numeric values growing as a cell opens.
      EXPECT_GE(static_cast<int>(lock), static_cast<int>(history.locks[cell])) << "cell " << cell << " closed again";
    }
    // On the first call this runs at cell 0 and fills the list with zero values, so cells 1 to 24
    // are then compared with zero.
    if (history.locks.size() < 25) history.locks.resize(25);
    history.locks[cell] = lock;
  }
}

// Both launches share one world and its data, so equal levels can be compared as pointers, while
// the records are compared by value.
void ExpectSameGrid(StorageManager& played, StorageManager& reloaded) {
  EXPECT_EQ(reloaded.CellsState(), played.CellsState());
  EXPECT_EQ(reloaded.UnlockedItemLevelsIds(), played.UnlockedItemLevelsIds());
  for (int cell = 0; cell < 25; ++cell) {
    const auto& a = played.ItemsInStorage()[cell];
    const auto& b = reloaded.ItemsInStorage()[cell];
    // Stops at a cell filled on one side only, since the lines below dereference both items.
    ASSERT_EQ(a == nullptr, b == nullptr) << "cell " << cell;
    if (!a) continue;
    EXPECT_EQ(b->Type(), a->Type()) << cell;
    EXPECT_EQ(b->CurrentLevelData(), a->CurrentLevelData()) << cell;
    EXPECT_EQ(b->GetSave(), a->GetSave()) << cell;
  }
}

// Returns the cells `pick` accepts in ascending order, so a seeded choice among them is
// repeatable.
template <typename Pick>
std::vector<int> Cells(StorageManager& storage, Pick pick) {
  std::vector<int> cells;
  for (int cell = 0; cell < 25; ++cell)
    if (pick(cell, storage.ItemsInStorage()[cell], storage.CellsState()[cell].lockLevel)) cells.push_back(cell);
  return cells;
}

// Gives -1 for an empty list, without drawing a number. The upper bound of `Range` is exclusive,
// so the size itself can be passed.
int Choose(engine::Random& rng, const std::vector<int>& cells) {
  return cells.empty() ? -1 : cells[rng.Range(0, static_cast<int>(cells.size()))];
}

TEST(StorageSequenceTest, ASeededRunKeepsTheInvariantsAndReloadsToTheSameGrid) {
  StorageWorld world;
  world.Load();
  testing_support::TempDir folder;
  // Two generators are seeded: `rng` picks the steps, the shared one serves whatever code draws
  // from it. Seeding before the launch covers draws made while loading too.
  engine::Random::Shared().Seed(20261222);
  engine::Random rng(7);
  Launch game(world, folder.Path());
  StorageManager& storage = game.Storage();
  History history;
  std::map<std::string, int> done;

  for (int step = 0; step < 800; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Out of 100: 30 spins, 35 drops, 10 cash-ins, 13 chests, 6 removals and 6 adds.
    const int op = rng.Range(0, 100);
    if (op < 30) {
      SlotResultPtr result;
      if (game.slots.TrySpin(result)) {
        // The jackpot goes into the result before its items are put on the grid.
        game.slots.TrySetJackpot(result);
        AddSpinItemsToGrid(*result, storage);
        ++done["spin"];
      } else if (!game.slots.HasCurrencyForSpin()) {
        // A spin the player cannot afford becomes a top-up, so that later steps can spin again.
        game.currency.AddCurrencySilent(100);
      }
    } else if (op < 65) {
      const int source = Choose(rng, Cells(storage, [&](int, const auto& item, Lock lock) {
                                  return item && lock == Lock::unlocked;
                                }));
      // Skipped steps have changed nothing, so they also pass over the checks, including the
      // reload if one was due.
      if (source < 0) continue;
      const IStorageItemLevelData* level = storage.ItemsInStorage()[source]->CurrentLevelData();
      // Half of the drops aim at an equal item, so that merges open the grid.
      const std::vector<int> equal = Cells(storage, [&](int cell, const auto& item, Lock) {
        return cell != source && item && item->CurrentLevelData() == level;
      });
      // The random target may be the source itself or a closed cell, which is how "returned"
      // outcomes come about.
      const int target = (!equal.empty() && rng.Range(0, 2) == 0) ? Choose(rng, equal) : rng.Range(0, 25);
      const DropResult result = DropItem(storage, source, target);
      ++done[result.outcome == DropOutcome::Merged    ? "merge"
             : result.outcome == DropOutcome::Swapped ? "swap"
             : result.outcome == DropOutcome::Moved   ? "move"
                                                      : "returned"];
    } else if (op < 75) {
      const int cell = Choose(rng, Cells(storage, [&](int, const auto& item, Lock lock) {
        const auto* coins = AsCoinsState(item.get());
        return coins && lock == Lock::unlocked && coins->CoinsValue() > 0;
      }));
      if (cell < 0) continue;
      // Copying the pointer keeps the item alive while the storage lets go of it.
      const StorageItemStatePtr item = storage.ItemsInStorage()[cell];
      game.currency.AddCurrencySilent(AsCoinsState(item.get())->CoinsValue());
      storage.RemoveItem(item);
      ++done["cash-in"];
    } else if (op < 88) {
      const auto chests = storage.GetAllChests();
      if (chests.empty()) continue;
      game.items.OpenChest(chests[rng.Range(0, static_cast<int>(chests.size()))]);
      // Counts the attempt, whatever the chest yields.
      ++done["chest"];
    } else if (op < 94) {
      const int cell = Choose(rng, Cells(storage, [](int, const auto& item, Lock) { return item != nullptr; }));
      if (cell < 0) continue;
      storage.RemoveItem(storage.ItemsInStorage()[cell]);
      ++done["remove"];
    } else {
      const auto& families = world.data.StorageData().BasicStorageItems();
      const IStorageItemData* family = families[rng.Range(0, static_cast<int>(families.size()))];
      StorageItemSave record;
      record.type = family->GetType();
      // Levels start at 1; with five levels this is `Range(1, 6)`, giving 1 to 5.
      record.level = rng.Range(1, static_cast<int>(family->Levels().size()) + 1);
      storage.TryAddNewItemToStorage(family, record, rng.Range(0, 3));
      ++done["add"];
    }
    CheckInvariants(storage, game.save.CurrentSave(), history);
    // Stops at the first broken step, so the trace names the culprit rather than its consequences.
    if (::testing::Test::HasFailure()) break;

    // True at steps 39, 79 and so on up to 799.
    if (step % 40 == 39) {
      // The second launch sees only the folder, so pending changes must be written first.
      game.save.Flush();
      Launch reloaded(world, folder.Path(), false);
      ExpectSameGrid(storage, reloaded.Storage());
    }
  }
  // Also reached after an early break, or when the last step was skipped before its reload.
  game.save.Flush();
  Launch reloaded(world, folder.Path(), false);
  ExpectSameGrid(storage, reloaded.Storage());

  // The run exercised every kind of step.
  for (const char* kind : {"spin", "merge", "swap", "move", "returned", "cash-in", "chest", "remove", "add"})
    EXPECT_GT(done[kind], 0) << kind;
  int opened = 0;
  for (int cell = 0; cell < 25; ++cell) opened += storage.CellsState()[cell].lockLevel == Lock::unlocked;
  EXPECT_GT(opened, 5) << "merges opened the grid outwards";
}

}  // namespace
}  // namespace game::storage_test
