// What the board asks of the chest queue below it: the queue is initialised with the board, loaded
// with it, shown after the board is built (then scrolled to the chest the tab was opened for), and
// not shown at all once every picture is complete, when the coming-soon popup (no OK button, the
// tabs above the backdrop) takes the screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/ManagerHandler.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestTestDoubles.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/puzzle/PieceView.h"
#include "game/puzzle/PuzzleFixture.h"

namespace game {
namespace {

// Stands in for the chest queue and logs each call by name. Because all calls go into one list, a
// test can compare the whole order in a single check.
class RecordingQueue final : public ChestQueue {
 public:
  void Init(JigsawPuzzlePanel& jigsawPuzzlePanel) override {
    calls.push_back("Init");
    board = &jigsawPuzzlePanel;
  }
  void Load() override { calls.push_back("Load"); }
  void Show() override {
    calls.push_back("Show");
    // The piece count is taken at the moment of the call, since a count read after Show returns
    // could not tell whether the board was built before or after the queue. It stays 0 if Init has
    // not supplied a board.
    piecesWhenShown = board ? board->Pieces().size() : 0;
  }
  void ScrollToChest(const IStorageItemState* chestState) override {
    calls.push_back("ScrollToChest");
    scrolledTo = chestState;
  }

  std::vector<std::string> calls;
  JigsawPuzzlePanel* board = nullptr;
  std::size_t piecesWhenShown = 0;
  const IStorageItemState* scrolledTo = nullptr;
};

class RecordingPopups final : public IPopupManager {
 public:
  IPopup* ShowPopup(const PopupTemplate&, bool, bool, bool) override { return nullptr; }
  void ShowRewardAdPopup() override {}
  void ShowNoGridSpacePopup() override {}
  void ShowNoChestsPopup() override {}
  void ShowComingSoonPopup(bool showOkButton, bool showTabsAboveBlend) override {
    // Each request is stored as its two flags, so the list shows both how often the popup was
    // asked for and with which arguments.
    comingSoon.emplace_back(showOkButton, showTabsAboveBlend);
  }
  void ShowNoAdsPopup() override {}

  std::vector<std::pair<bool, bool>> comingSoon;
};

class JigsawPuzzlePanelQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue has one picture with one part of four pieces. Completing that single part
    // therefore leaves nothing to reveal, and a built board has exactly four pieces.
    fx.catalogue.AddPicture("leo", {{PieceRarity::RARITY_1, PieceRarity::RARITY_2, PieceRarity::RARITY_1,
                                     PieceRarity::RARITY_1}});
    fx.StartPuzzle();
    // Only the catalogue, jigsaw, collection and popup managers are given. The other slots are
    // null, so a panel that starts to use another manager needs a double for it here.
    registry = std::make_unique<ManagerHandler>(&fx.catalogue, &fx.jigsaw, &fx.collection, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, &popups, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr);
    engine::Node* root = scene.Root()->AddChild("JigsawPuzzlePanel");
    JigsawPuzzlePanel::References refs;
    refs.canvasGroup = root->AddComponent<engine::CanvasGroup>();
    refs.inProgress = root->AddChild("InProgress");
    refs.image = refs.inProgress->AddChild("Image")->AddComponent<engine::Image>();
    engine::Node* pieces = refs.inProgress->AddChild("Pieces");
    pieces->Transform().sizeDelta = {400.0f, 400.0f};
    refs.gridSpawner = pieces->AddComponent<GridSpawner>(pieces, BuildPiece);
    // The scene node holds the component. This pointer is kept separately because refs is moved
    // into the panel below.
    queue = refs.inProgress->AddChild("ChestQueue")->AddComponent<RecordingQueue>();
    refs.chestQueue = queue;
    panel = root->AddComponent<JigsawPuzzlePanel>(std::move(refs));
    panel->Init();
    panel->Load();
  }

  // Order matters: the scene is built from the scheduler inside fx, and the registry holds
  // pointers to fx and popups. Members are destroyed in reverse, so the registry goes before what
  // it points to.
  testing::PuzzleFixture fx;
  engine::Scene scene{fx.loop.scheduler};
  RecordingPopups popups;
  std::unique_ptr<ManagerHandler> registry;
  RecordingQueue* queue = nullptr;
  JigsawPuzzlePanel* panel = nullptr;
};

TEST_F(JigsawPuzzlePanelQueueTest, TheQueueFollowsTheBoardAndScrollsToTheChestTheTabWasOpenedFor) {
  EXPECT_EQ(queue->calls, (std::vector<std::string>{"Init", "Load"}));
  EXPECT_EQ(queue->board, panel);

  const auto chest = testing::FakeItemState::Chest("chest_1");
  panel->Show(*chest);
  EXPECT_EQ(queue->calls, (std::vector<std::string>{"Init", "Load", "Show", "ScrollToChest"}));
  EXPECT_EQ(queue->piecesWhenShown, 4u) << "the board is built before the queue shows";
  EXPECT_EQ(queue->scrolledTo, chest.get());
  EXPECT_TRUE(popups.comingSoon.empty());
}

TEST_F(JigsawPuzzlePanelQueueTest, WithEveryPictureCompleteOnlyTheComingSoonPopupShows) {
  // A first showing builds a real board, so the checks at the end prove that it was taken down and
  // not merely never made.
  panel->Show();
  fx.CompleteCurrentPart();
  ASSERT_FALSE(fx.jigsaw.IsPartToReveal());
  // Drops the calls from setup and the first showing, so an empty list below speaks for the second
  // showing alone.
  queue->calls.clear();

  panel->Show();
  EXPECT_TRUE(queue->calls.empty());
  // One pair means one request: no OK button (false), tabs above the backdrop (true).
  EXPECT_EQ(popups.comingSoon, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_FALSE(panel->GetReferences().inProgress->ActiveSelf());
  EXPECT_TRUE(panel->Pieces().empty());
  // Pieces() must be empty at once, but the nodes are counted only after the loop has run.
  fx.loop.Advance(20);
  EXPECT_EQ(panel->GetReferences().gridSpawner->PiecesParent()->ChildCount(), 0u) << "the earlier board went";
}

}  // namespace
}  // namespace game
