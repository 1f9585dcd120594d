// Taps on the storage tab: a single tap opens the item's information popup once the double-tap
// window has passed, a double tap cashes a coins item (its coins fly to the counter) or opens a
// chest on the puzzle tab, two slow taps are two single taps, and the popups show and act. A
// single tap still waiting when something else starts (a drag, a spin, another tab, any queued
// animation) describes nothing, on the grid and in the chest queue alike.
#include "game/storage/StorageTabFixture.h"

#include "engine/scene/Button.h"
#include "engine/scene/Carousel.h"
#include "game/puzzle/ChestQueue.h"
#include "game/slots/SlotPanel.h"
#include "game/storage/ChestsItemPopup.h"
#include "game/storage/CoinItemPopup.h"
#include "game/storage/ItemPopupParts.h"

namespace game::storage_screen {
namespace {

// Drives taps through the input of a headless game and checks what follows in the live popups, the
// storage model, the currency and the save. Time moves only when a test advances it, so the
// double-tap window is crossed by explicit waits: 150 ms after a tap nothing has opened yet, 250
// ms after it the popup is there. OpenPopup finds that popup by its type, and ReadLadder turns its
// level row into plain values to compare. A popup pointer is good only while the popup is open;
// tests that close one and look again keep a weak node handle.
template <class T>
T* OpenPopup(testing::ShellRun& run) {
  // A popup that was just closed can still hang in the tree until its frame ends, so both the
  // closed flag and the destroyed node are ruled out before a match counts.
  for (T* popup : run.scene.Root()->GetComponentsInChildren<T>())
    if (!popup->IsClosed() && !popup->GetNode()->IsDestroyed()) return popup;
  return nullptr;
}

struct LadderLook {
  int levels = 0;
  std::vector<int> covered;  // levels behind a question mark
  // The level, counted from 1, that carries the current frame. It stays 0 when none does, and the
  // highest wins if several do.
  int framed = 0;
};

// Levels are numbered by the order in which the child search returns the elements, starting at 1,
// so the result relies on the ladder's elements standing in level order under mainItemsObject.
LadderLook ReadLadder(const AItemStoragePopup& popup) {
  LadderLook look;
  int level = 0;
  for (ItemPopupLevelElement* element :
       popup.GetView().mainItemsObject->GetComponentsInChildren<ItemPopupLevelElement>()) {
    ++level;
    ++look.levels;
    if (element->GetView().questionMark->ActiveSelf()) look.covered.push_back(level);
    if (element->GetView().currentFrame->ActiveSelf()) look.framed = level;
  }
  return look;
}

TEST_F(StorageTabTest, ASingleTapOpensTheCoinsPopupAfterTheDoubleTapWindow) {
  Tap(6);
  Advance(150);
  EXPECT_EQ(OpenPopup<CoinItemPopup>(Run()), nullptr);
  Advance(100);
  CoinItemPopup* popup = OpenPopup<CoinItemPopup>(Run());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetView().levelText->text, "Lvl.3");
  EXPECT_EQ(popup->GetView().familyNameText->text, ModelItem(6)->FamilyName());
  EXPECT_EQ(popup->GetView().itemImage->sprite, "art/items/coin_3.svg");
  EXPECT_EQ(popup->GetView().buttonText->text, "Collect 1 coin");
  const LadderLook ladder = ReadLadder(*popup);
  EXPECT_EQ(ladder.levels, 7);
  // Question marks follow the unlocked ids in the save, not the tapped item's level: coins 1, 2, 3
  // and 5 are listed there, so level 5 is uncovered although the item is only level 3, and 4, 6
  // and 7 are covered.
  EXPECT_EQ(ladder.covered, (std::vector<int>{4, 6, 7}));
  EXPECT_EQ(ladder.framed, 3);
}

TEST_F(StorageTabTest, CollectingFromTheCoinsPopupCashesTheItemAndClosesThePopup) {
  Tap(6);
  Advance(250);
  CoinItemPopup* popup = OpenPopup<CoinItemPopup>(Run());
  ASSERT_NE(popup, nullptr);
  // Taken before the click, because collecting closes the popup and destroys its node; the raw
  // pointer must not be used after that.
  const std::weak_ptr<engine::Node> popupNode = popup->GetNode()->Weak();
  ASSERT_TRUE(Input().ClickNode(popup->GetView().button->GetNode()));
  Advance(100);
  EXPECT_EQ(Currency().BasicCurrency(), kStartCoins + 1);
  EXPECT_EQ(ModelItem(6), nullptr);
  EXPECT_FALSE(Cell(6).IsOccupied());
  EXPECT_TRUE(IsGone(popupNode));
  EXPECT_EQ(Run().Save().basicCurrency, kStartCoins + 1);
  EXPECT_EQ(CoinItemPopup::TransactionId(), 1);
}

TEST_F(StorageTabTest, ACoinsItemWorthNothingShowsNoCollectButtonNorItsLip) {
  struct Case {
    int cell;
    const char* level;
    bool collectable;
  };
  // Both cases run in the same game: a level 2 coin is worth nothing, while a level 3 coin is
  // worth one.
  for (const Case& c : {Case{16, "Lvl.2", false}, Case{6, "Lvl.3", true}}) {
    SCOPED_TRACE(c.level);
    Tap(c.cell);
    Advance(250);
    CoinItemPopup* popup = OpenPopup<CoinItemPopup>(Run());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetView().levelText->text, c.level);
    engine::Node* button = popup->GetView().button->GetNode();
    EXPECT_EQ(button->ActiveSelf(), c.collectable);
    // The gold lip drawn under the button goes with it.
    engine::Node* lip = button->Parent()->Find(button->Name() + "Shadow");
    ASSERT_NE(lip, nullptr);
    EXPECT_EQ(lip->ActiveInHierarchy(), c.collectable);
    // The popup has to be gone before the next case taps the grid, since an open popup's backdrop
    // would take that tap.
    ASSERT_TRUE(Input().ClickNode(popup->GetView().closeButton->GetNode()));
    Advance(400);
  }
}

