/*
 * Drives coroutine tasks, delays, cancellation and work posted from threads with a loop that moves
 * only when a test advances it, so resume times are exact. The helper coroutines leave their
 * traces in strings and vectors owned by the test, which must outlive the tasks. ManualLoop has to
 * exist before a delay is made, since Delay is given no scheduler and waits on the loop's. Where
 * real threads take part, they only post; the result shows up on the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tasks/Awaitables.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

// The name and token are taken by value, because a coroutine goes on after its caller's statement
// has ended and a reference to a temporary would dangle. Only the log is borrowed.
Task<> RecordAroundDelay(std::vector<std::string>* log, std::string name, int millis,
                         CancellationToken ct) {
  log->push_back(name + ":start");
  co_await Delay(millis, ct);
  log->push_back(name + ":end");
}

Task<int> Answer(int millis) {
  co_await Delay(millis);
  co_return 42;
}

Task<> Throws(int millis) {
  co_await Delay(millis);
  throw std::runtime_error("boom");
}

// Owns the inner task, so it stays alive while awaited. Cancellation is caught first, so it is
// told apart from other errors even if its type is also a std::exception.
Task<> AwaitAndCatch(Task<> inner, std::string* caught) {
  try {
    co_await inner;
  } catch (const OperationCanceled&) {
    *caught = "canceled";
  } catch (const std::exception& error) {
    *caught = error.what();
  }
}

}  // namespace

TEST(Task, RunsEagerlyToFirstWaitBeforeTheCallerGoesOn) {
  testing_support::ManualLoop loop;
  std::vector<std::string> log;
  auto task = RecordAroundDelay(&log, "a", 100, {});
  log.push_back("caller");
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "caller"}));
  EXPECT_FALSE(task.IsCompleted());
  loop.Advance(100);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(log.back(), "a:end");
}

TEST(Task, DelaysResumeInTimeOrderAndNotBeforeTheirTime) {
  testing_support::ManualLoop loop;
  std::vector<std::string> log;
  auto slow = RecordAroundDelay(&log, "slow", 300, {});
  auto fast = RecordAroundDelay(&log, "fast", 100, {});
  auto mid = RecordAroundDelay(&log, "mid", 200, {});
  // At 99 ms the log holds just the three starts.
  loop.Advance(99);
  EXPECT_EQ(log.size(), 3u);
  loop.Advance(1);
  EXPECT_EQ(log.back(), "fast:end");
  // Several due in one long frame still resume in time order.
  loop.scheduler.SetStepMicros(500'000);
  loop.Advance(500);
  // Skips the three starts. "fast" ended before the long frame, which then brings "mid", due at
  // 200 ms, and "slow", due at 300 ms.
  EXPECT_EQ(std::vector<std::string>(log.begin() + 3, log.end()),
            (std::vector<std::string>{"fast:end", "mid:end", "slow:end"}));
}

TEST(Task, AwaitReturnsValueAndRethrows) {
  testing_support::ManualLoop loop;
  auto answer = Answer(50);
  std::string caught;
  auto failing = AwaitAndCatch(Throws(10), &caught);
  loop.Advance(50);
  EXPECT_EQ(answer.Result(), 42);
  EXPECT_EQ(caught, "boom");
  // The awaiting task caught the exception, so it counts as successful itself.
  EXPECT_TRUE(failing.IsCompletedSuccessfully());
}

TEST(Task, CancelledTokenEndsAWaitWithOperationCanceled) {
  testing_support::ManualLoop loop;
  CancellationSource cts;
  std::vector<std::string> log;
  std::string caught;
  auto task = AwaitAndCatch(RecordAroundDelay(&log, "a", 1000, cts.Token()), &caught);
  loop.Advance(100);
  cts.Cancel();
  // Gives the cancelled wait a chance to resume; these 20 ms are far from the 1000 ms delay, so
  // only the cancel can have ended it.
  loop.Advance(20);
  EXPECT_EQ(caught, "canceled");
  EXPECT_EQ(log, (std::vector<std::string>{"a:start"}));
  // An already cancelled token fails the wait at once.
  std::string again;
  AwaitAndCatch(Delay(10, cts.Token()), &again);
  // Checked without advancing the loop, so the failure must come inside the call.
  EXPECT_EQ(again, "canceled");
}

TEST(Task, LinkedSourceCancelsWithAnyParent) {
  CancellationSource a, b;
  auto linked = CancellationSource::CreateLinked({a.Token(), b.Token()});
  int calls = 0;
  auto registration = linked.Token().Register([&] { ++calls; });
  // Cancelling one parent reaches the linked source but not the other parent. The later cancel of
  // `a` must not run the callback again.
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());
  a.Cancel();
  EXPECT_EQ(calls, 1);
  // A disposed registration is not called.
  CancellationSource c;
  auto gone = c.Token().Register([&] { ++calls; });
  gone.Dispose();
  c.Cancel();
  EXPECT_EQ(calls, 1);
}

TEST(Task, WhenAllOfThreeWaitsEndsWithTheLast) {
  testing_support::ManualLoop loop;
  // The delays run side by side from the moment they are made, so the whole takes 300 ms, not 600.
  auto all = WhenAll(Delay(100), Delay(300), Delay(200));
  loop.Advance(299);
  EXPECT_FALSE(all.IsCompleted());
  loop.Advance(1);
  EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST(Task, NextFrameAndWaitUntilResumeFromTheFrameLoop) {
  testing_support::ManualLoop loop;
  bool flag = false;
  auto next = NextFrame();
  auto until = WaitUntil([&] { return flag; });
  EXPECT_FALSE(next.IsCompleted());
  loop.scheduler.AdvanceFrames(1);
  EXPECT_TRUE(next.IsCompleted());
  loop.scheduler.AdvanceFrames(3);
  EXPECT_FALSE(until.IsCompleted());
  flag = true;
  EXPECT_FALSE(until.IsCompleted());  // polled on the frame, not on the write
  loop.scheduler.AdvanceFrames(1);
  EXPECT_TRUE(until.IsCompleted());
}

TEST(Task, UnobservedFailureIsLoggedAsErrorButCancellationIsNot) {
  testing_support::ManualLoop loop;
  ScopedLogCapture capture;
  Throws(10).Forget();
  CancellationSource cts;
  Delay(10, cts.Token()).Forget();
  cts.Cancel();
  loop.Advance(20);
  EXPECT_EQ(capture->Count(LogLevel::Error, "Unobserved exception: boom"), 1);
  // Counts every error entry, so the cancelled delay cannot have logged one of its own.
  EXPECT_EQ(capture->Count(LogLevel::Error), 1);
}

TEST(Task, CompletionSourceResumesAwaiterAndPostedWorkRunsOnTheFrame) {
  testing_support::ManualLoop loop;
  TaskCompletionSource<int> source;
  auto task = source.GetTask();
  EXPECT_FALSE(task.IsCompleted());
  std::thread worker([&] { loop.scheduler.Post([&] { source.TrySetResult(7); }); });
  // After the join the post has surely been made, yet the task is still open: posted work waits
  // for the next frame on the loop's side.
  worker.join();
  EXPECT_FALSE(task.IsCompleted());
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(task.Result(), 7);
  // The first result wins; a second attempt is refused with false.
  EXPECT_FALSE(source.TrySetResult(8));
}

TEST(Task, DestroyingTheSchedulerUnwindsPendingWaits) {
  // Outside the block, because it is written while the loop is being destroyed.
  std::string caught;
  {
    testing_support::ManualLoop loop;
    AwaitAndCatch(Delay(1000), &caught).Forget();
  }
  EXPECT_EQ(caught, "canceled");
}

TEST(Task, HeadlessLoopCanWaitForWorkOnAnotherThreadBeforeItsNextFrame) {
  testing_support::ManualLoop loop;
  TaskCompletionSource<int> reply;
  auto task = reply.GetTask();
  auto work = loop.scheduler.BeginExternalWork();
  EXPECT_EQ(loop.scheduler.ExternalWorkInFlight(), 1);
  // The ticket is still held and no thread runs yet, so the wait can only time out.
  EXPECT_FALSE(loop.scheduler.WaitForExternalWork(std::chrono::milliseconds(1)));
  // The thread gets its own copy of the ticket; `mutable` lets it reset that copy.
  std::thread worker([&, work]() mutable {
    loop.scheduler.Post([&] { reply.TrySetResult(5); });
    work.reset();  // the ticket ends after the post
  });
  // The work counts as in flight while any copy of the ticket is held. Keeping this one would make
  // the wait below run its full 10 seconds and fail.
  work.reset();
  EXPECT_TRUE(loop.scheduler.WaitForExternalWork(std::chrono::seconds(10)));
  worker.join();
  EXPECT_EQ(loop.scheduler.ExternalWorkInFlight(), 0);
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(task.Result(), 5);
}
