// The bot's routine, decided from crafted looks at the screen with real item states: what comes
// first (an advert, consent, the tutorial, a popup), then the order of moves on the grid, and
// when it waits for the refill or gives up.
#include <gtest/gtest.h>

#include <memory>

#include "game/autoplay/BotPolicy.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/storage/ChestStorageItemState.h"
#include "game/storage/CoinsStorageItemState.h"
#include "game/storage/StorageWorld.h"

namespace game::autoplay {
namespace {

using Kind = BotAction::Kind;
using Lock = StorageGridCellLockLevel;

// Hands the bot's decision function made-up screens and checks the action it returns, by kind, by
// target point or by its text. The fixture keeps a storage screen of 25 open, empty cells with
// enough coins to spin, and a test copies or edits it to set up one situation. Items are real
// state objects over the world's data, so merging and cash value follow the game's own rules. The
// bot's memory and the clock value persist between decisions within a test, so the order of calls
// matters.
class BotPolicyTest : public ::testing::Test {
 protected:
  BotPolicyTest() {
    world.Load();
    registry = std::make_unique<ManagerHandler>(&world.data, nullptr, nullptr, nullptr, &world.currency, nullptr,
                                                &world.services, &save, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr);
    storage.tab = Tab::Storage;
    storage.coins = 100;
    storage.spinCost = 10;
    storage.spin = engine::Vec2{540.0f, 1300.0f};
    storage.tabButtons[0] = engine::Vec2{180.0f, 270.0f};
    storage.tabButtons[1] = engine::Vec2{540.0f, 270.0f};
    for (int i = 0; i < 25; ++i) storage.cells.push_back({i, Point(i), Lock::unlocked, nullptr, false});
  }

  // Cells run in rows of five, and a higher row number lies lower in y. Cell 12 is column 2 of row
  // 2: x = 200 + 336 = 536 and y = 1400 - 336 = 1064.
  static engine::Vec2 Point(int cell) { return {200.0f + 168.0f * (cell % 5), 1400.0f - 168.0f * (cell / 5)}; }
  static std::shared_ptr<StorageItemSave> Record(StorageItemType type, int level, int cell) {
    auto record = std::make_shared<StorageItemSave>();
    record->type = type;
    record->level = level;
    record->gridPosition = cell;
    return record;
  }
  void PutCoins(int cell, int level) {
    storage.cells[cell].item =
        std::make_shared<CoinsStorageItemState>(&world.Coins(), Record(StorageItemType::Coins, level, cell), &save);
  }
  void PutChest(int cell, int level, bool highlighted = false) {
    storage.cells[cell].item = std::make_shared<ChestStorageItemState>(
        &world.BasicChests(), Record(StorageItemType::BasicChest, level, cell), &save, &world.remoteConfig);
    storage.cells[cell].highlighted = highlighted;
  }
  // Levels count up from 1 and start again after the last one, so two chests can share a level
  // when the table has fewer than 25.
  void FillGridWithDifferentChests() {
    const int levels = static_cast<int>(world.BasicChests().Levels().size());
    for (int i = 0; i < 25; ++i) PutChest(i, 1 + i % levels);
  }
  // A decision can also change the memory, so asking twice about the same screen may give two
  // different answers.
  BotAction Decide(const Screen& screen) { return autoplay::Decide(screen, memory, now); }