TEST_F(StorageTabTest, TheChestPopupShowsTheRarityChancesAndOpensTheChestOnThePuzzleTab) {
  Tap(11);
  Advance(250);
  ChestsItemPopup* popup = OpenPopup<ChestsItemPopup>(Run());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetView().levelText->text, "Lvl.2");
  EXPECT_EQ(popup->GetView().buttonText->text, "Open");
  std::vector<std::string> shown;
  for (MayContainElement* element : popup->MayContainElements())
    if (element->GetNode()->ActiveSelf()) shown.push_back(element->Percent()->text);
  // Inactive elements were skipped above, so this also fixes that exactly two rarities are shown,
  // and in this order.
  EXPECT_EQ(shown, (std::vector<std::string>{"66.67 %", "33.33 %"}));
  const std::weak_ptr<engine::Node> popupNode = popup->GetNode()->Weak();
  ASSERT_TRUE(Input().ClickNode(popup->GetView().button->GetNode()));
  Advance(200);
  EXPECT_TRUE(IsGone(popupNode));
  EXPECT_NE(Run().Find("JigsawPuzzlePanel"), nullptr);
  EXPECT_EQ(Run().Find("StoragePanel"), nullptr);
}

TEST_F(StorageTabTest, ADoubleTapOnACoinsItemCashesItWithoutAPopup) {
  int doubleTaps = 0;
  // The event is static and outlives the test, while the handler captures a local by reference,
  // hence the removal by id at the end.
  const int id = StoragePanel::OnDoubleTap.Add([&doubleTaps] { ++doubleTaps; });
  Tap(10);  // the simulator's click is a press and a release one frame apart
  Tap(10);
  // The checks follow the second tap without any wait: the money (100 + 8) and the empty cell do
  // not depend on the coins' flight having ended.
  EXPECT_EQ(Currency().BasicCurrency(), kStartCoins + 8);
  EXPECT_EQ(ModelItem(10), nullptr);
  EXPECT_FALSE(Cell(10).IsOccupied());
  // Long enough for a popup left pending by the first tap to have appeared.
  Advance(400);
  EXPECT_EQ(OpenPopup<CoinItemPopup>(Run()), nullptr);
  EXPECT_EQ(doubleTaps, 1);
  EXPECT_EQ(Run().Save().basicCurrency, kStartCoins + 8);
  EXPECT_TRUE(std::none_of(Run().Save().storageItemStates.begin(), Run().Save().storageItemStates.end(),
                           [](const StorageItemSave& s) { return s.gridPosition == 10; }));
  StoragePanel::OnDoubleTap.Remove(id);
}

TEST_F(StorageTabTest, TwoSlowTapsAreTwoSingleTapsAndCashNothing) {
  int doubleTaps = 0;
  const int id = StoragePanel::OnDoubleTap.Add([&doubleTaps] { ++doubleTaps; });
  Tap(10);
  // Outlasts the double-tap window, so the first tap has already been settled as a single one when
  // the second arrives.
  Advance(300);
  ASSERT_NE(OpenPopup<CoinItemPopup>(Run()), nullptr);
  Tap(10);  // lands on the popup's backdrop, which closes it
  Advance(300);
  EXPECT_EQ(doubleTaps, 0);
  EXPECT_EQ(Currency().BasicCurrency(), kStartCoins);
  EXPECT_NE(ModelItem(10), nullptr);
  EXPECT_TRUE(Cell(10).IsOccupied());
  StoragePanel::OnDoubleTap.Remove(id);
}

