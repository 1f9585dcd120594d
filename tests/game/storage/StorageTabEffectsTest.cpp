// What the storage tab plays on its own: the merge suggestion (the wobble of a pair whose merge
// would open a half-open cell) after the idle time, the flying image of a newly reached item
// level, and the mission highlight of chests.
#include "game/storage/StorageTabFixture.h"

#include <cmath>

#include "engine/scene/ParticleEmitter.h"
#include "game/missions/MissionHighlight.h"
#include "game/storage/NewLevelUpElement.h"

namespace game::storage_screen {
namespace {

TEST_F(StorageTabTest, APairThatWouldOpenAHalfOpenCellWobblesAfterTheIdleTime) {
  // Coins of level 3 stand in the half-open cell 22 and in the open cells 6 and 8.
  StorageGridItem* half = Cell(22).CurrentItem();
  ASSERT_EQ(Panel().ItemsSuggestions().size(), 2u);
  EXPECT_EQ(Panel().ItemsSuggestions()[1], half);
  StorageGridItem* partner = Panel().ItemsSuggestions()[0];
  EXPECT_TRUE(partner == Cell(6).CurrentItem() || partner == Cell(8).CurrentItem());
  EXPECT_FALSE(half->MergeSugestionOn());

  Advance(3000);
  EXPECT_TRUE(half->MergeSugestionOn());
  EXPECT_TRUE(partner->MergeSugestionOn());
  Advance(300);
  // Each leans toward the other's cell.
  const engine::Vec2 halfHome = CellCentre(22);
  const engine::Vec2 partnerHome = partner->GridCell()->GetNode()->Transform().WorldPosition();
  const engine::Vec2 lean = half->GetNode()->Transform().WorldPosition() - halfHome;
  EXPECT_GT(lean.Length(), 5.0f);
  EXPECT_GT(lean.x * (partnerHome - halfHome).x + lean.y * (partnerHome - halfHome).y, 0.0f);

  // A drag stops it, and the items are back on their cells.
  Input().Press(CellCentre(10));
  Input().Move(CellCentre(10) + engine::Vec2{60.0f, 0.0f});
  EXPECT_FALSE(half->MergeSugestionOn());
  EXPECT_EQ(half->GetNode()->Transform().WorldPosition(), halfHome);
  Input().Release(CellCentre(10) + engine::Vec2{60.0f, 0.0f});
}

TEST_F(StorageTabTest, NoSuggestionStartsWithoutAHalfOpenCellThatAPairCouldOpen) {
  Start([](GameSave& save) {
    for (StorageItemSave& item : save.storageItemStates)
      if (item.gridPosition == 22) item.level = 4;
  });
  EXPECT_TRUE(Panel().ItemsSuggestions().empty());
  Advance(3500);
  for (int cell : {6, 8, 22}) EXPECT_FALSE(Cell(cell).CurrentItem()->MergeSugestionOn());
}

TEST_F(StorageTabTest, ANewItemLevelFliesItsImageFromTheCellToTheSlotMachine) {
  int finished = 0;
  const int id = StoragePanel::OnNewItemLevelFinished.Add([&finished] { ++finished; });
  NewLevelUpElement& element = *Panel().GetView().newLevelUpElement;
  EXPECT_FALSE(element.GetNode()->ActiveSelf());

  DragCell(6, CellCentre(8));  // coin level 4 has never been owned
  EXPECT_TRUE(element.GetNode()->ActiveSelf());
  EXPECT_EQ(element.GetView().image->sprite, "art/items/coin_4.svg");
  const engine::Vec2 end = Panel().GetView().endNewItemTierPositionAnimation->Transform().WorldPosition();
  Advance(520);
  EXPECT_LT((element.GetNode()->Transform().WorldPosition() - end).Length(), 1.0f);
  Advance(300);
  EXPECT_NEAR(element.GetView().image->GetNode()->Transform().localScale.x, 0.0f, 1e-3f);
  Advance(700);
  EXPECT_EQ(finished, 1);
  const auto& owned = Storage().UnlockedItemLevelsIds();
  EXPECT_NE(std::find(owned.begin(), owned.end(), "coin_4"), owned.end());
  StoragePanel::OnNewItemLevelFinished.Remove(id);
}

TEST_F(StorageTabTest, AChestTurnedIntoABasicChestPlaysItsSwapOnceWhenTheTabIsShown) {
  Start([](GameSave& save) {
    for (StorageItemSave& item : save.storageItemStates)
      if (item.gridPosition == 18) {
        item.needShowSwapAnimation = true;
        item.prevLevel = 3;
      }
  });
  auto savedChest = [this]() -> const StorageItemSave& {
    for (const StorageItemSave& item : Run().Save().storageItemStates)
      if (item.gridPosition == 18) return item;
    throw std::logic_error("no chest in cell 18");
  };
  // The tab was shown half a second ago: the swap is still playing and the record still asks for it.
  EXPECT_TRUE(savedChest().needShowSwapAnimation);
  Advance(1200);
  EXPECT_FALSE(savedChest().needShowSwapAnimation);
  EXPECT_EQ(savedChest().prevLevel, 0);
  EXPECT_EQ(CellSprite(18), "art/items/basic_chest_2.svg");
  // Shown again later, it does not play a second time.
  ASSERT_TRUE(Run().Click("TabButton", 0));
  Advance(300);
  ASSERT_TRUE(Run().Click("TabButton", 1));
  Advance(300);
  EXPECT_FALSE(savedChest().needShowSwapAnimation);
}

TEST_F(StorageTabTest, ChestsOnOpenCellsThatCanGiveANeededRarityCarryTheMissionHighlight) {
  // The first part still needs common pieces, which both oak boxes can give.
  for (int cell : {11, 18}) {
    SCOPED_TRACE(cell);
    ASSERT_NE(Cell(cell).CurrentItem()->GetView().missionHighlight, nullptr);
    EXPECT_TRUE(Cell(cell).CurrentItem()->GetView().missionHighlight->IsShown());
  }
  EXPECT_FALSE(Cell(10).CurrentItem()->GetView().missionHighlight->IsShown());
}

TEST_F(StorageTabTest, AnItemThatReachesItsLastLevelByAMergePopsBouncesAndComesToRestAtItsCellsSize) {
  struct Case {
    const char* name;
    StorageItemType type;
    int level;  // the two merged items' level; the next one is the family's last
  };
  const std::vector<Case> cases = {
      {"two level-4 Taurus chests", StorageItemType::PictureChest, 4},
      {"two level-6 coins", StorageItemType::Coins, 6},
  };
  const auto ExpectCellSize = [](const engine::Node& item) {
    EXPECT_NEAR(item.Transform().localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(item.Transform().localScale.y, 1.0f, 1e-4f);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start([&c](GameSave& save) {
      for (StorageItemSave& item : save.storageItemStates)
        if (item.gridPosition == 6 || item.gridPosition == 8) {
          item.type = c.type;
          item.level = c.level;
        }
    });
    DragCell(6, CellCentre(8));
    ASSERT_NE(ModelItem(8), nullptr);
    ASSERT_TRUE(ModelItem(8)->IsLastLevel());
    engine::Node* merged = Cell(8).CurrentItem()->GetNode();
    Advance(100);
    EXPECT_GT(std::fabs(merged->Transform().localScale.x - 1.0f), 0.05f);  // the pop plays
    const StorageGridItem& item = *Cell(8).CurrentItem();
    EXPECT_EQ(item.GetView().lastStageParticles->ParticleCount(), 0u);
    Advance(450);
    // Then the last-level sparkles and bounce.
    EXPECT_GT(item.GetView().lastStageParticles->ParticleCount(), 0u);
    EXPECT_TRUE(item.IsScaleEffectPlaying());
    Advance(3000);
    ExpectCellSize(*merged);
    // Shown again (its bounce plays once more), it still settles at its cell's size.
    ASSERT_TRUE(Run().Click("TabButton", 0));
    Advance(300);
    ASSERT_TRUE(Run().Click("TabButton", 1));
    Advance(3000);
    ExpectCellSize(*merged);
  }
}

}  // namespace
}  // namespace game::storage_screen
