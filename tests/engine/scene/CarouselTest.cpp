// The snapping carousel with its pool of views, driven through the input router frame by frame.
#include "engine/scene/Carousel.h"

#include <gtest/gtest.h>

#include "engine/input/InputTestScene.h"
#include "engine/scene/Text.h"

using namespace engine;

namespace {

// A 1000 x 300 viewport across the canvas (canvas y 350..650), items 250 apart: the viewport
// shows the centred item and two on each side, and one more each side is kept ready.
struct CarouselTest : ::testing::Test, input_test::InputScene {
  InputSimulator finger{router, 1, &loop.scheduler};
  Node* viewport = Box("Queue", 0, 350, 1000, 300);
  Carousel* carousel = viewport->AddComponent<Carousel>();
  std::vector<std::string> items;
  std::vector<int> changes;
  std::vector<int> taps;
  int made = 0;
  int released = 0;

  // The three callbacks make a view, fill it for an index and hear of its release. Both listeners
  // are attached before any items exist, so the first selection of item 0 is recorded too.
  CarouselTest() {
    carousel->spacing = 250.0f;
    carousel->Setup(
        [this](Node* content) {
          ++made;
          Node* view = content->AddChild("Element");
          view->Transform().sizeDelta = {200, 200};
          view->AddComponent<Image>();
          // The bind callback fetches this Text without a null check, so each view must be made
          // with one.
          view->AddComponent<Text>();
          return view;
        },
        [this](Node* view, int index) { view->GetComponent<Text>()->SetText(items[index]); },
        [this](Node*, int) { ++released; });
    carousel->onIndexChanged.Add([this](int index) { changes.push_back(index); });
    carousel->onSelectedClicked.Add([this](int index) { taps.push_back(index); });
  }
  // The texts come first: SetCount binds views, and binding reads items[index].
  void Fill(int count) {
    items.clear();
    for (int i = 0; i < count; ++i) items.push_back("chest " + std::to_string(i));
    carousel->SetCount(count);
  }
  // An index without a view gives an empty string, so a failed lookup shows up as a wrong text and
  // not as a crash.
  std::string Centred() const {
    Node* view = carousel->ViewOf(carousel->SelectedIndex());
    return view ? view->GetComponent<Text>()->text : "";
  }
  // The held frames let the finger's speed die down before the release. With 0 it lets go while
  // moving, which makes a fling.
  void DragBy(float dx, int steps, int holdFrames) {
    input_test::HeldDrag(finger, loop.scheduler, {500, 500}, {dx, 0.0f}, steps, holdFrames);
  }
};

TEST_F(CarouselTest, OnlyItemsNearTheViewportHaveViewsAndViewsAreReused) {
  Fill(50);
  EXPECT_EQ(made, 4) << "items 0..3: the centred one, two in view, one ready";
  // False jumps there without animation, so no frame has to pass before the checks.
  carousel->ScrollToIndex(40, false);
  EXPECT_EQ(carousel->SelectedIndex(), 40);
  EXPECT_EQ(Centred(), "chest 40");
  // The centred item, two on each side and one more ready at each end make 7; in the middle of the
  // list that is items 37 to 43.
  EXPECT_LE(carousel->PoolSize(), 7u);
  EXPECT_FLOAT_EQ(carousel->ViewOf(40)->Transform().WorldCenter().x, 500.0f);
  // The viewport's centre is at x 500, and the next item sits one spacing further, 500 + 250.
  EXPECT_FLOAT_EQ(carousel->ViewOf(41)->Transform().WorldCenter().x, 750.0f);
  EXPECT_EQ(carousel->ViewOf(10), nullptr);
  EXPECT_EQ(released, 4) << "the views of items 0..3 went back to the pool";
  // A jump reports where it lands, not the items passed on the way.
  EXPECT_EQ(changes, (std::vector<int>{0, 40}));
}

// The drag of 350 is 350 / 250 = 1.4 items and settles on 1. The second leads back 0.4 to 0.6,
// whose nearest item is still 1, so no change is reported.
TEST_F(CarouselTest, ADragSnapsTheNearestItemToTheCentre) {
  Fill(6);
  DragBy(-350.0f, 10, 10);  // 1.4 items to the left, held still, released
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(carousel->Position(), 1.0f);
  EXPECT_EQ(Centred(), "chest 1");
  DragBy(100.0f, 5, 10);  // 0.4 back: not far enough to change
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(carousel->Position(), 1.0f);
  EXPECT_FALSE(carousel->IsMoving());
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
}

TEST_F(CarouselTest, AFlingCoastsOverSeveralItemsAndLandsOnOne) {
  Fill(20);
  // The finger itself covers one item, 250 / 250, so reaching item 2 or beyond takes the speed
  // left at release.
  DragBy(-250.0f, 2, 0);
  loop.Advance(3000);
  EXPECT_GE(carousel->SelectedIndex(), 2);
  EXPECT_FLOAT_EQ(carousel->Position(), static_cast<float>(carousel->SelectedIndex()));
  EXPECT_FALSE(carousel->IsMoving());
}

// 500 to the right would be two items before the first. The pull is damped, so the position goes
// below zero but stays above -1, and the release brings it back to exactly 0.
TEST_F(CarouselTest, APullPastTheFirstItemSpringsBack) {
  Fill(3);
  DragBy(500.0f, 10, 5);
  EXPECT_LT(carousel->Position(), -0.1f);
  EXPECT_GT(carousel->Position(), -1.0f) << "less than the two items pulled";
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(carousel->Position(), 0.0f);
}

TEST_F(CarouselTest, ATapOnTheCentredItemIsReportedAndOnASideItemBringsItIn) {
  Fill(4);
  finger.Click({500, 500});
  EXPECT_EQ(taps, (std::vector<int>{0}));
  // x 750 is the centre of item 1. This tap starts a scroll, which needs time to finish before the
  // item counts as centred.
  finger.Click({750, 500});
  EXPECT_EQ(taps.size(), 1u) << "a side item is not the selected one";
  loop.Advance(1000);
  EXPECT_EQ(carousel->SelectedIndex(), 1);
  finger.Click({500, 500});
  EXPECT_EQ(taps, (std::vector<int>{0, 1}));
}

// The items change before RemoveAt because rebinding reads them by their new index. From 0 1 2 3 4
// with 3 centred, the steps leave 0 2 3 4, then 0 2 4, then 0 2, and the centred index goes 2, 2,
// 1.
TEST_F(CarouselTest, RemovingKeepsTheCentredItemOrHandsOverToTheNext) {
  Fill(5);
  carousel->ScrollToIndex(3, false);
  items.erase(items.begin() + 1);
  carousel->RemoveAt(1);
  EXPECT_EQ(carousel->SelectedIndex(), 2);
  EXPECT_EQ(Centred(), "chest 3");
  items.erase(items.begin() + 2);
  carousel->RemoveAt(2);  // the centred one: its successor takes its place
  EXPECT_EQ(Centred(), "chest 4");
  items.erase(items.begin() + 2);
  carousel->RemoveAt(2);  // the last one: the new last is centred
  EXPECT_EQ(Centred(), "chest 2");
  items.clear();
  carousel->SetCount(0);
  // -1 stands for "nothing selected", and it is announced like any other change.
  EXPECT_EQ(carousel->SelectedIndex(), -1);
  EXPECT_EQ(changes.back(), -1);
  EXPECT_EQ(carousel->Content()->GetComponentsInChildren<Text>().size(), 0u) << "no view stays shown";
}

TEST_F(CarouselTest, TheItemEffectHearsEachViewsDisplacement) {
  carousel->SetItemEffect([](Node* view, float displacement) {
    // Full height at the centre, falling to 0 one item away; the min keeps items further out from
    // going negative.
    view->Transform().anchoredPosition.y = 200.0f * (1.0f - std::min(1.0f, std::fabs(displacement)));
  });
  Fill(5);
  carousel->ScrollToIndex(2, false);
  EXPECT_FLOAT_EQ(carousel->ViewOf(2)->Transform().anchoredPosition.y, 200.0f);
  EXPECT_FLOAT_EQ(carousel->ViewOf(3)->Transform().anchoredPosition.y, 0.0f);
  carousel->ScrollToIndex(3, true);
  // Three frames in, the scroll is still under way, so the effect must be following the movement
  // and not just the end state.
  loop.scheduler.AdvanceFrames(3);
  const float rising = carousel->ViewOf(3)->Transform().anchoredPosition.y;
  EXPECT_GT(rising, 0.0f);
  EXPECT_LT(rising, 200.0f);
}

TEST_F(CarouselTest, TheWheelStepsOneItemANotch) {
  Fill(5);
  router.Scroll({500, 500}, {0.0f, -1.0f});
  // No frame passes between the notches, so the second must add to the first one's target and not
  // to the current position, or the carousel would stop at item 1.
  router.Scroll({500, 500}, {0.0f, -1.0f});
  loop.Advance(1000);
  EXPECT_EQ(carousel->SelectedIndex(), 2);
  // Nine notches back from item 2 would lead to -7; the target is held at the first item.
  router.Scroll({500, 500}, {0.0f, 9.0f});
  loop.Advance(1000);
  EXPECT_EQ(carousel->SelectedIndex(), 0);
}

}  // namespace