TEST_F(StorageTabTest, ADoubleTapOnAChestOpensThePuzzleTab) {
  Tap(18);
  Tap(18);
  Advance(100);
  EXPECT_NE(Run().Find("JigsawPuzzlePanel"), nullptr);
  EXPECT_NE(ModelItem(18), nullptr);  // opening happens on the puzzle tab
}

TEST_F(StorageTabTest, TapsOnClosedCellsDoNothing) {
  // One fully locked cell and the half-open one. Both hold coins, and the level 3 coin in cell 22
  // would pay out on an open cell, so the unchanged balance shows that the lock is what stops it.
  for (int cell : {2, 22}) {
    SCOPED_TRACE(cell);
    Tap(cell);
    Tap(cell);
    Advance(300);
    EXPECT_EQ(OpenPopup<CoinItemPopup>(Run()), nullptr);
    EXPECT_EQ(Currency().BasicCurrency(), kStartCoins);
    EXPECT_NE(ModelItem(cell), nullptr);
  }
}

TEST_F(StorageTabTest, ASingleTapStillWaitingWhenSomethingElseStartsOpensNoCard) {
  struct Case {
    const char* name;
    std::function<void()> tap;        // the single tap
    std::function<void()> followUp;   // within the double-tap window
    std::function<void()> happened;   // checks that the follow-up itself did what it does
  };
  // A lookup rather than a stored reference, because every case boots a new game and the old queue
  // goes with the previous one.
  auto chestQueue = [this]() -> ChestQueue& { return *Run().scene.Root()->GetComponentInChildren<ChestQueue>(); };
  auto onPuzzleTab = [this, chestQueue] {
    ASSERT_TRUE(Run().Click("TabButton", 0));
    // Lets the puzzle tab settle, so that the click below is the tap under test.
    Advance(500);
    Input().Click(chestQueue().GetView().carousel->GetNode()->Transform().WorldPosition());
  };
  const Case cases[] = {
      {"a drag of the tapped chest", [this] { Tap(11); }, [this] { DragCell(11, CellCentre(12)); },
       [this] { EXPECT_NE(ModelItem(12), nullptr); }},
      {"a drag of another item", [this] { Tap(11); }, [this] { DragCell(10, CellCentre(15)); },
       [this] { EXPECT_NE(ModelItem(15), nullptr); }},
      {"Space spins", [this] { Tap(11); },
       [this] {
         Run().scene.Keys().KeyDown(engine::Key::Space);
         Advance(20);
         Run().scene.Keys().KeyUp(engine::Key::Space);
       },
       [this] { EXPECT_EQ(Currency().BasicCurrency(), kStartCoins - 10); }},
      {"the puzzle tab", [this] { Tap(11); }, [this] { ASSERT_TRUE(Run().Click("TabButton", 0)); },
       [this] { EXPECT_NE(Run().Find("JigsawPuzzlePanel"), nullptr); }},
      {"a double tap on a coin, whose coins fly", [this] { Tap(11); },
       [this] {
         // Three quick taps in a row, on cells 11, 10 and 10: only the pair on the same cell makes
         // a double tap.
         Tap(10);
         Tap(10);
       },
       [this] { EXPECT_EQ(ModelItem(10), nullptr); }},
      {"the chest queue, then the storage tab", onPuzzleTab, [this] { ASSERT_TRUE(Run().Click("TabButton", 1)); },
       [this] { EXPECT_NE(Run().Find("StoragePanel"), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start([](GameSave&) {});
    c.tap();
    // Stays well inside the window, so the first tap is still undecided when the follow-up begins.
    Advance(50);
    c.followUp();
    // Without this check a follow-up that did nothing could go unnoticed, and the missing popup
    // would say little about cancelling.
    c.happened();
    // Looks every 100 ms for a whole second, so a popup that opens late or only briefly is caught
    // too. Time advances before each look, so a failure reported at 0 ms was seen after 100 ms.
    for (int waited = 0; waited < 1000; waited += 100) {
      Advance(100);
      EXPECT_EQ(Run().Find("ChestsItemPopup"), nullptr) << "at " << waited << " ms";
      EXPECT_EQ(Run().Find("CoinItemPopup"), nullptr) << "at " << waited << " ms";
    }
  }
}

}  // namespace
}  // namespace game::storage_screen
