// A finished picture part plays its sequence in the animation queue: the part's artwork shows over
// the puzzle board, the board fades, the collection tab comes up and the artwork flies onto the
// part's element, the collection fades in, the congratulations popup waits to be closed; then the
// overlay goes. Tabs take no press meanwhile.
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/PictureCollectionPanel.h"
#include "game/ui/AnimationManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/ShellFixture.h"
#include "game/ui/TabButton.h"

namespace game {
namespace {

using testing::ShellRun;
using testing::WriteAcceptedSave;

TEST(PartRevealedTest, TheFinishedPartFliesIntoTheCollectionWhileTheTabsWait) {
  testing_support::TempDir data;
  WriteAcceptedSave(data.Path());
  ShellRun run(data.Path());
  ASSERT_TRUE(run.EnterGame());
  GameWindow* window = GameWindow::Instance();
  ManagerHandler& registry = *ManagerHandler::Instance();
  ASSERT_TRUE(run.Click("TabButton", 0));

  IPicturePartState* part = registry.JigsawPuzzleManager()->CurrentPartState();
  ASSERT_NE(part, nullptr);
  const IPicturePartData* partData = part->Data();
  const int positions = static_cast<int>(partData->GridData()->GridPieces().size());
  for (int position = 0; position < positions; ++position) {
    registry.JigsawPuzzleManager()->TryRevealPuzzleAtPosition(position);
  }
  ASSERT_TRUE(part->IsRevealed());
  ASSERT_TRUE(window->GetAnimationManager().IsRunning());

  // The artwork shows over the board while the board fades.
  engine::Node* overlay = run.Find("FinishPartPanel");
  ASSERT_NE(overlay, nullptr);
  engine::Node* artwork = overlay->Find("ElementsToMove/PartImage");
  ASSERT_NE(artwork, nullptr);
  EXPECT_EQ(artwork->GetComponent<engine::Image>()->sprite, partData->PartImage());
  EXPECT_NE(run.Find("JigsawPuzzlePanel"), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(window->GetReferences().tabs[static_cast<std::size_t>(i)].TabButton()->GetButton()->interactable);
  ASSERT_TRUE(run.Click("TabButton", 1));
  EXPECT_EQ(run.Find("StoragePanel"), nullptr);

  // After the fade the collection is up and the artwork is on its way to the part's element.
  run.loop.Advance(1600);
  EXPECT_EQ(run.Find("JigsawPuzzlePanel"), nullptr);
  EXPECT_TRUE(window->GetReferences().tabs[2].TabButton()->IsActive());
  EXPECT_NE(run.Find("CollectionBackground"), nullptr);
  engine::Node* element = window->GetReferences().pictureCollectionPanel->GetPicturePartElementObject(partData);
  ASSERT_NE(element, nullptr);
  run.loop.Advance(2000);
  EXPECT_NEAR(artwork->Transform().WorldCenter().x, element->Transform().WorldCenter().x, 1.0f);
  EXPECT_NEAR(artwork->Transform().WorldCenter().y, element->Transform().WorldCenter().y, 1.0f);

  // Fade-in, the pause before the congratulation; the sequence waits for the popup to be closed,
  // then the overlay is gone and the tabs are free again.
  run.loop.Advance(1800);
  ASSERT_TRUE(window->GetAnimationManager().IsRunning());
  ASSERT_TRUE(run.Click("CloseButton"));
  run.loop.Advance(100);
  EXPECT_EQ(run.Find("CongratulationsPopup"), nullptr);
  EXPECT_EQ(run.Find("FinishPartPanel"), nullptr);
  // The coins the popup sends flying are the queue's next animation.
  run.loop.Advance(700);
  EXPECT_FALSE(window->GetAnimationManager().IsRunning());
  EXPECT_EQ(run.Find("FinishPartPanel"), nullptr);
  EXPECT_NE(run.Find("PictureCollectionPanel"), nullptr);
  ASSERT_TRUE(run.Click("TabButton", 1));
  EXPECT_NE(run.Find("StoragePanel"), nullptr);
}

}  // namespace
}  // namespace game
