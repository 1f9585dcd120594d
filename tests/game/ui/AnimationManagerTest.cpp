// The animation queue: one sync-type group at a time in priority order, entries of a type
// together, late entries sorted into later groups, input blocked exactly while it runs, and a
// failing entry that neither stops the queue nor keeps input blocked.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tasks/Awaitables.h"
#include "game/ui/AnimationManager.h"
#include "game/ui/InputBlocker.h"
#include "support/ManualLoop.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// The name is taken by value because the coroutine resumes after the caller has gone; the journal
// is only pointed to and must outlive the animation. The start entry is written before the first
// wait, so it shows when the queue started the animation.
engine::Task<> Timed(Journal* journal, std::string name, std::int64_t millis) {
  journal->push_back(name + " start");
  co_await engine::Delay(millis);
  journal->push_back(name + " end");
}

// Throws after a wait, so the error arrives through the task and not from the call that made it.
engine::Task<> FailsAfter(std::int64_t millis) {
  co_await engine::Delay(millis);
  throw std::runtime_error("sprite missing");
}

engine::Task<> CancelledAfter(std::int64_t millis) {
  co_await engine::Delay(millis);
  throw engine::OperationCanceled();
}

class AnimationQueueTest : public ::testing::Test {
 protected:
  // The blocker is a singleton shared by the tests, so it is released first. The list is cleared
  // after subscribing, so it holds only changes made by the test itself.
  AnimationQueueTest() {
    InputBlocker::Instance().Unblock();
    blockId_ = InputBlocker::Instance().OnBlockChanged().Add([this](bool blocked) { blockChanges.push_back(blocked); });
    blockChanges.clear();
  }
  // The handler captures this fixture, and the singleton outlives it, so the handler must be
  // removed here.
  ~AnimationQueueTest() override { InputBlocker::Instance().OnBlockChanged().Remove(blockId_); }

  void Add(AnimationSettingsSync sync, const std::string& name, std::int64_t millis) {
    AnimationSettings settings;
    settings.syncType = sync;
    Journal* journal = &this->journal;
    // The queue gets a function and not a running task, so the animation starts only when its
    // group's turn comes.
    settings.animation = [journal, name, millis] { return Timed(journal, name, millis); };
    queue.AddAnimation(std::move(settings));
  }

  // Declared before the queue, so it is created first and destroyed after it.
  testing_support::ManualLoop loop;
  AnimationManager queue;
  Journal journal;
  std::vector<bool> blockChanges;

 private:
  int blockId_ = 0;
};

// The first entry starts inside the call that adds it, with no advance of the loop. The item then
// runs from 300 to 400 ms, although its type would go first if both were waiting.
TEST_F(AnimationQueueTest, AnIdleQueueStartsTheFirstEntryAtOnceAndALowerTypeWaitsForIt) {
  Add(AnimationSettingsSync::GIVE_REWARD, "reward", 300);
  Add(AnimationSettingsSync::NEW_ITEM, "item", 100);
  EXPECT_EQ(journal, (Journal{"reward start"}));
  loop.Advance(1000);
  EXPECT_EQ(journal, (Journal{"reward start", "reward end", "item start", "item end"}));
}

// The reveal ends at 500 ms. Both spins start then and end at 600 and 700 ms, so the group lasts
// as long as its longest entry, and the reward runs from 700 to 800 ms.
TEST_F(AnimationQueueTest, EntriesAddedDuringAGroupRunAfterItLowerTypesFirstEqualTypesTogether) {
  Add(AnimationSettingsSync::REVEALE_PICTURE_PART, "reveal", 500);
  loop.Advance(100);
  Add(AnimationSettingsSync::GIVE_REWARD, "reward", 100);
  Add(AnimationSettingsSync::SPIN, "spin1", 200);
  Add(AnimationSettingsSync::SPIN, "spin2", 100);
  // Only the waiting entries are counted; the reveal that is running is not.
  EXPECT_EQ(queue.QueuedCount(), 3u);
  loop.Advance(2000);
  EXPECT_EQ(journal, (Journal{"reveal start", "reveal end", "spin1 start", "spin2 start", "spin2 end", "spin1 end",
                              "reward start", "reward end"}));
}

// The groups run from 0 to 200 and from 200 to 400 ms. The check at 300 ms falls in the second,
// and the single recorded change shows that input was not freed for a moment between them.
TEST_F(AnimationQueueTest, InputIsBlockedOnceWhileTheQueueRunsAndFreedOnceWhenItEmpties) {
  Add(AnimationSettingsSync::SPIN, "spin", 200);
  Add(AnimationSettingsSync::NEW_ITEM, "item", 200);
  EXPECT_TRUE(InputBlocker::Instance().IsBlocked());
  EXPECT_TRUE(queue.IsRunning());
  loop.Advance(300);
  EXPECT_TRUE(InputBlocker::Instance().IsBlocked());
  EXPECT_EQ(blockChanges, (std::vector<bool>{true}));
  loop.Advance(300);
  EXPECT_FALSE(InputBlocker::Instance().IsBlocked());
  EXPECT_FALSE(queue.IsRunning());
  EXPECT_EQ(blockChanges, (std::vector<bool>{true, false}));
}