  // The world and the save are declared before the registry and the screen, which hold pointers
  // into them and so are destroyed first.
  storage_test::StorageWorld world;
  testing::MemorySaveManager save;
  std::unique_ptr<ManagerHandler> registry;
  Screen storage;
  BotMemory memory{1};
  std::int64_t now = 10'000'000;
};

TEST_F(BotPolicyTest, WhatCoversTheScreenIsAnsweredFirst) {
  Screen advert = storage;
  advert.advertShowing = true;
  // The popup is set as well, to show that the advert outranks it.
  advert.popup = "NoCurrencyPopup";
  EXPECT_EQ(Decide(advert).kind, Kind::Wait) << "an advert still counting down";
  advert.advertClose = engine::Vec2{1000.0f, 1800.0f};
  EXPECT_EQ(Decide(advert).kind, Kind::Tap);
  EXPECT_EQ(Decide(advert).point.x, 1000.0f);

  Screen loading;
  loading.play = engine::Vec2{540.0f, 630.0f};
  EXPECT_EQ(Decide(loading).what, "play");
  // The play button stays on the screen, so this answer shows that consent goes before play.
  loading.accept = engine::Vec2{540.0f, 264.0f};
  EXPECT_EQ(Decide(loading).what, "accept the privacy notice");

  Screen popup = storage;
  popup.popup = "NoGridSpacePopup";
  popup.popupClose = engine::Vec2{900.0f, 1500.0f};
  EXPECT_EQ(Decide(popup).what, "close NoGridSpacePopup");

  Screen blocked = storage;
  blocked.inputBlocked = true;
  EXPECT_EQ(Decide(blocked).kind, Kind::Wait);
}

TEST_F(BotPolicyTest, TheTutorialsHandIsWatchedThenFollowed) {
  Screen step = storage;
  step.hand = HelpingHand::GestureKind::Move;
  step.handFrom = Point(12);
  step.handTo = Point(13);
  EXPECT_EQ(Decide(step).kind, Kind::Wait) << "the hand's first pass is watched";
  // The decision above started the watch; a full watching time later the same hand is followed.
  now += kWatchHandMicros;
  const BotAction drag = Decide(step);
  EXPECT_EQ(drag.kind, Kind::Drag);
  EXPECT_EQ(drag.point.x, Point(12).x);
  EXPECT_EQ(drag.to.x, Point(13).x);
  EXPECT_TRUE(memory.sawTutorial);

  // The hand has already been watched, so this wait comes from the item still away.
  step.itemsAway = 1;
  EXPECT_EQ(Decide(step).kind, Kind::Wait) << "items still landing";

  Screen message = storage;
  message.tutorialStepShown = true;
  message.continueButton = engine::Vec2{540.0f, 900.0f};
  EXPECT_EQ(Decide(message).what, "the tutorial's continue button");
}

TEST_F(BotPolicyTest, MergesOntoHalfOpenCellsComeFirstThenCoinsThenHighlightedChests) {
  PutCoins(0, 2);
  PutCoins(1, 2);
  PutCoins(5, 2);
  // Three equal coins allow several merges; the half-open cell 5 is what makes it the preferred
  // target.
  storage.cells[5].lock = Lock::needMerge;
  BotAction move = Decide(storage);
  EXPECT_EQ(move.kind, Kind::Drag);
  EXPECT_EQ(move.what, "merge 0 -> 5") << "the merge that opens a cell";

  storage.cells[5].item = nullptr;
  // Between two open cells the later one is dragged onto the earlier.
  EXPECT_EQ(Decide(storage).what, "merge 1 -> 0");

  storage.cells[1].item = nullptr;
  PutCoins(0, 3);  // worth something (a level-2 coin is worth nothing yet)
  move = Decide(storage);
  EXPECT_EQ(move.kind, Kind::DoubleTap);
  EXPECT_EQ(move.what, "cash the coins in 0");

  storage.cells[0].item = nullptr;
  PutChest(3, 1);
  // The levels differ, so the chests cannot merge, and the highlighted one is chosen although cell
  // 3 comes first in the grid.
  PutChest(4, 2, true);
  move = Decide(storage);
  EXPECT_EQ(move.what, "send the chest in 4 to the puzzle");
  // The screen is unchanged; the answer differs because the previous decision noted the sent chest
  // in memory.
  EXPECT_EQ(Decide(storage).what, "the puzzle tab") << "the sent chest is opened there";

  Screen puzzle;
  puzzle.tab = Tab::Puzzle;
  puzzle.tabButtons[1] = storage.tabButtons[1];
  puzzle.openChest = engine::Vec2{540.0f, 300.0f};
  puzzle.openChestHighlighted = true;
  EXPECT_EQ(Decide(puzzle).what, "open a chest");
  puzzle.openChestHighlighted = false;
  EXPECT_EQ(Decide(puzzle).what, "the storage tab") << "a chest that brings no missing piece is kept";
  EXPECT_EQ(memory.chestsSent, 0);
  puzzle.openChest.reset();
  EXPECT_EQ(Decide(puzzle).what, "the storage tab");
}

TEST_F(BotPolicyTest, AutomaticSpinsAreStoppedAfterTheirTimeThoughTheirAnimationsBlockTheGrid) {
  PutCoins(0, 2);
  PutCoins(1, 2);
  Screen spinning = storage;
  spinning.inputBlocked = true;
  spinning.itemsAway = 2;
  spinning.stopAutoSpin = engine::Vec2{540.0f, 1300.0f};
  EXPECT_EQ(Decide(spinning).what, "automatic spins");
  // One microsecond short of the limit the bot still waits; at exactly the limit it stops the
  // spins.
  now += kAutoSpinMicros - 1;
  EXPECT_EQ(Decide(spinning).what, "automatic spins");
  now += 1;
  const BotAction stop = Decide(spinning);
  EXPECT_EQ(stop.kind, Kind::Tap);
  EXPECT_EQ(stop.what, "stop the automatic spins");

  spinning.stopAutoSpin.reset();
  EXPECT_EQ(Decide(spinning).what, "an animation");
  EXPECT_EQ(Decide(storage).what, "merge 1 -> 0") << "the grid's moves once the spins are over";
  // The clock has not moved since the stop. Had the first start time been kept, the limit would
  // already be reached and the answer would be to stop again.
  spinning.stopAutoSpin = engine::Vec2{540.0f, 1300.0f};
  EXPECT_EQ(Decide(spinning).what, "automatic spins") << "the next automatic spins get their own time";
}

TEST_F(BotPolicyTest, AMoveTheScreenRefusedIsPassedOverUntilTheScreenChanges) {
  PutCoins(0, 2);
  PutCoins(1, 2);
  PutCoins(2, 2);
  EXPECT_EQ(Decide(storage).what, "merge 1 -> 0");
  // A refusal is stored under the move's own text, so the entry must match `what` exactly. With 1
  // -> 0 barred, the next equal coin, 2 -> 0, is tried.
  memory.refused.insert("merge 1 -> 0");
  EXPECT_EQ(Decide(storage).what, "merge 2 -> 0");
}

TEST_F(BotPolicyTest, SpinsWhileCoinsAndACellAllowThenTheAdvertThenTheRefill) {
  PutChest(3, 1);
  BotAction spin = Decide(storage);
  // A lone chest without a highlight gives nothing to merge or send, so the bot spins; either
  // gesture counts as a spin.
  EXPECT_TRUE(spin.kind == Kind::Tap || spin.kind == Kind::Hold);

  // Five coins do not cover the cost of 10, but the bot presses spin all the same, because that
  // brings up the popup with the advert.
  storage.coins = 5;
  EXPECT_EQ(Decide(storage).what, "spin without coins") << "the refused spin offers the advert";

  Screen noCoins = storage;
  noCoins.popup = "NoCurrencyPopup";
  noCoins.watchAdvert = engine::Vec2{540.0f, 800.0f};
  noCoins.popupClose = engine::Vec2{900.0f, 1500.0f};
  EXPECT_EQ(Decide(noCoins).what, "watch a rewarded advert");
  // Without an advert button the popup is closed and the memory marks the advert as declined,
  // which keeps the bot from pressing spin again for the same popup.
  noCoins.watchAdvert.reset();
  EXPECT_EQ(Decide(noCoins).what, "close NoCurrencyPopup");
  EXPECT_TRUE(memory.advertDeclined);

  storage.refillComing = true;
  EXPECT_EQ(Decide(storage).kind, Kind::WaitForRefill);

  // No advert available at all: the same wait.
  memory.advertDeclined = false;
  // The flag was cleared just above, so the wait that follows must come from closing this other
  // popup.
  Screen noAds = storage;
  noAds.popup = "NoAdsPopup";
  noAds.popupClose = engine::Vec2{900.0f, 1500.0f};
  EXPECT_EQ(Decide(noAds).what, "close NoAdsPopup");
  EXPECT_EQ(Decide(storage).kind, Kind::WaitForRefill);
  // With no coins and no advert, a coming refill is the difference between waiting and giving up.
  storage.refillComing = false;
  EXPECT_EQ(Decide(storage).kind, Kind::Stall);

  storage.coins = 100;
  EXPECT_NE(Decide(storage).kind, Kind::Stall) << "coins again: the advert may be offered again later";
  // Deciding on a screen with enough coins clears the flag as a side effect.
  EXPECT_FALSE(memory.advertDeclined);
}

TEST_F(BotPolicyTest, AFullGridSendsAnyChestAndOtherwiseStalls) {
  FillGridWithDifferentChests();
  // Equal neighbours would merge; keep every level apart by locking all but two different ones.
  for (int i = 2; i < 25; ++i) storage.cells[i].lock = Lock::locked;
  const BotAction send = Decide(storage);
  EXPECT_EQ(send.kind, Kind::DoubleTap);
  EXPECT_EQ(send.what, "send the chest in 0 to the puzzle");

  Screen puzzle;
  puzzle.tab = Tab::Puzzle;
  puzzle.tabButtons[1] = storage.tabButtons[1];
  puzzle.openChest = engine::Vec2{540.0f, 300.0f};
  // The chest is not highlighted, which in the merge test sent the bot back to storage; here it is
  // opened because a full grid forced it out.
  EXPECT_EQ(Decide(puzzle).what, "open a chest") << "the chest sent from the full grid, frame or not";
  EXPECT_EQ(Decide(puzzle).what, "the storage tab") << "only that one";

  memory.chestsSent = 0;
  // Both chests in open cells are barred and no cell is free for a spin's result, so 100 coins do
  // not help and the bot stalls.
  memory.refused = {"send the chest in 0 to the puzzle", "send the chest in 1 to the puzzle"};
  EXPECT_EQ(Decide(storage).kind, Kind::Stall);
}

}  // namespace
}  // namespace game::autoplay
