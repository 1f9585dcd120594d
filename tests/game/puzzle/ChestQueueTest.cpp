// The chest queue through the real input path: taps on the centred chest, the buttons and the
// no-chests notice, the opening (model first, then the queued animations) and its analytics.

#include <algorithm>
#include <ostream>

#include "engine/scene/Button.h"
#include "engine/scene/Carousel.h"
#include "engine/scene/Image.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/puzzle/ChestQueueElementAnimation.h"
#include "game/storage/ChestsItemPopup.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StoragePanel.h"
#include "game/puzzle/ChestQueueFixture.h"
#include "game/ui/AnimationManager.h"
#include "game/shell/GameWindow.h"
#include "game/ui/InputBlocker.h"

namespace game::chest_queue {
namespace {

// Long enough for the whole opening: shake, puff, fly-out, shine and the flights to the board.
constexpr std::int64_t kWholeOpeningMs = 4000;

// The save lists cells 12, 3 and 20, so the expected order 3, 12, 20 cannot come from the order in
// which the chests were written. The queue must hold the same state objects as the storage,
// compared one by one, with the chest of cell 3 in front.
TEST_F(ChestQueueTest, TheCarouselListsThePossessedChestsInCellOrderWithTheButtons) {
  Start({{12, 2}, {3, 6}, {20, 1}});
  ASSERT_EQ(View().carousel->Count(), 3);
  const auto chests = Storage().GetPossessChestsInStorage();
  ASSERT_EQ(Queue().Chests().size(), chests.size());
  for (std::size_t i = 0; i < chests.size(); ++i) EXPECT_EQ(Queue().Chests()[i], chests[i]) << i;
  EXPECT_EQ(Queue().Chests().front()->GetSave().gridPosition, 3);
  EXPECT_TRUE(Shown(View().openButton->GetNode()));
  EXPECT_TRUE(Shown(View().chestInfoButton->GetNode()));
  EXPECT_FALSE(Shown(View().noMoreChestsInfo));
  ChestQueueElement* selected = Queue().SelectedItem();
  ASSERT_NE(selected, nullptr);
  ASSERT_NE(selected->Visual(), nullptr);
  // The picture must come from the selected chest's own level data, which shows that the element
  // was bound to its state and not just created.
  EXPECT_EQ(selected->Visual()->GetNode()->GetComponent<engine::Image>()->sprite,
            selected->State()->CurrentLevelData()->ChestQueueObject());
}

// Seven chests are more than the carousel keeps views for, so reaching the last one forces a view
// to be bound again to another chest.
TEST_F(ChestQueueTest, ScrollingToAChestCentresItOnAReusedViewShowingItsOwnArt) {
  Start({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {8, 7}});
  // The state is held here by its own pointer, so the later comparisons test the very chest that
  // was asked for, whatever the carousel does with its views.
  const StorageItemStatePtr last = Queue().Chests().back();
  Queue().ScrollToChest(last.get());
  Advance(100);
  ChestQueueElement* selected = Queue().SelectedItem();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->State(), last);
  EXPECT_EQ(selected->Visual()->GetNode()->GetComponent<engine::Image>()->sprite,
            last->CurrentLevelData()->ChestQueueObject());
  EXPECT_LT(View().carousel->PoolSize(), Queue().Chests().size()) << "views are reused, not one per chest";
  Queue().ScrollToChest(nullptr);
  EXPECT_EQ(Queue().SelectedItem()->State(), last) << "no chest given: nothing moves";
}

// The second tap comes 120 ms after the first, while the queue still waits to learn whether a
// single tap was meant. It must end the wait and open the chest at once, and the first tap must
// not bring up the information popup later.
TEST_F(ChestQueueTest, TwoTapsWithinTheWaitOpenTheChestAndShowNoInformation) {
  Start({{7, 6}, {8, 2}});
  // The state is taken before the taps, because opening removes the chest from storage and the
  // element may then show something else.
  const StorageItemStatePtr centred = Queue().SelectedItem()->State();
  TapChest();
  Advance(120);
  EXPECT_TRUE(Queue().IsWaitingForDoubleTap());
  TapChest();
  EXPECT_FALSE(Queue().IsWaitingForDoubleTap());
  // The model changed at once: the centred chest is gone from the grid.
  const auto left = Storage().GetPossessChestsInStorage();
  // No time has passed since the second tap, so the removal has to happen inside the tap itself
  // and not in the animation that follows.
  EXPECT_EQ(std::count(left.begin(), left.end(), centred), 0);
  EXPECT_EQ(left.size(), 1u);
  EXPECT_TRUE(GameWindow::Instance()->GetAnimationManager().IsRunning());
  // 400 ms is longer than the single-tap wait, so a first tap that was still pending would show
  // its popup by now.
  Advance(400);
  EXPECT_EQ(InfoPopup(), nullptr);
  Advance(kWholeOpeningMs);
  EXPECT_EQ(InfoPopup(), nullptr);
  // The storage was already down to one chest after the tap; the queue's own list is checked only
  // after the display has run.
  EXPECT_EQ(Queue().Chests().size(), 1u);
  EXPECT_FALSE(GameWindow::Instance()->GetAnimationManager().IsRunning());
}

// A visible image of that name below `root`, if any.
engine::Node* VisibleImageNamed(engine::Node& root, const std::string& name) {
  // The loop compares names only; leaving out hidden images rests entirely on what
  // GetComponentsInChildren returns.
  for (engine::Image* image : root.GetComponentsInChildren<engine::Image>())
    if (image->GetNode()->Name() == name) return image->GetNode();
  return nullptr;
}

// One setting of the BlockSingleTap switch and whether a lone tap may then bring up the popup. The
// name becomes part of the test's name.
struct SingleTapCase {
  const char* name;
  bool blockSingleTap;
  bool popupShown;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const SingleTapCase& c, std::ostream* os) { *os << c.name; }

class ChestQueueSingleTapTest : public ChestQueueTest, public ::testing::WithParamInterface<SingleTapCase> {};

// The checks fall 50, 150 and 250 ms after the tap. At 150 ms the popup must still be missing and
// at 250 ms the wait must be over, so changing the double-tap wait to a value outside that range
// breaks this test.
TEST_P(ChestQueueSingleTapTest, OneTapDescribesTheChestOnlyAfterTheWait) {
  // The switch is static and outlives a single test; TearDown sets it back to false so that the
  // next test starts from the default.
  ChestQueue::BlockSingleTap = GetParam().blockSingleTap;
  Start({{7, 6}});
  TapChest();
  Advance(50);
  // The scale differs from 1 only while the tap animation runs, so this has to be read shortly
  // after the tap. It holds in both cases: blocking the single tap stops the popup, not the
  // chest's reaction.
  EXPECT_NE(Queue().SelectedItem()->GetView().chestParent->Transform().localScale.x, 1.0f) << "the chest answers the tap";
  Advance(100);
  EXPECT_EQ(InfoPopup(), nullptr) << "not before the double-tap wait is over";
  Advance(100);
  EXPECT_FALSE(Queue().IsWaitingForDoubleTap());
  engine::Node* popupNode = InfoPopup();
  // Both outcomes are checked here; the details below are read only when a popup exists, since the
  // blocked case has no node to look into.
  EXPECT_EQ(popupNode != nullptr, GetParam().popupShown);
  if (popupNode) {
    auto* popup = popupNode->GetComponent<ChestsItemPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->State(), Queue().Chests().front());
    engine::Node* action = popup->GetView().button->GetNode();
    EXPECT_FALSE(action->ActiveSelf()) << "the queue hides the open action";
    EXPECT_EQ(VisibleImageNamed(*popupNode, action->Name() + "Shadow"), nullptr) << "and the lip it stands on";
  }
  EXPECT_EQ(ChestsInStorage(), 1u) << "a single tap never opens";
}

