// The first-time tutorial played through from the loading screen's play button, the way a new
// player plays it: what each step lets through, the forced spins, the restrictions while it runs,
// its analytics and the save it leaves; and a returning player who never sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/scene/Carousel.h"
#include "engine/scene/Text.h"
#include "game/puzzle/ChestRewards.h"
#include "game/core/DataRecords.h"
#include "game/slots/ISlotItem.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SlotSignItem.h"
#include "game/slots/SlotStorageItem.h"
#include "game/slots/SpinButton.h"
#include "game/slots/Tray.h"
#include "game/slots/TrayContainer.h"
#include "game/slots/TrayElement.h"
#include "game/storage/AItemStoragePopup.h"
#include "game/storage/CoinItemPopup.h"
#include "game/storage/IStorageItemState.h"
#include "game/tutorial/TutorialRunFixture.h"
#include "game/ui/AnimationManager.h"

namespace game::tutorial_run {
namespace {

const std::vector<std::string> kStepNames = {
    "step_1_1", "step_1_2", "step_2_1", "step_3_1", "step_3_2",  "step_3_3",  "step_4_1", "step_4_2", "step_5_1",
    "step_5_2", "step_6_1", "step_7_0", "step_7_1", "step_8_1", "step_8_2", "step_10_1", "step_10_2", "step_11_1"};

struct Restrictions {
  bool openingPopup, doubleTap, mergeSuggestion, autoSpin, spin, queueButtons;
  bool operator==(const Restrictions&) const = default;
};

Restrictions CurrentRestrictions(const TutorialRun& run) {
  const ChestQueue* queue = run.Queue();
  return {StoragePanel::BlockOpeningPopup, StoragePanel::BlockDoubleTap, StoragePanel::BlockMergeSuggestion,
          SlotPanel::BlockAutoSpin,        SlotPanel::BlockSpin,          queue && queue->ForceNotShowButtons()};
}

// The cells the tutorial keeps closed at the moment.
std::vector<int> TutorialLockedCells() {
  std::vector<int> locked;
  for (int cell = 0; cell < 25; ++cell)
    if (ManagerHandler::Instance()->StorageManager()->IsCellLockedForTutorial(cell)) locked.push_back(cell);
  return locked;
}

std::vector<int> AllCellsBut(std::initializer_list<int> open) {
  std::vector<int> cells;
  for (int cell = 0; cell < 25; ++cell)
    if (std::find(open.begin(), open.end(), cell) == open.end()) cells.push_back(cell);
  return cells;
}

// What each reel stopped on: the sign's sprite, or the storage item's family id and level.
std::vector<std::string> ReelFaces(const TutorialRun& run) {
  std::vector<std::string> faces;
  const SlotPanel* slots = run.Storage().GetView().slotPanel;
  for (const Tray* tray : slots->GetView().tray->Trays()) {
    const SlotItemPtr& item = tray->RewardElement()->Item();
    if (!item) {
      faces.push_back("empty");
    } else if (item->IsSign()) {
      faces.push_back("sign:" + item->Sprite());
    } else {
      const auto* storageItem = dynamic_cast<const ISlotStorageItem*>(item.get());
      faces.push_back(storageItem ? storageItem->StorageItemData()->Id() + "_" + std::to_string(storageItem->Level())
                                  : "?");
    }
  }
  return faces;
}

// Compares what each reel shows with `expected`, where "sign:*" is any sign: a reel whose item flew
// to the grid shows a sign in its place.
void ExpectReelFaces(const TutorialRun& run, const std::vector<std::string>& expected) {
  const std::vector<std::string> faces = ReelFaces(run);
  ASSERT_EQ(faces.size(), expected.size());
  for (std::size_t reel = 0; reel < faces.size(); ++reel) {
    if (expected[reel] == "sign:*") EXPECT_EQ(faces[reel].rfind("sign:", 0), 0u) << "reel " << reel << ": " << faces[reel];
    else EXPECT_EQ(faces[reel], expected[reel]) << "reel " << reel;
  }
}

std::string FirstPictureSign() {
  return "sign:" + ManagerHandler::Instance()->DataManager()->PicturesData().front()->PictureSign();
}

// The next spin shows the first picture's sign twice and the coin item of that level.
void ForceCoinSpin(int level) {
  ManagerHandler& managers = *ManagerHandler::Instance();
  const std::string sign = managers.DataManager()->PicturesData().front()->PictureSign();
  std::vector<SlotItemPtr> result = {std::make_shared<SlotSignItem>(sign), std::make_shared<SlotSignItem>(sign)};
  for (const IStorageItemData* item : managers.DataManager()->StorageData().BasicStorageItems())
    if (item->Id() == "coin") result.push_back(std::make_shared<SlotStorageItem>(item, level));
  managers.SlotManager()->ForceNextSpinResult(result);
}

const StorageItemStatePtr& ItemAt(int cell) { return ManagerHandler::Instance()->StorageManager()->ItemsInStorage()[cell]; }

template <typename T>
T* OpenPopup(const TutorialRun& run) {
  for (T* popup : const_cast<TutorialRun&>(run).Shell().scene.Root()->GetComponentsInChildren<T>())
    if (!popup->IsClosed() && !popup->GetNode()->IsDestroyed()) return popup;
  return nullptr;
}

bool AnimationsDone() { return !GameWindow::Instance()->GetAnimationManager().IsRunning(); }

SlotPanel& Slots(const TutorialRun& run) { return *run.Storage().GetView().slotPanel; }

// A spin forced to a level-3 coin item (worth a coin), which lands in cell 7, the first open cell.
bool SpinCoinIntoCell7(TutorialRun& run) {
  ForceCoinSpin(3);
  bool landed = false;
  const int landing = StoragePanel::OnNewItemFromSlotMoveFinished.Add([&landed] { landed = true; });
  const bool spun = run.ClickNamed("SpinButton") && run.AdvanceUntil([&landed] { return landed && AnimationsDone(); });
  StoragePanel::OnNewItemFromSlotMoveFinished.Remove(landing);
  return spun && ItemAt(7) && ItemAt(7)->Type() == StorageItemType::Coins;
}

// Presses the spin button and holds it for `millis` (long enough to ask for automatic spins).
void HoldSpin(TutorialRun& run, std::int64_t millis) {
  const engine::Vec2 at = Slots(run).GetView().spinButton->GetNode()->Transform().WorldCenter();
  run.Shell().input.Press(at);
  run.Advance(millis);
  run.Shell().input.Release(at);
  run.Advance(TutorialRun::kFrameMs);
}

TEST(TutorialSequence, ACompletedSaveSkipsTheTutorialTheOverlayGoesAtOnceAndNothingIsHeldBack) {
  TutorialRun run(/*tutorialCompleted=*/true);
  ASSERT_TRUE(run.PressPlay());
  run.Advance(500);

  EXPECT_EQ(run.Shell().Find("TutorialUi"), nullptr) << "the overlay is destroyed";
  EXPECT_EQ(run.Manager().GetTutorialUi(), nullptr);
  EXPECT_EQ(CurrentRestrictions(run), (Restrictions{false, false, false, false, false, false}));
  EXPECT_TRUE(TutorialLockedCells().empty());
  // Saving works: a save request reaches the file.
  ManagerHandler::Instance()->SaveManager()->Save();
  EXPECT_NE(FileBytes(run.SavePath()), run.SavedBeforePlay());
  EXPECT_TRUE(ReadSaveFile(run.Data()).isBaseTutorialCompleted);
  // A spin is a normal spin and no step reports itself.
  ASSERT_TRUE(run.ClickNamed("SpinButton"));
  run.Advance(6000);
  EXPECT_TRUE(run.FtueEvents().empty());
}

class TutorialPlaythrough : public ::testing::Test {
 protected:
  TutorialRun run{/*tutorialCompleted=*/false};

