// Clicking away from the game window in the middle of a gesture, through the app's own window
// handlers: the gesture is cancelled, not committed. A dragged item goes back to its cell (no
// merge, no move) and a press of SPIN, by the mouse or by Space, spins nothing.
#include "app/WindowInput.h"

#include "engine/platform/AppLifecycle.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SpinButton.h"
#include "game/storage/StorageTabFixture.h"

namespace game::storage_screen {
namespace {

class FocusLossTest : public StorageTabTest {
 protected:
  void LoseFocus() {
    engine::WindowHandlers handlers = app::MakeWindowHandlers(Run().router, Run().scene.Keys(), lifecycle_);
    handlers.focusChanged(false);
  }
  engine::Vec2 SpinButtonCentre() {
    return Panel().GetView().slotPanel->GetView().spinButton->GetNode()->Transform().WorldPosition();
  }

 private:
  engine::AppLifecycle lifecycle_;
};

TEST_F(FocusLossTest, ADragUnderWayGoesBackToItsCell) {
  struct Case {
    const char* name;
    int over;  // the cell the pointer is over when focus goes
  };
  const Case cases[] = {{"over an equal coin (a merge)", 8}, {"over an empty cell (a move)", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start([](GameSave&) {});
    const StorageItemStatePtr dragged = ModelItem(6);
    const StorageItemStatePtr under = ModelItem(c.over);
    const std::size_t saved = SavedItemCount();
    Input().Press(CellCentre(6));
    Input().Move(CellCentre(6) + engine::Vec2{40.0f, 0.0f});
    Input().Move(CellCentre(c.over));
    ASSERT_EQ(Panel().HighlightedCell(), &Cell(c.over));
    LoseFocus();
    EXPECT_EQ(Panel().HighlightedCell(), nullptr);
    EXPECT_EQ(Cell(c.over).Background()->color, StorageGridCell::kNormalColour);
    Advance(300);
    Input().Release(CellCentre(c.over));  // the button comes up later, in another window
    Advance(100);
    EXPECT_EQ(ModelItem(6), dragged);
    EXPECT_EQ(ModelItem(c.over), under);
    EXPECT_EQ(dragged->CurrentLevel(), 3);
    EXPECT_EQ(SavedItemCount(), saved);
    StorageGridItem* back = Cell(6).CurrentItem();
    EXPECT_NE(back, nullptr);
    if (!back) continue;
    EXPECT_EQ(back->State(), dragged);
    EXPECT_EQ(back->GetNode()->Transform().WorldPosition(), CellCentre(6));
  }
}

TEST_F(FocusLossTest, AShortPressOfSpinSpinsNothing) {
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"the mouse", [this] { Input().Press(SpinButtonCentre()); }},
      {"Space", [this] { Run().scene.Keys().KeyDown(engine::Key::Space); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start([](GameSave&) {});
    c.press();
    Advance(100);
    LoseFocus();
    Advance(1000);
    Input().Release(SpinButtonCentre());
    EXPECT_EQ(Currency().BasicCurrency(), kStartCoins);
    EXPECT_FALSE(Panel().GetView().slotPanel->IsSpinning());
    EXPECT_FALSE(Panel().GetView().slotPanel->IsAutoSpin()) << "nor does the press turn into a hold";
    // The button still works afterwards.
    Input().Click(SpinButtonCentre());
    EXPECT_EQ(Currency().BasicCurrency(), kStartCoins - 10);
  }
}

}  // namespace
}  // namespace game::storage_screen
