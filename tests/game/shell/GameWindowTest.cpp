// The game window: it opens on the storage tab; each tab shows its panel and its selected look;
// a tab press closes an open coming-soon popup before the panel changes; no tab takes a press
// while the animation queue runs.
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/tasks/Awaitables.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/storage/IStorageItemState.h"
#include "game/ui/AnimationManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/ShellFixture.h"
#include "game/ui/TabButton.h"

namespace game {
namespace {

using testing::ShellRun;
using testing::WriteAcceptedSave;

// Indexed by tab number, so the order has to match both the window's `tabs` array and the
// PanelType values: 0 puzzle, 1 storage, 2 collection.
const char* const kPanels[3] = {"JigsawPuzzlePanel", "StoragePanel", "PictureCollectionPanel"};

class GameWindowTest : public ::testing::Test {
 protected:
  // The consenting save must be in the folder before the run boots, or pressing play would stop at
  // the privacy popup. The window is fetched last because it is there only once the game has been
  // entered; a failed ASSERT here keeps the test body from running.
  void SetUp() override {
    WriteAcceptedSave(data.Path());
    run = std::make_unique<ShellRun>(data.Path());
    ASSERT_TRUE(run->EnterGame());
    window = GameWindow::Instance();
    ASSERT_NE(window, nullptr);
  }

  TabButton* Tab(int index) const { return window->GetReferences().tabs[static_cast<std::size_t>(index)].TabButton(); }

  // Only `selected`'s panel is on screen, its tab shows the active look and the others the
  // inactive one, and the collection background shows with the collection alone.
  void ExpectSelected(int selected) const {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(kPanels[i]);
      // run->Find sees visible nodes alone, so a null result means the panel is off screen. The
      // two look nodes are instead dereferenced in both states, so each tab must have both of them
      // and merely switch which is active.
      EXPECT_EQ(run->Find(kPanels[i]) != nullptr, i == selected);
      EXPECT_EQ(Tab(i)->IsActive(), i == selected);
      EXPECT_EQ(Tab(i)->GetNode()->Find("ActiveState")->ActiveInHierarchy(), i == selected);
      EXPECT_EQ(Tab(i)->GetNode()->Find("InactiveState")->ActiveInHierarchy(), i != selected);
    }
    EXPECT_EQ(run->Find("CollectionBackground") != nullptr, selected == static_cast<int>(PanelType::Collection));
  }

  testing_support::TempDir data;
  std::unique_ptr<ShellRun> run;
  GameWindow* window = nullptr;
};

TEST_F(GameWindowTest, PlayOpensTheStorageTab) { ExpectSelected(static_cast<int>(PanelType::Storage)); }

TEST_F(GameWindowTest, EachTabShowsItsPanelAndItsLook) {
  // The window opens on tab 1, so the presses go 1 to 2, 2 to 0, 0 to 1 and 1 to 2: each press is
  // a real change, and each tab is entered at least once.
  for (int tab : {2, 0, 1, 2}) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(run->Click("TabButton", tab));
    ExpectSelected(tab);
  }
}

TEST_F(GameWindowTest, ATabPressRunsTheComingSoonCloseActionBeforeItsPanelShows) {
  // Starts at the failing value, so the expectation below cannot pass unless the close action ran
  // and found the collection hidden.
  bool collectionShownWhenClosed = true;
  int closes = 0;
  const int id = TabButton::ComingSoonPopupCloseAction().Add([&] {
    ++closes;
    collectionShownWhenClosed = run->Find("PictureCollectionPanel") != nullptr;
  });
  int clicked = 0;
  const int clickedId = TabButton::OnTabButtonClicked().Add([&] { ++clicked; });
  ASSERT_TRUE(run->Click("TabButton", 2));
  // Both events are static and outlast this test, while the handlers hold references to its
  // locals; a handler left registered would write to dead variables on a later tab press.
  TabButton::ComingSoonPopupCloseAction().Remove(id);
  TabButton::OnTabButtonClicked().Remove(clickedId);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(collectionShownWhenClosed);
  EXPECT_EQ(clicked, 1);
  ExpectSelected(2);
}

