// When a window's loop needs the next frame: the scheduler's NextFrameDue over waits, requests,
// posts, and what the running parts of the engine ask for (tweens, particles, a new component).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"
#include "support/ManualLoop.h"

namespace engine {
namespace {

// Checks when the scheduler says its loop must run again: not at all, at once, or at a set time. A
// test sets up one source of demand, reads DueIn, moves the manual clock and reads it again to see
// the demand met and dropped. DueIn counts microseconds from the current frame time, so 0 means
// that a frame is wanted now and nullopt that none is. The fixture ticks once beforehand, so test
// bodies begin after the first frame.
class FrameDemand : public ::testing::Test {
 protected:
  FrameDemand() { loop.scheduler.Tick(); }
  std::optional<std::int64_t> DueIn() const {
    const auto due = loop.scheduler.NextFrameDue();
    if (!due) return std::nullopt;
    return *due - loop.scheduler.NowMicros();
  }
  testing_support::ManualLoop loop;
};

TEST_F(FrameDemand, AStillSchedulerNeedsNoFrame) { EXPECT_EQ(DueIn(), std::nullopt); }

TEST_F(FrameDemand, ADelayIsDueAtItsTimeAndAFrameWaitAtOnce) {
  Task<> delay = Delay(800, {}, &loop.scheduler);
  EXPECT_EQ(DueIn(), 800'000);
  Task<> frame = NextFrame({}, &loop.scheduler);
  EXPECT_EQ(DueIn(), 0);
  // After 17 ms the frame wait has ended and the delay has 800 - 17 = 783 ms left. The next 800 ms
  // carry the clock to 817, past its end.
  loop.Advance(17);
  EXPECT_TRUE(frame.IsCompleted());
  EXPECT_EQ(DueIn(), 800'000 - 17'000);
  loop.Advance(800);
  EXPECT_TRUE(delay.IsCompleted());
  EXPECT_EQ(DueIn(), std::nullopt);
}

TEST_F(FrameDemand, ACancelledDelayNeedsTheNextFrameToEnd) {
  CancellationSource cancel;
  Task<> delay = Delay(5'000, cancel.Token(), &loop.scheduler);
  cancel.Cancel();
  // Cancelling moves the due time from 5,000 ms to now, because the waiting task still needs a
  // frame to finish in.
  EXPECT_EQ(DueIn(), 0);
}

TEST_F(FrameDemand, ARequestIsSpentByTheFrameThatMeetsIt) {
  loop.scheduler.RequestFrameAt(loop.scheduler.NowMicros() + 300'000);
  EXPECT_EQ(DueIn(), 300'000);
  loop.Advance(100);
  EXPECT_EQ(DueIn(), 200'000);  // not met yet: still asked for
  // 100 + 200 ms lands exactly on the requested time, which is enough to meet the request.
  loop.Advance(200);
  EXPECT_EQ(DueIn(), std::nullopt);
  loop.scheduler.RequestFrame();
  EXPECT_EQ(DueIn(), 0);
  loop.Advance(17);
  EXPECT_EQ(DueIn(), std::nullopt);
}

TEST_F(FrameDemand, APostIsDueAtOnceAndWakesTheLoop) {
  std::atomic<int> wakes{0};
  loop.scheduler.SetWakeHandler([&wakes] { ++wakes; });
  loop.scheduler.Post([] {});
  // The handler has already run when Post returns, with no frame in between.
  EXPECT_EQ(wakes.load(), 1);
  EXPECT_EQ(DueIn(), 0);
  loop.Advance(17);
  EXPECT_EQ(DueIn(), std::nullopt);
}

TEST_F(FrameDemand, ARunningTweenAsksForEveryFrameUntilItEnds) {
  TweenManager tweens(loop.scheduler);
  Scene scene(loop.scheduler);
  Node* box = scene.Root()->AddChild("Box");
  loop.Advance(17);
  ASSERT_EQ(DueIn(), std::nullopt);
  auto move = tween::MoveAnchored(box, {100.0f, 0.0f}, 0.1);
  EXPECT_EQ(DueIn(), 0);
  // Five frames of 17 ms make 85 ms, still inside the 100 ms tween. The 34 ms after the loop bring
  // it to 119, past its end.
  for (int frame = 0; frame < 5; ++frame) {
    loop.Advance(17);
    EXPECT_EQ(DueIn(), 0) << "frame " << frame;
  }
  loop.Advance(34);
  EXPECT_FALSE(move->IsPlaying());
  EXPECT_EQ(DueIn(), std::nullopt);
}

TEST_F(FrameDemand, APausedTweenAsksForNothingUntilItPlays) {
  TweenManager tweens(loop.scheduler);
  Scene scene(loop.scheduler);
  Node* box = scene.Root()->AddChild("Box");
  auto move = tween::MoveAnchored(box, {100.0f, 0.0f}, 1.0);
  move->Pause();
  loop.Advance(17);
  EXPECT_EQ(DueIn(), std::nullopt);
  move->Play();
  EXPECT_EQ(DueIn(), 0);
}

TEST_F(FrameDemand, ParticlesAskForFramesWhileAnyLives) {
  Scene scene(loop.scheduler);
  auto* emitter = scene.Root()->AddChild("Sparks")->AddComponent<ParticleEmitter>();
  loop.Advance(17);
  ASSERT_EQ(DueIn(), std::nullopt);
  // Equal bounds give the particles the same life of 50 ms: at 34 ms they still ask for frames, at
  // 68 ms none is left.
  emitter->lifetime = {0.05f, 0.05f};
  emitter->Emit(3);
  EXPECT_EQ(DueIn(), 0);
  loop.Advance(34);
  EXPECT_EQ(DueIn(), 0);
  loop.Advance(34);
  EXPECT_EQ(emitter->ParticleCount(), 0u);
  EXPECT_EQ(DueIn(), std::nullopt);
}

struct CountsUpdates final : Component {
  void Update(const FrameInfo&) override { ++updates; }
  int updates = 0;
};

TEST_F(FrameDemand, AComponentThatBecomesActiveGetsAFrame) {
  Scene scene(loop.scheduler);
  Node* node = scene.Root()->AddChild("Later");
  node->SetActive(false);
  auto* counter = node->AddComponent<CountsUpdates>();
  loop.Advance(17);
  ASSERT_EQ(DueIn(), std::nullopt);
  node->SetActive(true);
  EXPECT_EQ(DueIn(), 0);
  loop.scheduler.AdvanceFrames(1);
  // This is the total: an update during the earlier inactive frame would have made it 2.
  EXPECT_EQ(counter->updates, 1);
}

TEST_F(FrameDemand, AStillFrameStepsOnlyOneFrameOfTime) {
  loop.clock.AdvanceMillis(5'000);
  loop.scheduler.Tick(loop.scheduler.StepMicros());
  EXPECT_EQ(loop.scheduler.Frame().deltaMicros, loop.scheduler.StepMicros());
  // The 5 s that the first Tick cut down to one step are not owed later. This Tick measures just
  // the 5 s since then, not nearly 10.
  loop.clock.AdvanceMillis(5'000);
  loop.scheduler.Tick();
  EXPECT_EQ(loop.scheduler.Frame().deltaMicros, 5'000'000);
}

}  // namespace
}  // namespace engine