  void ExpectStep(const std::string& name) {
    ASSERT_TRUE(run.AdvanceUntilStep(name)) << "waiting for " << name << ", at " << run.CurrentStepName();
  }
  // A save request while the tutorial runs leaves the file as it was.
  void ExpectSavingHeldBack() {
    ManagerHandler::Instance()->SaveManager()->Save();
    EXPECT_EQ(FileBytes(run.SavePath()), run.SavedBeforePlay()) << "at " << run.CurrentStepName();
  }
};

TEST_F(TutorialPlaythrough, EighteenGuidedStepsThenEveryRestrictionIsLiftedAndTheCompletionSaved) {
  ASSERT_TRUE(run.PressPlay());
  int completions = 0;
  run.Manager().OnTutorialCompleted().Add([&completions](const void*, const EventArgs&) { ++completions; });
  // Pressing play starts the sequence with the game held in its lane (once: a second start is
  // refused, or the counts below would double).
  ExpectStep("step_1_1");
  run.Manager().StartBaseTutorial().Forget();
  EXPECT_EQ(CurrentRestrictions(run), (Restrictions{true, true, true, true, false, true}));
  EXPECT_NE(run.Shell().Find("TutorialUi"), nullptr);
  EXPECT_NE(run.Shell().Find("Step1_1"), nullptr);
  ExpectSavingHeldBack();

  // Holding the spin button cannot switch automatic spins on.
  HoldSpin(run, 700);
  EXPECT_FALSE(Slots(run).IsAutoSpin());
  // The first spin: sign, sign, a coin item, which lands in the only free cell.
  ASSERT_TRUE(run.ClickNamed("SpinButton"));
  ExpectStep("step_2_1");
  ExpectReelFaces(run, {FirstPictureSign(), FirstPictureSign(), "sign:*"});
  ASSERT_NE(ItemAt(12), nullptr);
  EXPECT_EQ(ItemAt(12)->CurrentLevel(), 1);

  // A tap on the coin opens no popup and a double tap is not handled.
  run.Tap(run.CellCentre(12));
  run.Advance(500);
  EXPECT_EQ(OpenPopup<AItemStoragePopup>(run), nullptr);
  int doubleTaps = 0;
  const int doubleTapListener = StoragePanel::OnDoubleTap.Add([&doubleTaps] { ++doubleTaps; });
  run.DoubleTap(run.CellCentre(12));
  run.Advance(500);
  StoragePanel::OnDoubleTap.Remove(doubleTapListener);
  EXPECT_EQ(doubleTaps, 0);
  ASSERT_NE(ItemAt(12), nullptr);

  // Step 3: only cells 12 and 13 take moves; a drag from the open cell to a closed one does
  // nothing, the drag onto its twin merges.
  EXPECT_EQ(TutorialLockedCells(), AllCellsBut({12, 13}));
  EXPECT_TRUE(run.Storage().Cell(7)->IsLocked());
  EXPECT_FALSE(run.Storage().Cell(13)->IsLocked());
  run.DragCell(12, 7);
  run.Advance(600);
  ASSERT_NE(ItemAt(12), nullptr) << "the coin stays where it was";
  EXPECT_EQ(run.CurrentStepName(), "step_2_1");
  run.DragCell(12, 13);
  ExpectStep("step_3_1");
  EXPECT_EQ(ItemAt(13)->CurrentLevel(), 2);

  // Three more merges, each in a wider opening.
  const struct {
    const char* next;
    int from, to, level;
    std::initializer_list<int> open;
  } kMerges[] = {
      {"step_3_2", 13, 7, 3, {7, 12, 13}},
      {"step_3_3", 7, 11, 4, {7, 11, 12, 13}},
      {"step_4_1", 11, 17, 5, {7, 11, 12, 13, 17}},
  };
  for (const auto& merge : kMerges) {
    SCOPED_TRACE(merge.next);
    run.Advance(300);
    EXPECT_EQ(TutorialLockedCells(), AllCellsBut(merge.open));
    run.DragCell(merge.from, merge.to);
    ExpectStep(merge.next);
    ASSERT_NE(ItemAt(merge.to), nullptr);
    EXPECT_EQ(ItemAt(merge.to)->CurrentLevel(), merge.level);
  }

  // Coins: after the third merge double taps work; cashing cell 17 ends the step at once, the
  // counter's count-up the next one.
  EXPECT_FALSE(StoragePanel::BlockDoubleTap);
  EXPECT_EQ(TutorialLockedCells(), AllCellsBut({17}));
  run.Advance(300);
  run.DoubleTap(run.CellCentre(17));
  ExpectStep("step_4_2");
  EXPECT_EQ(ItemAt(17), nullptr);
  ExpectStep("step_5_1");
  ExpectSavingHeldBack();

  // The second spin: sign, basic chest, sign; the chest lands in cell 17, the one open cell.
  run.Advance(300);
  ASSERT_TRUE(run.ClickNamed("SpinButton"));
  ExpectStep("step_6_1");
  ExpectReelFaces(run, {FirstPictureSign(), "sign:*", FirstPictureSign()});
  ASSERT_NE(ItemAt(17), nullptr);
  EXPECT_EQ(ItemAt(17)->Type(), StorageItemType::BasicChest);

  // The chest merged onto its twin in cell 22, double taps held off meanwhile.
  EXPECT_TRUE(StoragePanel::BlockDoubleTap);
  EXPECT_EQ(TutorialLockedCells(), AllCellsBut({17, 22}));
  run.DragCell(17, 22);
  ExpectStep("step_7_0");
  EXPECT_EQ(ItemAt(22)->CurrentLevel(), 2);
  EXPECT_FALSE(StoragePanel::BlockDoubleTap);

  // A message, then the chest double-tapped over to the puzzle tab.
  run.Advance(300);
  ASSERT_TRUE(run.ClickContinue("Step7_0"));
  ExpectStep("step_7_1");
  EXPECT_EQ(TutorialLockedCells(), AllCellsBut({22}));
  run.DoubleTap(run.CellCentre(22));
  ExpectStep("step_8_1");
  EXPECT_TRUE(TutorialLockedCells().empty());

  // Two messages about the board, the second circling a common covering piece.
  run.Advance(1500);
  ASSERT_TRUE(run.ClickContinue("Step8_1"));
  ExpectStep("step_8_2");
  run.Advance(300);
  ASSERT_TRUE(run.ClickContinue("Step8_2"));
  ExpectStep("step_10_1");

  // The queue's chest: a single tap describes nothing, a double tap opens it.
  ChestQueue* queue = run.Queue();
  ASSERT_NE(queue, nullptr);
  EXPECT_TRUE(ChestQueue::BlockSingleTap);
  const engine::Vec2 chest = queue->GetView().carousel->GetNode()->Transform().WorldPosition();
  run.Tap(chest);
  run.Advance(1000);
  EXPECT_EQ(run.Shell().Find("ChestsItemPopup"), nullptr);
  EXPECT_EQ(run.CurrentStepName(), "step_10_1");
  run.DoubleTap(chest);
  ExpectStep("step_10_2");
  EXPECT_FALSE(ChestQueue::BlockSingleTap);
  // Its message counts the pieces the chest gave.
  ASSERT_NE(queue->GetChestRewards(), nullptr);
  const std::size_t pieces = queue->GetChestRewards()->ShownPieces();
  ASSERT_GE(pieces, 1u);
  engine::Node* message = run.Shell().Find("Step10_2");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponentInChildren<engine::Text>()->text,
            pieces == 1 ? "Your new piece! Tap Continue to place it" : "Your new pieces! Tap Continue to place them");

