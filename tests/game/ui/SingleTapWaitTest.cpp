// The wait a first tap opens for its second, on its own: it reports the single tap once the
// window has passed, and ends without a report when it is cancelled, when its owner goes, or when
// input is blocked (by the queue's event, or found blocked as the window passes).
#include "game/ui/SingleTapWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "game/ui/InputBlocker.h"
#include "support/ManualLoop.h"

namespace game {
namespace {

class SingleTapWaitTest : public ::testing::Test {
 protected:
  void TearDown() override { InputBlocker::Instance().Unblock(); }
  testing_support::ManualLoop loop;
  int singleTaps = 0;
};

TEST_F(SingleTapWaitTest, ReportsTheSingleTapOnlyWhenNothingEndsTheWaitFirst) {
  struct Case {
    const char* name;
    std::function<void(SingleTapWait&, engine::CancellationSource&)> meanwhile;
    int reported;
  };
  const Case cases[] = {
      {"nothing happens", [](SingleTapWait&, engine::CancellationSource&) {}, 1},
      {"the owner cancels it", [](SingleTapWait& wait, engine::CancellationSource&) { wait.Cancel(); }, 0},
      {"the owner goes", [](SingleTapWait&, engine::CancellationSource& owner) { owner.Cancel(); }, 0},
      {"the queue blocks input", [](SingleTapWait&, engine::CancellationSource&) { InputBlocker::Instance().Block(); },
       0},
      {"input is found blocked as it fires",
       [](SingleTapWait&, engine::CancellationSource&) { InputBlocker::Instance().SetIsBlocked(true); }, 0},
      {"input was blocked and freed again",
       [](SingleTapWait&, engine::CancellationSource&) {
         InputBlocker::Instance().Block();
         InputBlocker::Instance().Unblock();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputBlocker::Instance().Unblock();
    singleTaps = 0;
    engine::CancellationSource owner;
    SingleTapWait wait;
    wait.Start(200, owner.Token(), [this] { ++singleTaps; });
    EXPECT_TRUE(wait.IsPending());
    loop.Advance(100);
    c.meanwhile(wait, owner);
    loop.Advance(150);
    EXPECT_EQ(singleTaps, c.reported);
    EXPECT_FALSE(wait.IsPending()) << "a second tap now is a first tap again";
    loop.Advance(500);
    EXPECT_EQ(singleTaps, c.reported) << "and nothing comes later";
  }
}

TEST_F(SingleTapWaitTest, AWaitDestroyedWhilePendingNeverReports) {
  auto wait = std::make_unique<SingleTapWait>();
  wait->Start(200, {}, [this] { ++singleTaps; });
  loop.Advance(50);
  wait.reset();
  loop.Advance(400);
  InputBlocker::Instance().Block();  // its block subscription went with it
  EXPECT_EQ(singleTaps, 0);
}

}  // namespace
}  // namespace game