// The puzzle tab is reached without pressing it: the collection opens a picture, and the button
// there leads to the puzzle. The tab looks must follow that route too.
TEST_F(GameWindowTest, PlayOnACollectionPartOpensThePuzzleTab) {
  ASSERT_TRUE(run->Click("TabButton", 2));
  ASSERT_TRUE(run->Click("OpenPictureButton"));
  ASSERT_TRUE(run->Click("ActionButton"));
  ExpectSelected(0);
}

TEST_F(GameWindowTest, TheComingSoonPopupAboveTheBackdropIsLeftThroughATab) {
  ManagerHandler::Instance()->PopupManager()->ShowComingSoonPopup(false, true);
  ASSERT_NE(run->Find("ComingSoonPopup"), nullptr);
  ASSERT_TRUE(run->Click("TabButton", 2));
  // Gives the popup time to finish closing before its absence is checked.
  run->loop.Advance(100);
  EXPECT_EQ(run->Find("ComingSoonPopup"), nullptr);
  // The popup's handler must leave the static event together with the popup; one left behind would
  // run again on the next tab press.
  EXPECT_EQ(TabButton::ComingSoonPopupCloseAction().Count(), 0u);
  ExpectSelected(2);
}

engine::Task<> Wait(std::int64_t millis) { co_await engine::Delay(millis); }

TEST_F(GameWindowTest, NoTabTakesAPressWhileTheAnimationQueueRuns) {
  AnimationSettings settings;
  // The loop is not advanced between queueing and the checks below, so the 500 ms task is still
  // running when the buttons and the press are tested.
  settings.animation = [] { return Wait(500); };
  settings.syncType = AnimationSettingsSync::SPIN;
  window->GetAnimationManager().AddAnimation(std::move(settings));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Tab(i)->GetButton()->interactable);

  // Click reports that the visible node was pressed, not that the button acted on it. It is
  // therefore true here although storage, tab 1, stays selected.
  ASSERT_TRUE(run->Click("TabButton", 2));
  ExpectSelected(1);

  // 600 ms outlasts the 500 ms task, so the queue has drained and the buttons must take presses
  // again.
  run->loop.Advance(600);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tab(i)->GetButton()->interactable);
  ASSERT_TRUE(run->Click("TabButton", 2));
  ExpectSelected(2);
}

TEST_F(GameWindowTest, ThePuzzleTabFollowsTheMissionButAChestOpenedFromTheGridWins) {
  IMissionManager* missions = ManagerHandler::Instance()->MissionManager();
  // Null when no mission is ready, and the puzzle panel is then expected to focus no chest at all.
  // The comparison is by address, so it asks for the same chest object and not merely an equal
  // one.
  const IStorageItemState* missionChest = missions->MissionReady() ? missions->BestChestToFillMission().get() : nullptr;
  ASSERT_TRUE(run->Click("TabButton", 0));
  EXPECT_EQ(window->GetJigsawPuzzlePanel()->FocusedChest(), missionChest);

  StorageItemStatePtr chest;
  // There is no break, so the last chest in storage is the one kept; empty slots are skipped by
  // the null check.
  for (const StorageItemStatePtr& item : ManagerHandler::Instance()->StorageManager()->ItemsInStorage())
    if (item && item->IsChest()) chest = item;
  ASSERT_NE(chest, nullptr);
  // Leaves the puzzle tab first, so that the call below has to change the panel itself; otherwise
  // the final ExpectSelected(0) would hold without it.
  ASSERT_TRUE(run->Click("TabButton", 1));
  window->ShowJigsawPuzzlePanelOnItem(*chest);
  EXPECT_EQ(window->GetJigsawPuzzlePanel()->FocusedChest(), chest.get());
  ExpectSelected(0);
}

}  // namespace
}  // namespace game
