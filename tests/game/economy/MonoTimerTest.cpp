/*
 * Drives a countdown timer by hand and through a scene, and checks the texts, the end and the
 * turn-off it reports. Init sets the end moment; each tick while it is on then either raises a
 * text for the time left or, once that moment is reached, raises the end and switches the timer
 * off. The fixture ticks directly and moves the clock itself, so each step is exact. The last two
 * tests let the frame loop do the ticking.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/economy/MonoTimer.h"
#include "support/ManualLoop.h"

namespace {

using game::MonoTimer;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(MonoTimerReadableString, ChoosesTheFormBySize) {
  struct Case {
    microseconds span;
    const char* text;
  };
  // Parts of a second are cut off, not rounded: 69,983 ms is 69 whole seconds, so "1 m 09 s". From
  // one day up the seconds are dropped.
  const std::vector<Case> cases = {
      {seconds(0), "00 s"},
      {milliseconds(400), "00 s"},
      {seconds(9), "09 s"},
      {milliseconds(59'999), "59 s"},
      {seconds(60), "1 m 00 s"},
      {milliseconds(69'983), "1 m 09 s"},
      {seconds(4 * 60 + 5), "4 m 05 s"},
      {seconds(59 * 60 + 59), "59 m 59 s"},
      {seconds(3600), "1 h 0 m 00 s"},
      {seconds(2 * 3600 + 7 * 60 + 5), "2 h 7 m 05 s"},
      {seconds(23 * 3600 + 59 * 60 + 59), "23 h 59 m 59 s"},
      {seconds(86'400 + 3 * 3600 + 5 * 60 + 7), "1 d 3 h 5 m"},
      {seconds(12 * 86'400), "12 d 0 h 0 m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonoTimer::ToReadableString(c.span), c.text) << c.span.count() << " us";
  }
}

class MonoTimerTest : public ::testing::Test {
 protected:
  MonoTimerTest() {
    timer.OnTimeChange().Add([this](const std::string& text) { texts.push_back(text); });
    timer.OnTimeEnd().Add([this] { ++ends; });
    timer.OnTimerTurnOff().Add([this] { ++turnOffs; });
  }
  engine::UtcTime In(microseconds delta) const { return loop.time.UtcNow() + delta; }

  testing_support::ManualLoop loop;
  // Declared after loop, since members are built in declaration order and the timer is given
  // loop.time.
  MonoTimer timer{loop.time};
  std::vector<std::string> texts;
  int ends = 0;
  int turnOffs = 0;
};

TEST_F(MonoTimerTest, CountsDownEveryTickThenEndsOnce) {
  timer.Init(In(seconds(2)));
  timer.Tick();
  loop.time.Advance(milliseconds(1'500));
  timer.Tick();
  timer.Tick();  // every tick, not only when the text changes
  // 2 s left gives "02 s"; after 1.5 s the remaining 0.5 s is cut to "00 s", though the timer is
  // still on.
  EXPECT_EQ(texts, (std::vector<std::string>{"02 s", "00 s", "00 s"}));
  EXPECT_TRUE(timer.IsOn());

  loop.time.Advance(milliseconds(500));  // exactly at the end time
  timer.Tick();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer.IsOn());

  loop.time.Advance(seconds(5));
  timer.Tick();
  timer.Tick();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(texts.size(), 3u);
  // Running out raises only the end event; the turn-off event belongs to TurnOff().
  EXPECT_EQ(turnOffs, 0);
}

TEST_F(MonoTimerTest, TurnOffStopsTheCountdownAndInitRestartsIt) {
  timer.Init(In(seconds(10)));
  timer.Tick();
  timer.TurnOff();
  EXPECT_EQ(turnOffs, 1);
  loop.time.Advance(seconds(20));
  timer.Tick();
  EXPECT_EQ(texts.size(), 1u);
  // The clock is now 10 s past the end moment, yet a timer turned off reports no end.
  EXPECT_EQ(ends, 0);

  timer.Init(In(seconds(65)));
  timer.Tick();
  EXPECT_EQ(texts.back(), "1 m 05 s");
}

TEST_F(MonoTimerTest, AnEndTimeAlreadyPassedEndsAtTheFirstTick) {
  timer.Init(In(-seconds(3)));
  timer.Tick();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(ends, 1);
}

TEST(MonoTimerComponent, TheSceneUpdateDrivesItOnItsNode) {
  testing_support::ManualLoop loop;
  engine::Scene scene(loop.scheduler);
  MonoTimer* timer = scene.Root()->AddChild("EventTimer")->AddComponent<MonoTimer>(loop.time);
  int ends = 0;
  int changes = 0;
  timer->OnTimeEnd().Add([&ends] { ++ends; });
  timer->OnTimeChange().Add([&changes](const std::string&) { ++changes; });
  timer->Init(loop.time.UtcNow() + seconds(1));

  loop.Advance(500);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(ends, 0);
  loop.Advance(500);
  EXPECT_EQ(ends, 1);
}

// A still window sleeps between frames: the countdown asks for one when its text next changes.
TEST(MonoTimerComponent, AsksForAFrameWhenItsTextNextChanges) {
  testing_support::ManualLoop loop;
  engine::Scene scene(loop.scheduler);
  MonoTimer* timer = scene.Root()->AddChild("EventTimer")->AddComponent<MonoTimer>(loop.time);
  std::vector<std::string> texts;
  timer->OnTimeChange().Add([&texts](const std::string& text) { texts.push_back(text); });
  timer->Init(loop.time.UtcNow() + milliseconds(3'400));
  loop.scheduler.AdvanceFrames(1);
  ASSERT_EQ(texts.back(), "03 s");
  // Reads the optional without a check, so call it only while a frame is due; the final check
  // compares the optional itself.
  const auto due = [&loop] { return *loop.scheduler.NextFrameDue() - loop.scheduler.NowMicros(); };
  // The first frame used up one step of the 3.4 s. "03 s" holds down to exactly 3,000,000 us left,
  // so the extra 1 us is what turns it to "02 s".
  EXPECT_EQ(due(), 400'000 - loop.scheduler.StepMicros() + 1);

  // Frames at those moments only: the text and the end come exactly on time.
  for (const char* expected : {"02 s", "01 s", "00 s"}) {
    loop.clock.AdvanceMicros(due());
    loop.scheduler.Tick();
    EXPECT_EQ(texts.back(), expected);
    // Each wake leaves 1 us less than a whole second, such as 2,999,999 us, so the next change is
    // a full second away.
    EXPECT_EQ(due(), 1'000'000);
  }
  loop.clock.AdvanceMicros(due());
  loop.scheduler.Tick();
  EXPECT_FALSE(timer->IsOn());
  EXPECT_EQ(loop.scheduler.NextFrameDue(), std::nullopt);
}

}  // namespace
