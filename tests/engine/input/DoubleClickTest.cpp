/*
 * Drives a small double-click detector with simulated clicks to show that frame time is enough to
 * tell double clicks from single ones. A click travels from the simulator through the router to
 * the detector, which reads the scene's scheduler. The tests move that clock between clicks, so no
 * real waiting is involved.
 */
#include <gtest/gtest.h>

#include <optional>

#include "InputTestScene.h"

using namespace engine;

namespace {

// Two clicks within kWindowMicros of each other make a double click; time is the frame time.
class DoubleClickDetector : public Component, public IPointerClickHandler {
 public:
  static constexpr std::int64_t kWindowMicros = 200'000;

  void OnPointerClick(PointerEventData&) override {
    const std::int64_t now = GetScene()->GetScheduler().NowMicros();
    // A pair's first click has already been counted as single, so a double click leaves both
    // counters at 1.
    if (lastClick_ && now - *lastClick_ <= kWindowMicros) {
      ++doubleClicks;
      // Forgetting the time makes a third quick click start a new pair.
      lastClick_.reset();
    } else {
      ++singleClicks;
      lastClick_ = now;
    }
  }
  int singleClicks = 0;
  int doubleClicks = 0;

 private:
  std::optional<std::int64_t> lastClick_;
};

struct DoubleClick : ::testing::Test, input_test::InputScene {
  DoubleClickDetector* detector =
      Box("cell", 0, 0, 200, 200)->AddComponent<DoubleClickDetector>();
};

}  // namespace

TEST_F(DoubleClick, ClicksCloserThanTheWindowAreADoubleClick) {
  loop.Advance(1000);
  pointer.Click({100, 100});
  loop.Advance(150);
  pointer.Click({100, 100});
  EXPECT_EQ(detector->singleClicks, 1);
  EXPECT_EQ(detector->doubleClicks, 1);
}

TEST_F(DoubleClick, ClicksFartherApartThanTheWindowAreTwoSingles) {
  loop.Advance(1000);
  pointer.Click({100, 100});
  loop.Advance(300);
  pointer.Click({100, 100});
  EXPECT_EQ(detector->singleClicks, 2);
  EXPECT_EQ(detector->doubleClicks, 0);
}

TEST_F(DoubleClick, SimulatorWithFramesStepsTimeBetweenPressAndRelease) {
  // The second argument is the pointer id; the scheduler lets Click run frames itself, two for
  // each click.
  InputSimulator framed(router, 3, &loop.scheduler);
  const auto before = loop.scheduler.Frame().frame;
  framed.Click({100, 100});
  EXPECT_EQ(loop.scheduler.Frame().frame, before + 2);
  framed.Click({100, 100});  // one frame later: well inside the window
  EXPECT_EQ(detector->doubleClicks, 1);
}