TEST_F(AnimationQueueTest, CallbacksSurroundTheirAnimationAndEmptyOnesAreSkipped) {
  Add(AnimationSettingsSync::SPIN, "spin", 100);  // the two entries below then wait as one group
  AnimationSettings settings;
  settings.syncType = AnimationSettingsSync::GIVE_REWARD;
  Journal* log = &journal;
  settings.animation = [log] { return Timed(log, "coins", 100); };
  settings.onBefore = [log] { log->push_back("before"); };
  settings.onComplete = [log] { log->push_back("complete"); };
  queue.AddAnimation(settings);
  Add(AnimationSettingsSync::GIVE_REWARD, "bare", 50);
  loop.Advance(500);
  // The spin ends at 100 ms and both rewards start together. The bare one ends at 150 ms and the
  // coins at 200 ms, so "complete" follows its own animation and is not triggered by the shorter
  // one.
  EXPECT_EQ(journal, (Journal{"spin start", "spin end", "before", "coins start", "bare start", "bare end", "coins end",
                              "complete"}));
}

TEST_F(AnimationQueueTest, TheLastStartedGroupTypeIsTheOneOn) {
  // Before anything has run, the queue already answers SPIN, so a true result alone does not prove
  // that a spin was played.
  EXPECT_TRUE(queue.IsAnimationOn(AnimationSettingsSync::SPIN));
  Add(AnimationSettingsSync::GIVE_REWARD, "reward", 100);
  EXPECT_TRUE(queue.IsAnimationOn(AnimationSettingsSync::GIVE_REWARD));
  EXPECT_FALSE(queue.IsAnimationOn(AnimationSettingsSync::SPIN));
  loop.Advance(500);
  EXPECT_TRUE(queue.IsAnimationOn(AnimationSettingsSync::GIVE_REWARD)) << "kept after the queue is idle";
}

struct FailureCase {
  const char* name;
  std::function<engine::Task<>()> animation;
  engine::LogLevel level;
};

// gtest finds this by its name and the parameter's namespace, and prints the case's name instead
// of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class AnimationFailureTest : public AnimationQueueTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AnimationFailureTest, IsLoggedTheQueueGoesOnAndInputIsFreed) {
  engine::ScopedLogCapture log;
  AnimationSettings failing;
  failing.syncType = AnimationSettingsSync::SPIN;
  failing.animation = GetParam().animation;
  Journal* journal = &this->journal;
  // The completion callback is expected even when the animation fails, so code that waits for it
  // is not left hanging.
  failing.onComplete = [journal] { journal->push_back("failed complete"); };
  queue.AddAnimation(failing);
  Add(AnimationSettingsSync::NEW_ITEM, "next", 100);
  loop.Advance(1000);
  EXPECT_EQ(this->journal, (Journal{"failed complete", "next start", "next end"}));
  EXPECT_FALSE(InputBlocker::Instance().IsBlocked());
  // Exactly one line at the case's level: a cancellation counts as information, the other failures
  // as errors.
  EXPECT_EQ(log->Count(GetParam().level, "[AnimationManager] "), 1);
  EXPECT_TRUE(log->Contains("SPIN"));
}

// The cases fail at different points: in the running task, in the call that should create the task
// (that lambda is no coroutine, so it throws directly), with an empty function, and by
// cancellation.
INSTANTIATE_TEST_SUITE_P(
    Failures, AnimationFailureTest,
    ::testing::Values(
        FailureCase{"ThrowsWhileRunning", [] { return FailsAfter(100); }, engine::LogLevel::Error},
        FailureCase{"ThrowsBeforeStarting", []() -> engine::Task<> { throw std::runtime_error("no target"); },
                    engine::LogLevel::Error},
        FailureCase{"NothingToPlay", nullptr, engine::LogLevel::Error},
        FailureCase{"Cancelled", [] { return CancelledAfter(100); }, engine::LogLevel::Info}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The queue dies while its first animation has 200 ms to go. That animation still finishes and
// input is freed, but the waiting group never starts. The journal and the loop are declared
// outside the scope because the running animation still uses them.
TEST(AnimationQueueLifetimeTest, AQueueDestroyedMidGroupDropsTheRestAndStillFreesInput) {
  testing_support::ManualLoop loop;
  InputBlocker::Instance().Unblock();
  Journal journal;
  {
    AnimationManager queue;
    AnimationSettings first;
    first.animation = [&journal] { return Timed(&journal, "running", 200); };
    queue.AddAnimation(first);
    AnimationSettings later;
    later.syncType = AnimationSettingsSync::PICTURE_COMPLETE;
    later.animation = [&journal] { return Timed(&journal, "dropped", 100); };
    queue.AddAnimation(later);
  }
  loop.Advance(1000);
  EXPECT_EQ(journal, (Journal{"running start", "running end"}));
  EXPECT_FALSE(InputBlocker::Instance().IsBlocked());
}

// Blocking is a state and not a counter: after two blocks, a single unblock frees input, so
// callers cannot nest their blocks.
TEST(InputBlockerTest, OneUnblockReleasesAnyNumberOfBlocks) {
  InputBlocker& blocker = InputBlocker::Instance();
  blocker.Block();
  blocker.Block();
  blocker.Unblock();
  EXPECT_FALSE(blocker.IsBlocked());
}

}  // namespace
}  // namespace game
