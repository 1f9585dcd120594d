// The vertical scroll list driven through the input router, frame by frame.
#include "engine/scene/ScrollList.h"

#include <gtest/gtest.h>

#include "engine/input/InputTestScene.h"
#include "engine/scene/Button.h"

using namespace engine;

namespace {

// A 600 x 400 viewport centred on the 1000 x 1000 canvas (canvas y 300..700) over ten rows of
// 100: the list scrolls 600.
struct ScrollListTest : ::testing::Test, input_test::InputScene {
  InputSimulator finger{router, 1, &loop.scheduler};
  Node* viewport = Box("List", 200, 300, 600, 400);
  ScrollList* list = viewport->AddComponent<ScrollList>();

  ScrollListTest() {
    viewport->GetComponent<Image>()->color = Color::Clear();
    for (int i = 0; i < 10; ++i) {
      Node* row = list->Content()->AddChild("Row" + std::to_string(i));
      row->Transform().sizeDelta = {560, 100};
      row->AddComponent<Image>();
    }
    // Stacked without gaps the rows are 1000 high; less the 400 of the viewport, that leaves the
    // 600 of scroll range.
    list->StackChildren(0.0f);
    loop.scheduler.AdvanceFrames(1);
  }
  // Starts at the viewport's centre. A positive dy moves the finger up and so goes down the list.
  // The hold frames keep the finger still before release, which removes the fling; zero lets go at
  // full speed.
  void DragBy(float dy, int steps, int holdFrames) {
    input_test::HeldDrag(finger, loop.scheduler, {500, 500}, {0.0f, dy}, steps, holdFrames);
  }
};

TEST_F(ScrollListTest, ContentFollowsTheDragAndStaysWhereAHeldDragEnds) {
  EXPECT_FLOAT_EQ(list->MaxOffset(), 600.0f);
  DragBy(200.0f, 10, 10);
  EXPECT_FLOAT_EQ(list->Offset(), 200.0f);
  EXPECT_FLOAT_EQ(list->Content()->Transform().anchoredPosition.y, 200.0f);
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(list->Offset(), 200.0f) << "no fling after holding still";
  // Row 2 began at canvas y 400..500, and the 200 offset lifts it to 600..700, under the probe at
  // 650.
  EXPECT_EQ(router.HitTest({500, 650}), list->Content()->Child(2)) << "rows moved up with the content";
}

TEST_F(ScrollListTest, AFlingCoastsSlowingDownAndStopsAtTheEnd) {
  DragBy(100.0f, 3, 0);
  const float released = list->Offset();
  EXPECT_GT(list->Velocity(), 500.0f);
  loop.Advance(100);
  const float early = list->Offset();
  EXPECT_GT(early, released);
  loop.Advance(100);
  // Compares two windows of equal length, so less distance means less speed.
  EXPECT_LT(list->Offset() - early, early - released) << "it slows down";
  loop.Advance(3000);
  // An exact zero, so the coasting comes to rest and does not just fade towards it.
  EXPECT_FLOAT_EQ(list->Velocity(), 0.0f);
  EXPECT_GE(list->Offset(), 0.0f);
  EXPECT_LE(list->Offset(), list->MaxOffset());

  // A hard fling runs into the bottom and springs back to it exactly.
  DragBy(400.0f, 2, 0);
  loop.Advance(3000);
  EXPECT_FLOAT_EQ(list->Offset(), list->MaxOffset());
}

TEST_F(ScrollListTest, APullPastTheTopFollowsByARubberBandAndSpringsBack) {
  DragBy(-300.0f, 10, 5);
  EXPECT_LT(list->Offset(), -20.0f);
  EXPECT_GT(list->Offset(), -150.0f) << "far less than the pull";
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(list->Offset(), 0.0f);
}

TEST_F(ScrollListTest, ATapClicksAButtonInsideAndADragAcrossItDoesNot) {
  int clicks = 0;
  list->Content()->Child(1)->AddComponent<Button>()->AddListener([&clicks] { ++clicks; });
  const Vec2 onRow1{500, 550};  // rows 0 and 1 fill canvas y 500..700
  finger.Click(onRow1);
  EXPECT_EQ(clicks, 1);
  // The row travels with the finger, so the release at y 610 is still over the button. The click
  // is dropped because the press turned into a scroll.
  finger.Drag(onRow1, onRow1 + Vec2{0.0f, 60.0f}, 6);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list->Offset(), 40.0f);
}

TEST_F(ScrollListTest, TheWheelStepsWithinTheEnds) {
  router.Scroll({500, 500}, {0.0f, -1.0f});  // turned towards the player: down the list
  EXPECT_FLOAT_EQ(list->Offset(), list->wheelStep);
  router.Scroll({500, 500}, {0.0f, -20.0f});
  // No frame runs between the wheel calls: the offset changes at once and stops at the ends,
  // without the drag's overshoot.
  EXPECT_FLOAT_EQ(list->Offset(), list->MaxOffset());
  router.Scroll({500, 500}, {0.0f, 50.0f});
  EXPECT_FLOAT_EQ(list->Offset(), 0.0f);
}

TEST_F(ScrollListTest, ScrollToGlidesOrJumpsAndKeepsToTheEnds) {
  list->ScrollTo(400.0f, true);
  // Two frames are enough to start the glide but not to finish it.
  loop.scheduler.AdvanceFrames(2);
  EXPECT_GT(list->Offset(), 0.0f);
  EXPECT_LT(list->Offset(), 400.0f);
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(list->Offset(), 400.0f);
  list->ScrollTo(5000.0f, false);
  EXPECT_FLOAT_EQ(list->Offset(), 600.0f);
  list->Content()->Child(9)->SetActive(false);
  // Stacking leaves the inactive row out, so the range becomes 9 * 100 - 400 = 500 and the offset
  // drops from 600 straight away.
  list->StackChildren(0.0f);
  EXPECT_FLOAT_EQ(list->Offset(), 500.0f) << "a shorter list pulls the offset in";
}

}  // namespace