// The last argument builds the test names from the case names, so these must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Taps, ChestQueueSingleTapTest,
                         ::testing::Values(SingleTapCase{"Shown", false, true}, SingleTapCase{"Blocked", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tap leaves a wait running when the button is pressed 50 ms later. Opening has to cancel that
// wait, or the popup would appear over the opening chest.
TEST_F(ChestQueueTest, TheOpenButtonRightAfterATapOpensWithoutDescribingTheChest) {
  Start({{7, 6}, {8, 2}});
  TapChest();
  Advance(50);
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  EXPECT_EQ(ChestsInStorage(), 1u);
  // Moves past the end of the wait that the tap had started, which is when a popup would show.
  Advance(400);
  EXPECT_EQ(InfoPopup(), nullptr);
}

TEST_F(ChestQueueTest, ATapFollowedBySwipingToAnotherChestDescribesNeither) {
  Start({{7, 6}, {8, 2}});
  const StorageItemStatePtr first = Queue().SelectedItem()->State();
  TapChest();
  Advance(30);
  // Dragging left by exactly one carousel spacing brings the next chest to the centre. The wait
  // has to end with the swipe, since the popup would otherwise describe a chest that is no longer
  // centred.
  Run().input.Drag(CentredChest(), CentredChest() - engine::Vec2{View().carousel->spacing, 0.0f}, 6);
  EXPECT_FALSE(Queue().IsWaitingForDoubleTap());
  // Covers the rest of the double-tap wait as well as the time the carousel needs to settle on the
  // new chest.
  Advance(600);
  ASSERT_NE(Queue().SelectedItem(), nullptr);
  EXPECT_NE(Queue().SelectedItem()->State(), first) << "the swipe brought the next chest to the centre";
  EXPECT_EQ(InfoPopup(), nullptr);
}

// No time is advanced between the click and the check: unlike a tap on the chest, the button has
// no second tap to wait for.
TEST_F(ChestQueueTest, TheInfoButtonDescribesTheCentredChestAtOnce) {
  Start({{7, 6}, {9, 3}});
  ASSERT_TRUE(Run().input.ClickNode(View().chestInfoButton->GetNode()));
  engine::Node* popupNode = InfoPopup();
  ASSERT_NE(popupNode, nullptr);
  EXPECT_EQ(popupNode->GetComponent<ChestsItemPopup>()->State(), Queue().SelectedItem()->State());
}

// One empty-queue situation: the switch that suppresses the notice, whether the save has all
// pictures finished, and whether the notice and its go button are expected.
struct NoChestCase {
  const char* name;
  bool dontShowNoChestPopup;
  bool everyPictureComplete;
  bool infoShown;
};
void PrintTo(const NoChestCase& c, std::ostream* os) { *os << c.name; }

class ChestQueueEmptyTest : public ChestQueueTest, public ::testing::WithParamInterface<NoChestCase> {};

// The buttons hide in all three cases, while the notice needs both a part still to reveal and
// DontShowNoChestPopup being off.
TEST_P(ChestQueueEmptyTest, WithoutAChestTheButtonsHideAndTheNoticeShowsOnlyWhenAPartWaits) {
  ChestQueue::DontShowNoChestPopup = GetParam().dontShowNoChestPopup;
  // The explicit std::function gives both arms of the conditional a common type. The empty one is
  // skipped by WriteSave, which calls the edit only if there is one.
  Start({}, GetParam().everyPictureComplete ? CompleteEveryPicture : std::function<void(GameSave&)>{});
  // Checks first that the manager reads the prepared save as intended, so that a broken save is
  // not mistaken for a fault of the queue.
  EXPECT_EQ(ManagerHandler::Instance()->JigsawPuzzleManager()->IsPartToReveal(), !GetParam().everyPictureComplete);
  EXPECT_FALSE(Queue().CanShowChestQueue());
  EXPECT_EQ(View().carousel->Count(), 0);
  EXPECT_FALSE(Shown(View().openButton->GetNode()));
  EXPECT_FALSE(Shown(View().chestInfoButton->GetNode()));
  EXPECT_EQ(Shown(View().noMoreChestsInfo), GetParam().infoShown);
  EXPECT_EQ(Shown(View().goButton->GetNode()), GetParam().infoShown);
}

// Against the first case, the other two each change a single input, so each of the two conditions
// is shown to hide the notice by itself.
INSTANTIATE_TEST_SUITE_P(
    States, ChestQueueEmptyTest,
    ::testing::Values(NoChestCase{"PartToReveal", false, false, true}, NoChestCase{"NoticeBlocked", true, false, false},
                      NoChestCase{"EveryPictureComplete", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The chest is still in the save, but with no part left to receive its pieces the queue lists
// nothing. The notice stays away too, because it is tied to a part that waits and not to the empty
// carousel alone.
TEST_F(ChestQueueTest, EveryPictureCompleteHidesTheButtonsEvenWithChests) {
  Start({{7, 6}}, CompleteEveryPicture);
  EXPECT_EQ(View().carousel->Count(), 0);
  EXPECT_FALSE(Shown(View().openButton->GetNode()));
  EXPECT_FALSE(Shown(View().noMoreChestsInfo));
}

TEST_F(ChestQueueTest, TheGoButtonOfTheNoticeOpensTheStorageTab) {
  Start({});
  // Switches to the puzzle tab first, so that the storage tab is closed and the last check can
  // only pass through the go button.
  GameWindow::Instance()->ShowJigsawPuzzlePanel();
  Advance(100);
  StoragePanel* storage = GameWindow::Instance()->GetReferences().storagePanel;
  ASSERT_FALSE(storage->GetNode()->ActiveInHierarchy());
  ASSERT_TRUE(Run().input.ClickNode(View().goButton->GetNode()));
  Advance(100);
  EXPECT_TRUE(storage->GetNode()->ActiveInHierarchy());
}

// Show is called after each change of the flag, so the test covers how Show applies it. The flag
// concerns the buttons only: the carousel still lists its chest.
TEST_F(ChestQueueTest, TheForcedHiddenButtonsStayHiddenWhenTheQueueShows) {
  Start({{7, 6}});
  Queue().SetForceNotShowButtons(true);
  Queue().Show();
  EXPECT_EQ(View().carousel->Count(), 1);
  EXPECT_FALSE(Shown(View().openButton->GetNode()));
  EXPECT_FALSE(Shown(View().chestInfoButton->GetNode()));
  Queue().SetForceNotShowButtons(false);
  Queue().Show();
  EXPECT_TRUE(Shown(View().openButton->GetNode()));
}

TEST_F(ChestQueueTest, TheQueueTakesNoTapsWhileInputIsBlocked) {
  Start({{7, 6}});
  // The blocker is a shared instance that TearDown does not reset, so the test has to pair this
  // call with its own Unblock.
  InputBlocker::Instance().Block();
  TapChest();
  Advance(300);
  EXPECT_EQ(InfoPopup(), nullptr);
  EXPECT_FALSE(Queue().IsWaitingForDoubleTap());
  InputBlocker::Instance().Unblock();
  // The same tap works once the block is lifted, which proves that the earlier silence came from
  // the block and not from a missed position.
  TapChest();
  Advance(300);
  EXPECT_NE(InfoPopup(), nullptr);
}

TEST_F(ChestQueueTest, AChestOfThreePiecesSendsThreeCollectionEventsWithTheSameChestAndPart) {
  Start({{7, 6}});
  IPictureCollectionManager* collection = ManagerHandler::Instance()->PictureCollectionManager();
  // Picture, part and chest name are read before the opening, because the chest leaves the queue
  // and the events must describe the state the chest was opened in.
  const std::string pictureId = collection->CurrentPicture()->Data()->Id();
  const engine::Vec2 partPosition = collection->CurrentPart()->Data()->Position();
  const std::string chestName = Queue().Chests().front()->CurrentLevelData()->Name();
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  Advance(100);
  const auto events = Events("collection");
  ASSERT_EQ(events.size(), 3u);
  const std::vector<int>& revealed = collection->CurrentPart()->RevealedPositions();
  for (const auto& event : events) {
    EXPECT_EQ(event["chest_id"], "basic_chest_6");
    EXPECT_EQ(event["chest_name"], chestName);
    EXPECT_EQ(event["chest_rarity"], 6);
    EXPECT_EQ(event["picture_id"], pictureId);
    // The part id is made of the part's position cut to whole numbers, so a part at x 12.7 and y
    // 30.2 would give \"12_30\".
    EXPECT_EQ(event["picture_part_id"], std::to_string(static_cast<int>(partPosition.x)) + "_" +
                                            std::to_string(static_cast<int>(partPosition.y)));
    EXPECT_EQ(event["puzzle_name"], "");
    EXPECT_EQ(event["is_last_piece"], "False");
    EXPECT_TRUE(event["is_new_piece"] == "True" || event["is_new_piece"] == "False");
    // rfind with start 0 can only match at the very beginning, so a result of 0 means that the
    // text starts with the prefix.
    EXPECT_EQ(event["puzzle_piece_rarity"].get<std::string>().rfind("RARITY_", 0), 0u);
  }
  const auto newPieces = std::count_if(events.begin(), events.end(), [](const auto& e) { return e["is_new_piece"] == "True"; });
  // The part starts with nothing revealed, so the pieces marked new must match the revealed
  // positions in number. If one of the three found no free position, both sides would be 2.
  EXPECT_EQ(static_cast<std::size_t>(newPieces), revealed.size());
}

// The first picture's first part (nine positions, 4 the only RARITY_2 one) with every position
// revealed but `left`.
std::function<void(GameSave&)> EveryPositionBut(int left) {
  // The position is captured by value, since the returned function runs later, inside WriteSave,
  // when this call has ended.
  return [left](GameSave& record) {
    PictureStateSave taurus;
    taurus.pictureId = "taurus";
    // The second flag is false here but true in CompleteEveryPicture, so the part still counts as
    // open. With `left` 4 the list becomes 0, 1, 2, 3, 5, 6, 7, 8.
    PicturePartSave first{true, false, {}};
    for (int position = 0; position < 9; ++position)
      if (position != left) first.revealedPositions.push_back(position);
    taurus.partsStates = {first, {}, {}, {}};
    record.pictureStates = {taurus};
  };
}

// Only position 4 is free and it takes RARITY_2, so the RARITY_1 piece turns into coins. No time
// passes between the click and reading the file, so chest, coins and receipt must be settled
// within the click; the later display must not pay or report them again.
TEST_F(ChestQueueTest, TheSaveHoldsTheOpeningAndTheSurplusCoinsBeforeTheAnimationEnds) {
  // The smallest chest gives one RARITY_1 piece, which finds no free position of its rarity.
  Start({{7, 1}, {8, 1}}, EveryPositionBut(4));
  const int surplusCoins = ChestRewards::CoinsForRarity(PieceRarity::RARITY_1);
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  ASSERT_TRUE(GameWindow::Instance()->GetAnimationManager().IsRunning());
  const GameSave saved = SavedOnDisk();
  ASSERT_EQ(saved.storageItemStates.size(), 1u);
  // The chest of cell 7 was the centred one, so the one from cell 8 is what remains.
  EXPECT_EQ(saved.storageItemStates.front().gridPosition, 8);
  EXPECT_EQ(saved.basicCurrency, kStartCoins + surplusCoins);
  const auto receipts = Events("commodity_transaction");
  ASSERT_EQ(receipts.size(), 1u);
  EXPECT_EQ(receipts[0]["transaction_id"],
            receipts[0]["commodity_id"].get<std::string>() + std::to_string(Run().Save().gameCount) + "_1");
  EXPECT_EQ(receipts[0]["reference_id"], "basic_chest_1");
  EXPECT_EQ(receipts[0]["quantity"], surplusCoins);
  Advance(kWholeOpeningMs);
  EXPECT_TRUE(Board().removed.empty()) << "no piece landed";
  EXPECT_EQ(Currency().BasicCurrency(), kStartCoins + surplusCoins) << "the display pays nothing twice";
  EXPECT_EQ(SavedOnDisk().basicCurrency, kStartCoins + surplusCoins);
  EXPECT_EQ(Events("commodity_transaction").size(), 1u);
}

TEST_F(ChestQueueTest, TheSaveHoldsTheRevealedPositionsBeforeTheAnimationEnds) {
  Start({{7, 6}});
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  const IPicturePartState* part = ManagerHandler::Instance()->PictureCollectionManager()->CurrentPart();
  ASSERT_FALSE(part->RevealedPositions().empty());
  // Read without advancing time: a player who quits during the animation keeps the revealed
  // positions and does not get the chest back.
  const GameSave saved = SavedOnDisk();
  EXPECT_TRUE(saved.storageItemStates.empty());
  ASSERT_FALSE(saved.pictureStates.empty());
  ASSERT_FALSE(saved.pictureStates.front().partsStates.empty());
  EXPECT_EQ(saved.pictureStates.front().partsStates.front().revealedPositions, part->RevealedPositions());
  EXPECT_TRUE(Board().removed.empty()) << "the board waits for the pieces to land";
}

TEST_F(ChestQueueTest, AfterTheRewardTheChestLeavesTheCarouselAndTheButtonsFollowWhatIsLeft) {
  Start({{7, 1}});
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  EXPECT_EQ(View().carousel->Count(), 1) << "the chest stays in view while it opens";
  Advance(kWholeOpeningMs);
  EXPECT_EQ(View().carousel->Count(), 0);
  EXPECT_FALSE(Shown(View().openButton->GetNode()));
  EXPECT_TRUE(Shown(View().noMoreChestsInfo));
  // Each newly revealed position must have lifted exactly one covering piece, so the board catches
  // up with the model by the end of the display.
  EXPECT_EQ(Board().removed.size(), ManagerHandler::Instance()->PictureCollectionManager()->CurrentPart()->RevealedPositions().size());
}

TEST_F(ChestQueueTest, OpeningTheChestThatFinishesThePartLeavesTheScreenToThePartFinishedFlow) {
  // Position 8 is the only one left and accepts the chest's RARITY_1 piece, so this single piece
  // completes all nine positions of the part.
  Start({{7, 1}}, EveryPositionBut(8));
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  const auto events = Events("collection");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["is_last_piece"], "True");
  EXPECT_EQ(events[0]["is_new_piece"], "True");
  Advance(kWholeOpeningMs);
  EXPECT_EQ(Board().removed, (std::vector<int>{8}));
  // The opened chest still leaves the carousel; only the refresh of the buttons and the notice is
  // left out.
  EXPECT_EQ(View().carousel->Count(), 0);
  EXPECT_TRUE(Shown(View().openButton->GetNode())) << "the buttons are not refreshed after the reward";
  EXPECT_FALSE(Shown(View().noMoreChestsInfo));
  // The next showing of the board brings the queue up to date.
  Queue().Show();
  EXPECT_FALSE(Shown(View().openButton->GetNode()));
  EXPECT_TRUE(Shown(View().noMoreChestsInfo));
}

// At 150 ms the chest is turned by the shake and still visible; at 850 ms its opening is over, its
// parent node is hidden and the reward screen is up.
TEST_F(ChestQueueTest, TheOpenAnimationShakesTheChestThenThePuffHidesIt) {
  Start({{7, 6}});
  ChestQueueElement* element = Queue().SelectedItem();
  engine::Node* visual = element->Visual()->GetNode();
  ASSERT_TRUE(Run().input.ClickNode(View().openButton->GetNode()));
  Advance(150);
  EXPECT_TRUE(element->IsOpening());
  EXPECT_NE(visual->Transform().localRotation, 0.0f);
  EXPECT_TRUE(Shown(element->GetView().chestParent));
  Advance(700);
  EXPECT_FALSE(element->IsOpening());
  EXPECT_FALSE(Shown(element->GetView().chestParent)) << "the puff took the chest's place";
  EXPECT_TRUE(Shown(Rewards().GetNode()));
}

}  // namespace
}  // namespace game::chest_queue

namespace game::chest_queue {
namespace {

// The queue inside the game's own puzzle tab: a double tap on its chest lands the pieces on the
// tab's board.
TEST(ChestQueueInThePuzzleTab, ADoubleTapOnTheChestLiftsTheCoveringPiecesWhereItsPiecesLand) {
  // Declared before the run, so the folder is destroyed after the game that works in it.
  testing_support::TempDir data;
  WriteSave(data.Path(), {{7, 1}, {9, 3}}, {});
  testing::ShellRun run(data.Path());
  ASSERT_TRUE(run.EnterGame());
  GameWindow::Instance()->ShowJigsawPuzzlePanel();
  run.loop.Advance(600);
  JigsawPuzzlePanel* board = GameWindow::Instance()->GetJigsawPuzzlePanel();
  auto* queue = board->GetNode()->GetComponentInChildren<ChestQueue>();
  ASSERT_NE(queue, nullptr);
  ASSERT_EQ(queue->GetView().carousel->Count(), 2);
  // Counts the entries that still hold a piece; an uncovered position keeps its place in the list
  // but becomes empty, so the size alone would tell nothing.
  const std::size_t coversBefore =
      std::count_if(board->Pieces().begin(), board->Pieces().end(), [](const PieceRef& piece) { return bool(piece); });
  engine::Node* chest = run.Find("ChestQueueElement", 0);
  ASSERT_NE(chest, nullptr);
  const engine::Vec2 at = queue->GetView().carousel->GetNode()->Transform().WorldPosition();
  run.input.Click(at);
  // 100 ms stays inside the double-tap wait, so the second click opens the chest instead of
  // starting another wait.
  run.loop.Advance(100);
  run.input.Click(at);
  run.loop.Advance(kWholeOpeningMs);
  const IPicturePartState* part = ManagerHandler::Instance()->PictureCollectionManager()->CurrentPart();
  ASSERT_EQ(part->RevealedPositions().size(), 1u) << "the smaller chests give one piece each";
  // The list of covering pieces is indexed by grid position, so the revealed position from the
  // model leads straight to its cover. Which position it is depends on the draw, so it is read and
  // not fixed.
  EXPECT_FALSE(board->Pieces()[part->RevealedPositions().front()]) << "its cover is gone";
  const std::size_t coversAfter =
      std::count_if(board->Pieces().begin(), board->Pieces().end(), [](const PieceRef& piece) { return bool(piece); });
  EXPECT_EQ(coversAfter, coversBefore - 1);
  EXPECT_EQ(queue->GetView().carousel->Count(), 1);
  EXPECT_EQ(run.Find("ChestsItemPopup"), nullptr);
}

}  // namespace
}  // namespace game::chest_queue