  // The reward waits for the continue button, then a tab press ends the tutorial.
  run.Advance(1500);
  ASSERT_TRUE(run.ClickContinue("Step10_2"));
  ExpectStep("step_11_1");
  EXPECT_TRUE(ChestQueue::DontShowNoChestPopup);
  ExpectSavingHeldBack();
  run.Advance(2000);
  EXPECT_EQ(queue->GetView().carousel->Count(), 0) << "the only chest was opened";
  EXPECT_FALSE(queue->GetView().noMoreChestsInfo->ActiveInHierarchy()) << "no notice while the step runs";
  ASSERT_TRUE(run.ClickNamed("TabButton", 1));
  ASSERT_TRUE(run.AdvanceUntil([this] { return run.Manager().IsBaseTutorialCompleted(); }));
  run.Advance(100);
  EXPECT_EQ(completions, 1);

  // Eighteen events in the table's order, none of them final.
  const auto events = run.FtueEvents();
  ASSERT_EQ(events.size(), kStepNames.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(kStepNames[i]);
    EXPECT_EQ(events[i]["params"]["step_number"], static_cast<int>(i) + 1);
    EXPECT_EQ(events[i]["params"]["step_name"], kStepNames[i]);
    EXPECT_EQ(events[i]["params"]["is_final_step"], "False");
    EXPECT_GE(events[i]["params"]["step_duration"].get<double>(), 0.0);
  }

