/*
 * Checks when a coroutine awaiting a tween resumes: on completion, on a kill, on cancellation, and
 * when the node or the manager goes away. The helpers start waiting as soon as they are called,
 * then write the outcome and the loop's time, or raise a counter, once the await ends. An outcome
 * that is still empty therefore means the await is pending. The tests advance the loop by hand, so
 * the times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "TweenLoop.h"

using namespace engine;
using tween_testing::TweenLoop;

namespace {

// Awaits the tween and records how the await ended and when (ms).
Task<> AwaitAndRecord(TweenPtr tween, CancellationToken ct, const TweenLoop* loop,
                      std::string* outcome) {
  try {
    co_await AwaitCompletion(tween, ct);
    *outcome = "returned@" + std::to_string(loop->NowMillis());
  } catch (const OperationCanceled&) {
    *outcome = "canceled@" + std::to_string(loop->NowMillis());
  }
}

Task<> AwaitWithOperator(SequencePtr sequence, int* resumed) {
  co_await sequence;
  ++*resumed;
}

// Reads and writes through the pointer on each step, so the float must outlive the tween.
tween::FloatTweenPtr Linear(float* value, float end, double seconds) {
  auto made = tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, end,
                               seconds);
  made->SetEase(Ease::Linear);
  return made;
}

}  // namespace

TEST(TweenAwait, ReturnsWhenTheTweenCompletesOrIsKilled) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "completed");
    TweenLoop loop;
    float value = 0.0f;
    std::string outcome;
    auto made = Linear(&value, 1.0f, 0.1);
    auto waiting = AwaitAndRecord(made, {}, &loop, &outcome);
    loop.Advance(40);
    EXPECT_TRUE(outcome.empty());
    if (kill) made->Kill();
    loop.Advance(100);
    // A kill ends the await at the time of the kill, 40 ms, and as a normal return rather than a
    // cancellation. Without it the 0.1 s tween ends at 100 ms, although the loop goes on to 140.
    EXPECT_EQ(outcome, kill ? "returned@40" : "returned@100");
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
  }
}

TEST(TweenAwait, ACancelledTokenThrowsAndLeavesTheTweenRunning) {
  TweenLoop loop;
  float value = 0.0f;
  std::string outcome;
  CancellationSource source;
  auto made = Linear(&value, 1.0f, 0.1);
  auto waiting = AwaitAndRecord(made, source.Token(), &loop, &outcome);
  loop.Advance(30);
  source.Cancel();
  // No frame passes between the cancel and this check, so the await ends inside Cancel().
  EXPECT_EQ(outcome, "canceled@30");
  EXPECT_TRUE(made->IsPlaying());
  // Together with the first 30 ms this is the tween's full 0.1 s.
  loop.Advance(70);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(outcome, "canceled@30");  // completing later does not resume it again
}

TEST(TweenAwait, AnAlreadyCancelledTokenThrowsAtOnceUnlessTheTweenIsDone) {
  TweenLoop loop;
  float value = 0.0f;
  CancellationSource source;
  source.Cancel();
  std::string running, finished;
  auto made = Linear(&value, 1.0f, 0.1);
  AwaitAndRecord(made, source.Token(), &loop, &running);
  EXPECT_EQ(running, "canceled@0");
  made->Complete();
  // The token is still cancelled, but a tween that is done takes precedence, so the await returns
  // instead of throwing.
  AwaitAndRecord(made, source.Token(), &loop, &finished);
  EXPECT_EQ(finished, "returned@0");
}

TEST(TweenAwait, AFinishedOrMissingTweenReturnsAtOnce) {
  TweenLoop loop;
  float value = 0.0f;
  auto made = Linear(&value, 1.0f, 0.05);
  loop.Advance(100);
  ASSERT_TRUE(made->IsDone());
  EXPECT_TRUE(AwaitCompletion(made).IsCompletedSuccessfully());
  // A null tween counts as finished, so callers need no check before awaiting.
  EXPECT_TRUE(AwaitCompletion(nullptr).IsCompletedSuccessfully());
}

TEST(TweenAwait, AwaitingATweenOnADestroyedNodeReturns) {
  TweenLoop loop;
  Scene scene(loop.loop.scheduler);
  Node* node = scene.Root()->AddChild("Piece");
  std::string outcome;
  auto moving = tween::MoveAnchored(node, {100.0f, 0.0f}, 1.0);
  auto waiting = AwaitAndRecord(moving, node->DestroyToken(), &loop, &outcome);
  loop.Advance(50);
  node->Destroy();  // the destroy token is cancelled at the end of the frame; the tween ends first
  loop.Advance(10);
  // Checks only that the await ended, whether by returning or by cancellation.
  EXPECT_FALSE(outcome.empty());
  EXPECT_TRUE(waiting.IsCompleted());
}

TEST(TweenAwait, CoAwaitOnASequenceAndTheManagerGoingAwayBothResume) {
  testing_support::ManualLoop bare;
  int resumed = 0;
  // Declared outside the block, so the task can be examined after the manager is gone.
  Task<> waiting;
  {
    TweenManager manager(bare.scheduler);
    // Ten seconds, against 100 ms of play: only the manager's destruction can resume the waiter.
    auto sequence = tween::NewSequence()->AppendInterval(10.0);
    waiting = AwaitWithOperator(sequence, &resumed);
    bare.Advance(100);
    EXPECT_EQ(resumed, 0);
  }
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST(TweenAwait, CoAwaitResumesAtTheEndOfASequence) {
  TweenLoop loop;
  int resumed = 0;
  auto sequence = tween::NewSequence()->AppendInterval(0.05);
  auto waiting = AwaitWithOperator(sequence, &resumed);
  loop.Advance(40);
  EXPECT_EQ(resumed, 0);
  // Reaches the 50 ms that the interval lasts.
  loop.Advance(10);
  EXPECT_EQ(resumed, 1);
}
