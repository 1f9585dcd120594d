/*
 * Checks the tutorial hand's gestures on the booted game: pressing, looping, stopping and
 * destruction. A test starts a gesture through Hand(), moves time on with Advance, then reads the
 * "Hand" child's position and scale through Fingertip and Pressed. The millisecond values decide
 * which phase of a gesture is measured, so they depend on the gestures' timing.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "game/tutorial/TutorialOverlayFixture.h"

namespace game::tutorial_overlay {
namespace {

using Kind = HelpingHand::GestureKind;

engine::Vec2 Fingertip(HelpingHand& hand) { return hand.GetNode()->Find("Hand")->Transform().WorldPosition(); }
// A press shows as a shrunken hand, so smaller means pressed; the tests compare this with 0.95 or
// 0.9.
float Pressed(HelpingHand& hand) { return hand.GetNode()->Find("Hand")->Transform().localScale.x; }

TEST_F(TutorialOverlayTest, StoppingTwiceHidesTheHandAndEndsTheLoop) {
  Hand().StartTapAnimation({540.0f, 900.0f});
  Advance(300);
  // Proves that a loop is running, as stopping an idle hand could pass the checks below too.
  ASSERT_TRUE(Hand().IsAnimating());
  Hand().StopAnimations();
  Hand().StopAnimations();
  EXPECT_FALSE(Hand().GetNode()->ActiveSelf());
  EXPECT_EQ(Hand().PlayingGesture(), Kind::None);
  // Nothing of the gesture plays on: the hand stays where it stopped.
  const engine::Vec2 stopped = Fingertip(Hand());
  // Longer than the 2200 ms the table below allows for a tap pass, so a surviving loop would have
  // time to move the hand.
  Advance(3000);
  EXPECT_EQ(Fingertip(Hand()), stopped);
}

TEST_F(TutorialOverlayTest, StoppingAHandThatNeverMovedIsHarmless) {
  engine::ScopedLogCapture log;
  Hand().StopAnimations();
  EXPECT_FALSE(Hand().GetNode()->ActiveSelf());
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// Each gesture, where its press lands, and that it loops.
struct GestureCase {
  const char* name;
  Kind kind;
  void (*start)(HelpingHand&, engine::Vec2 point);
  std::int64_t pressedAtMs;  // a moment at which the hand is down on the point
  std::int64_t passMs;       // longer than one pass
};

TEST_F(TutorialOverlayTest, EveryGesturePressesOnItsPointAndLoops) {
  const engine::Vec2 point{400.0f, 800.0f};
  const GestureCase cases[] = {
      {"tap", Kind::Tap, [](HelpingHand& h, engine::Vec2 p) { h.StartTapAnimation(p); }, 480, 2200},
      {"double tap", Kind::DoubleTap, [](HelpingHand& h, engine::Vec2 p) { h.StartDoubleTapAnimation(p); }, 480, 2500},
      {"hold", Kind::Hold, [](HelpingHand& h, engine::Vec2 p) { h.StartHoldAnimation(p); }, 1200, 3200},
  };
  for (const GestureCase& gesture : cases) {
    gesture.start(Hand(), point);
    EXPECT_EQ(Hand().PlayingGesture(), gesture.kind) << gesture.name;
    Advance(gesture.pressedAtMs);
    EXPECT_NEAR(Fingertip(Hand()).x, point.x, 1.0f) << gesture.name;
    EXPECT_NEAR(Fingertip(Hand()).y, point.y, 1.0f) << gesture.name;
    EXPECT_LT(Pressed(Hand()), 0.95f) << gesture.name << ": pressed";
    // A whole pass later it presses again on the same point.
    Advance(gesture.passMs);
    bool pressedAgain = false;
    // The table only bounds the length of a pass, so the press is looked for frame by frame. 200
    // frames of 16 ms make 3200 ms, no less than the largest passMs, so the search spans a full
    // pass.
    for (int frame = 0; frame < 200 && !pressedAgain; ++frame) {
      Advance(16);
      pressedAgain = Pressed(Hand()) < 0.9f && std::abs(Fingertip(Hand()).x - point.x) < 1.0f;
    }
    EXPECT_TRUE(pressedAgain) << gesture.name << ": the gesture loops";
    Hand().StopAnimations();
  }
}

TEST_F(TutorialOverlayTest, TheDragGoesFromItsStartToItsEnd) {
  const engine::Vec2 from{300.0f, 700.0f};
  const engine::Vec2 to{700.0f, 500.0f};
  Hand().StartMoveAnimation(from, to);
  EXPECT_EQ(Hand().PlayingGesture(), Kind::Move);
  Advance(500);
  EXPECT_NEAR(Fingertip(Hand()).x, from.x, 1.0f);
  EXPECT_NEAR(Fingertip(Hand()).y, from.y, 1.0f);
  EXPECT_LT(Pressed(Hand()), 0.95f);
  // Now 1500 ms from the start of the drag.
  Advance(1000);
  EXPECT_NEAR(Fingertip(Hand()).x, to.x, 1.0f);
  EXPECT_NEAR(Fingertip(Hand()).y, to.y, 1.0f);
}

TEST_F(TutorialOverlayTest, DestroyingTheHandEndsItsLoopSilently) {
  engine::ScopedLogCapture log;
  Hand().StartDoubleTapAnimation({540.0f, 900.0f});
  Advance(200);
  // Takes down the whole overlay in mid-gesture, so from here on only the log is read, not Hand().
  Ui().GetNode()->Destroy();
  Advance(3000);
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace game::tutorial_overlay
