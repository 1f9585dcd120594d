/*
 * Checks the queue of delayed actions against a hand-driven loop, so time passes only when a test
 * advances it. Actions run from the scheduler's frames, never from inside After(), and are dropped
 * when the queue is cleared or destroyed.
 */
#include "sdk/ads/DelayedActions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/ManualLoop.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DelayedActionsTest, AZeroDelayRunsOnTheNextFrameNeverInsideTheCall) {
  testing_support::ManualLoop loop;
  sdk::DelayedActions later(&loop.scheduler);
  std::vector<std::string> ran;
  later.After(0, [&ran] { ran.push_back("now"); });
  EXPECT_THAT(ran, IsEmpty());
  loop.scheduler.AdvanceFrames(1);
  EXPECT_THAT(ran, ElementsAre("now"));
  EXPECT_EQ(later.Pending(), 0u);
}

TEST(DelayedActionsTest, ActionsRunWhenDueInDueThenAddedOrder) {
  testing_support::ManualLoop loop;
  sdk::DelayedActions later(&loop.scheduler);
  std::vector<std::string> ran;
  later.After(100, [&ran] { ran.push_back("b"); });
  later.After(50, [&ran] { ran.push_back("a"); });
  later.After(100, [&ran] { ran.push_back("c"); });
  // At 90 ms the 50 ms action alone is due. The next step reaches 110 ms, past both 100 ms
  // actions, which run in the order they were added.
  loop.Advance(90);
  EXPECT_THAT(ran, ElementsAre("a"));
  loop.Advance(20);
  EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
}

TEST(DelayedActionsTest, AnActionAddedByAnActionWaitsForALaterFrame) {
  testing_support::ManualLoop loop;
  sdk::DelayedActions later(&loop.scheduler);
  int runs = 0;
  later.After(0, [&] {
    ++runs;
    // Were this run in the same frame, an action that keeps adding itself would never let the
    // frame end.
    later.After(0, [&runs] { ++runs; });
  });
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(runs, 1);
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(runs, 2);
}

TEST(DelayedActionsTest, ClearAndDestructionDropPendingActions) {
  testing_support::ManualLoop loop;
  int runs = 0;
  {
    sdk::DelayedActions later(&loop.scheduler);
    later.After(0, [&runs] { ++runs; });
    later.Clear();
    // Added after Clear(), so this one is left for the destructor to drop; the loop outlives the
    // queue and runs well past 10 ms.
    later.After(10, [&runs] { ++runs; });
  }
  loop.Advance(100);
  EXPECT_EQ(runs, 0);
}

}  // namespace