  // Everything works again, every cell is open, the overlay is gone and the file says so.
  EXPECT_EQ(CurrentRestrictions(run), (Restrictions{false, false, false, false, false, false}));
  EXPECT_FALSE(ChestQueue::DontShowNoChestPopup);
  EXPECT_TRUE(TutorialLockedCells().empty());
  EXPECT_EQ(run.Shell().Find("TutorialUi"), nullptr);
  const GameSave saved = ReadSaveFile(run.Data());
  EXPECT_TRUE(saved.isBaseTutorialCompleted);
  const auto& onGrid = ManagerHandler::Instance()->StorageManager()->ItemsInStorage();
  const std::size_t itemsLeft =
      static_cast<std::size_t>(std::count_if(onGrid.begin(), onGrid.end(), [](const auto& item) { return item != nullptr; }));
  EXPECT_EQ(saved.storageItemStates.size(), itemsLeft) << "the grid as the tutorial left it";

  // The game plays freely again: back on the storage tab a coin item won lands in the first open
  // cell and a double tap cashes it, a tap on the next one opens its popup, and holding the spin
  // button starts automatic spins.
  if (!run.Storage().GetNode()->ActiveInHierarchy()) {
    ASSERT_TRUE(run.ClickNamed("TabButton", 1));
  }
  run.Advance(1000);
  ASSERT_TRUE(run.Storage().GetNode()->ActiveInHierarchy());
  ASSERT_TRUE(SpinCoinIntoCell7(run));
  run.DoubleTap(run.CellCentre(7));
  ASSERT_TRUE(run.AdvanceUntil([] { return ItemAt(7) == nullptr && AnimationsDone(); }, 3000)) << "cashed";
  ASSERT_TRUE(SpinCoinIntoCell7(run));
  run.Tap(run.CellCentre(7));
  run.Advance(500);
  CoinItemPopup* popup = OpenPopup<CoinItemPopup>(run);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(run.Shell().input.ClickNode(popup->GetView().button->GetNode()));  // collects, closes
  ASSERT_TRUE(run.AdvanceUntil([this] { return !OpenPopup<CoinItemPopup>(run) && AnimationsDone(); }));
  // With no chest owned, the puzzle tab's queue tells so again.
  ASSERT_TRUE(run.ClickNamed("TabButton", 0));
  run.Advance(1000);
  ASSERT_EQ(queue->GetView().carousel->Count(), 0);
  EXPECT_TRUE(queue->GetView().noMoreChestsInfo->ActiveInHierarchy());
  ASSERT_TRUE(run.ClickNamed("TabButton", 1));
  run.Advance(1000);
  HoldSpin(run, 700);
  EXPECT_TRUE(Slots(run).IsAutoSpin());
  ASSERT_TRUE(run.Shell().input.ClickNode(Slots(run).GetView().spinButton->GetStopButton()->GetNode()));
  EXPECT_FALSE(Slots(run).IsAutoSpin());
}

}  // namespace
}  // namespace game::tutorial_run
