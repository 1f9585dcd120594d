/*
 * Checks how finger ids are handed out and how touches become canvas positions. Ids start at 1 and
 * stay taken until the finger lifts.
 */
#include "engine/render/PointerTracker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PointerTracker, FingersGetTheLowestFreeIdFromOne) {
  PointerTracker tracker;
  EXPECT_EQ(tracker.FingerDown(9001), 1);
  EXPECT_EQ(tracker.FingerDown(42), 2);
  EXPECT_EQ(tracker.FingerDown(9001), 1) << "a repeated down keeps its id";
  EXPECT_EQ(tracker.FingerUp(9001), 1);
  EXPECT_EQ(tracker.FingerId(9001), std::nullopt);
  EXPECT_EQ(tracker.FingerDown(7), 1) << "a lifted finger's id is reused";
  EXPECT_EQ(tracker.FingerId(42), 2);
  EXPECT_EQ(tracker.FingerUp(12345), std::nullopt) << "an unknown finger lifts nothing";
}

TEST(PointerTracker, TouchPositionsGoThroughTheLetterbox) {
  PointerTracker tracker;
  // The scale is min(1000/1080, 960/1920) = 0.5, so the canvas is 540 wide with bars of 230.
  // Window x 500 gives (500 - 230) / 0.5 = 540.
  tracker.SetLetterbox(Letterbox::Fit({1080.0f, 1920.0f}, {1000.0f, 960.0f}));
  const Vec2 centre = tracker.ToCanvas(tracker.TouchToWindow(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(centre.x, 540.0f);
  EXPECT_FLOAT_EQ(centre.y, 960.0f);
  const Vec2 bottom = tracker.ToCanvas(tracker.TouchToWindow(0.5f, 1.0f));
  EXPECT_FLOAT_EQ(bottom.y, 0.0f);
}

}  // namespace
}  // namespace engine
