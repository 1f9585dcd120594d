/*
 * Checks the life of a single tween: when it starts, how its value follows frame time, loops and
 * time scales, and how it ends by itself, by Complete() or by Kill(). A tween is created against
 * the current manager, starts in a later frame or in Complete(), and is killed once it has
 * finished, so OnKill follows OnComplete. The tests read the target value and the callback counts,
 * then often go on running frames to show that an ended tween stays still. Two tests use a bare
 * ManualLoop instead of a TweenLoop, to see what happens with no manager and when a manager is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tween/Factories.h"
#include "TweenLoop.h"

using namespace engine;
using tween_testing::EventLog;
using tween_testing::TweenLoop;

namespace {

// Totals rather than flags, so that a callback fired twice shows up as well as one that never
// fired.
struct Counters {
  int starts = 0;
  int updates = 0;
  int completes = 0;
  int kills = 0;
};

// A linear float tween from the value's current state to `end` that counts its callbacks.
tween::FloatTweenPtr CountedTween(float* value, float end, double seconds, Counters* counters) {
  auto made = tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, end,
                               seconds);
  // Setting one of these callbacks again replaces the one given here, so a test that does so must
  // count for itself.
  made->SetEase(Ease::Linear)
      ->OnStart([counters] { ++counters->starts; })
      ->OnUpdate([counters] { ++counters->updates; })
      ->OnComplete([counters] { ++counters->completes; })
      ->OnKill([counters] { ++counters->kills; });
  return made;
}

}  // namespace

TEST(TweenPlayback, AdvancesByFrameTimeFromTheNextFrameOn) {
  TweenLoop loop;
  float value = 0.0f;
  Counters counters;
  auto made = CountedTween(&value, 100.0f, 0.1, &counters);
  // Creating a tween runs nothing; OnStart waits for the first frame.
  EXPECT_EQ(counters.starts, 0);
  loop.Advance(10);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(counters.starts, 1);
  loop.Advance(40);
  EXPECT_FLOAT_EQ(value, 50.0f);
  EXPECT_NEAR(made->Elapsed(), 0.05, 1e-9);
  EXPECT_TRUE(made->IsPlaying());
  loop.Advance(50);
  EXPECT_FLOAT_EQ(value, 100.0f);
  EXPECT_TRUE(made->IsComplete());
  EXPECT_FALSE(made->IsActive());  // a finished tween is killed
  EXPECT_EQ(counters.starts, 1);
  EXPECT_EQ(counters.completes, 1);
  EXPECT_EQ(counters.kills, 1);
  // One update for each of the ten frames, including the one that starts the tween and the one
  // that ends it.
  EXPECT_EQ(counters.updates, 10);
  loop.Advance(50);
  EXPECT_EQ(counters.updates, 10);
  EXPECT_EQ(loop.tweens.ActiveCount(), 0u);
}

TEST(TweenPlayback, ATweenMadeDuringAFrameWaitsForTheNextFrame) {
  TweenLoop loop;
  float value = 0.0f;
  tween::FloatTweenPtr made;
  // An update ticker runs before the tweens in the same frame.
  loop.loop.scheduler.AddTicker(tick_order::kUpdate, [&](const FrameInfo& frame) {
    // Frame 2 is the one at 20 ms. Without the wait, the tween would already have moved by one
    // step to 0.1 in that same frame.
    if (frame.frame != 2 || made) return;
    made = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1);
    made->SetEase(Ease::Linear);
  });
  loop.Advance(20);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Elapsed(), 0.0);
  EXPECT_EQ(value, 0.0f);
  loop.Advance(10);
  EXPECT_NEAR(value, 0.1f, 1e-6f);
}

TEST(TweenPlayback, TheStartValueIsReadWhenTheTweenStartsAfterItsDelay) {
  TweenLoop loop;
  float value = 0.0f;
  Counters counters;
  auto made = CountedTween(&value, 10.0f, 0.1, &counters);
  // The delay ends at 50 ms, and only then is the start value read, as 5. Half of the run later
  // the value is 5 + 5 * 0.5 = 7.5; a start value of 0, read at creation, would give 5. Elapsed()
  // leaves the delay out, so it is 0.05 after 100 ms.
  made->SetDelay(0.05);
  loop.Advance(30);
  EXPECT_EQ(counters.starts, 0);
  value = 5.0f;  // moved by someone else during the delay
  loop.Advance(20);
  EXPECT_EQ(counters.starts, 1);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FLOAT_EQ(made->StartValue(), 5.0f);
  loop.Advance(50);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_NEAR(made->Elapsed(), 0.05, 1e-9);
}

TEST(TweenControl, KillStopsMidWayAndCompleteJumpsToTheEnd) {
  struct Case {
    const char* name;
    void (*action)(Tween&);
    float expectedValue;
    int expectedCompletes;
  };
  // Each action comes 40 ms into a 100 ms run. Plain Kill() leaves the value at 40 and skips
  // OnComplete; the other two jump to 100 and fire it. OnKill fires once in all three cases.
  const Case cases[] = {
      {"Kill", [](Tween& t) { t.Kill(); }, 40.0f, 0},
      {"Kill(complete)", [](Tween& t) { t.Kill(true); }, 100.0f, 1},
      {"Complete", [](Tween& t) { t.Complete(); }, 100.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenLoop loop;
    float value = 0.0f;
    Counters counters;
    auto made = CountedTween(&value, 100.0f, 0.1, &counters);
    loop.Advance(40);
    c.action(*made);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
    EXPECT_EQ(counters.completes, c.expectedCompletes);
    EXPECT_EQ(counters.kills, 1);
    EXPECT_FALSE(made->IsActive());
    EXPECT_TRUE(made->IsDone());
    // Nothing moves or fires afterwards, and a second call changes nothing.
    c.action(*made);
    made->Kill();
    made->Complete();
    loop.Advance(100);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
    EXPECT_EQ(counters.completes, c.expectedCompletes);
    EXPECT_EQ(counters.kills, 1);
  }
}

TEST(TweenControl, CompleteBeforeTheFirstFrameStartsAndEndsTheTween) {
  TweenLoop loop;
  float value = 2.0f;
  Counters counters;
  auto made = CountedTween(&value, 8.0f, 1.0, &counters);
  made->SetDelay(0.5);
  // Complete() passes over the remaining delay but not the start: it still reads the start value
  // of 2 and fires OnStart before the end.
  made->Complete();
  EXPECT_FLOAT_EQ(value, 8.0f);
  EXPECT_FLOAT_EQ(made->StartValue(), 2.0f);
  EXPECT_EQ(counters.starts, 1);
  EXPECT_EQ(counters.completes, 1);
  EXPECT_EQ(counters.kills, 1);
}

TEST(TweenControl, KillAndCompleteAreSafeFromInsideTheTweensOwnCallbacks) {
  struct Case {
    const char* name;
    bool inStart;
    bool complete;
    float expectedValue;
    int expectedCompletes;
  };
  // OnStart fires before the value first moves, so a kill there leaves 0 and not the 10 of the
  // first frame. A kill in OnUpdate keeps the step just made, which is 30.
  const Case cases[] = {
      {"Kill in OnUpdate", false, false, 30.0f, 0},
      {"Complete in OnUpdate", false, true, 100.0f, 1},
      {"Kill in OnStart", true, false, 0.0f, 0},
      {"Complete in OnStart", true, true, 100.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenLoop loop;
    float value = 0.0f;
    Counters counters;
    auto made = CountedTween(&value, 100.0f, 0.1, &counters);
    Tween* raw = made.get();
    // Called while the tween is still inside its own step, so ending it here must not let that
    // step move the value or fire an end callback again.
    auto act = [raw, complete = c.complete] { complete ? raw->Complete() : raw->Kill(); };
    if (c.inStart) {
      made->OnStart([&counters, act] { ++counters.starts; act(); });
    } else {
      made->OnUpdate([&counters, &value, act] {
        ++counters.updates;
        // The test stays true once the value is 100, so any later update would act again; the
        // counts below must hold even then.
        if (value >= 30.0f) act();
      });
    }
    // From here the manager keeps the tween alive, and the raw pointer is used only from callbacks
    // that the tween itself runs.
    made.reset();  // the callbacks hold the only other way in
    loop.Advance(200);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
    EXPECT_EQ(counters.completes, c.expectedCompletes);
    EXPECT_EQ(counters.kills, 1);
    EXPECT_EQ(loop.tweens.ActiveCount(), 0u);
  }
}

TEST(TweenControl, KillFromOnCompleteAndCompleteFromOnCompleteFireNothingTwice) {
  TweenLoop loop;
  float value = 0.0f;
  Counters counters;
  auto made = CountedTween(&value, 1.0f, 0.05, &counters);
  Tween* raw = made.get();
  // This replaces the counting callback of CountedTween; if both ran, completes would be 2. The
  // tween counts as completed before the callback runs, so neither call inside can start a second
  // ending.
  made->OnComplete([&counters, raw] {
    ++counters.completes;
    raw->Complete();
    raw->Kill(true);
  });
  loop.Advance(100);
  EXPECT_EQ(counters.completes, 1);
  EXPECT_EQ(counters.kills, 1);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(TweenControl, PauseHoldsTheTweenAndPlayGoesOn) {
  TweenLoop loop;
  float value = 0.0f;
  Counters counters;
  auto made = CountedTween(&value, 100.0f, 0.1, &counters);
  loop.Advance(30);
  made->Pause();
  EXPECT_FALSE(made->IsPlaying());
  // Time spent paused is lost, not made up: after Play() the next 20 ms take the value from 30 to
  // 50.
  loop.Advance(500);
  EXPECT_FLOAT_EQ(value, 30.0f);
  made->Play();
  loop.Advance(20);
  EXPECT_FLOAT_EQ(value, 50.0f);
  // Completing a paused tween still works (the merge hint stops that way).
  made->Pause();
  made->Complete();
  EXPECT_FLOAT_EQ(value, 100.0f);
  EXPECT_EQ(counters.completes, 1);
}

TEST(TweenLoops, LoopsEndOnTheRightValue) {
  struct Case {
    int loops;
    LoopType type;
    float valueAt150ms;
    float endValue;
  };
  // A linear 0 -> 100 tween of 0.1 s per pass.
  const Case cases[] = {
      {1, LoopType::Restart, 100.0f, 100.0f}, {3, LoopType::Restart, 50.0f, 100.0f},
      {2, LoopType::Yoyo, 50.0f, 0.0f},       {3, LoopType::Yoyo, 50.0f, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    TweenLoop loop;
    float value = 0.0f;
    Counters counters;
    auto made = CountedTween(&value, 100.0f, 0.1, &counters);
    made->SetLoops(c.loops, c.type);
    // At 150 ms both loop types stand at 50, so this earlier look is what tells them apart: 20 ms
    // into the second pass, restart is at 20 and yoyo at 80.
    loop.Advance(120);
    if (c.loops > 1) {
      EXPECT_FLOAT_EQ(value, c.type == LoopType::Yoyo ? 80.0f : 20.0f);
    }
    loop.Advance(30);
    EXPECT_FLOAT_EQ(value, c.valueAt150ms);
    loop.Advance(1000);
    EXPECT_FLOAT_EQ(value, c.endValue);
    // Start and complete belong to the whole run, not to each pass, while Duration() counts the
    // passes together.
    EXPECT_EQ(counters.starts, 1);
    EXPECT_EQ(counters.completes, 1);
    EXPECT_NEAR(made->Duration(), 0.1 * c.loops, 1e-9);
  }
}

TEST(TweenLoops, AYoyoPassPlaysTheEaseBackwards) {
  TweenLoop loop;
  float value = 0.0f;
  auto made = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1);
  made->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
  loop.Advance(30);
  const float forward = value;
  // The backward pass is 70 ms in, which is position 0.3 again, and InQuad gives 0.3 * 0.3 = 0.09
  // both times. Easing afresh from 1 down to 0 would give 1 - 0.49 = 0.51 instead.
  loop.Advance(140);  // 0.17 s: 0.03 s before the end of the backward pass
  EXPECT_FLOAT_EQ(value, forward);
  EXPECT_NEAR(forward, Evaluate(Ease::InQuad, 0.3f), 1e-6f);
}

TEST(TweenLoops, AnEndlessTweenRunsUntilCompletedAtTheEndOfItsPass) {
  TweenLoop loop;
  float value = 0.0f;
  Counters counters;
  auto made = CountedTween(&value, 10.0f, 0.1, &counters);
  made->SetLoops(-1, LoopType::Yoyo);
  // A run without end has no finite length, so code that adds up durations must expect infinity
  // here.
  EXPECT_TRUE(std::isinf(made->Duration()));
  loop.Advance(10'150);  // 101 passes and a half: the 102nd runs backwards
  EXPECT_TRUE(made->IsPlaying());
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(counters.completes, 0);
  made->Complete();
  EXPECT_FLOAT_EQ(value, 0.0f);  // the end of the backward pass it was in
  EXPECT_EQ(counters.completes, 1);
  EXPECT_EQ(counters.kills, 1);
}

TEST(TweenTime, TimeScalesSpeedUpAndSlowDown) {
  TweenLoop loop;
  float slow = 0.0f;
  float fast = 0.0f;
  float unscaled = 0.0f;
  auto makeLinear = [](float* target) {
    return tween::To<float>([target] { return *target; }, [target](float v) { *target = v; },
                            100.0f, 1.0)
        ->SetEase(Ease::Linear);
  };
  makeLinear(&slow);
  makeLinear(&fast)->SetTimeScale(4.0f);
  makeLinear(&unscaled)->SetUpdate(true);
  // The manager's scale multiplies the tween's own. Of 100 ms, slow sees 50 and reaches 5, fast
  // sees 50 * 4 = 200 and reaches 20, and the tween with SetUpdate(true) ignores the manager's
  // scale and reaches 10.
  loop.tweens.SetTimeScale(0.5f);
  loop.Advance(100);
  EXPECT_NEAR(slow, 5.0f, 1e-4f);
  EXPECT_NEAR(fast, 20.0f, 1e-4f);
  EXPECT_NEAR(unscaled, 10.0f, 1e-4f);
}

TEST(TweenRobustness, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
  TweenLoop loop;
  ScopedLogCapture log;
  float value = 0.0f;
  Counters counters;
  auto made = CountedTween(&value, 1.0f, 0.05, &counters);
  // Throws on each update. The exception must not leave the frame loop or end the tween, so the
  // value still reaches 1 and OnComplete still fires.
  made->OnUpdate([] { throw std::runtime_error("bad step"); });
  loop.Advance(100);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(counters.completes, 1);
  EXPECT_GE(log->Count(LogLevel::Error, "[Tween] OnUpdate callback threw: bad step"), 1);
}

TEST(TweenRobustness, BadSettingsFallBackWithALogLine) {
  TweenLoop loop;
  ScopedLogCapture log;
  float value = 0.0f;
  // Both the negative duration and the NaN delay become 0. A tween of no length is still valid: it
  // sets its end value and completes by the first frame.
  auto made = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 3.0f, -2.0);
  made->SetDelay(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(made->Duration(), 0.0);
  EXPECT_EQ(made->Delay(), 0.0);
  loop.Advance(10);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_TRUE(made->IsComplete());
  EXPECT_TRUE(log->Contains("[Tween] A duration must be"));
  EXPECT_TRUE(log->Contains("[Tween] A delay must be"));
}

TEST(TweenRobustness, WithoutAManagerATweenCompletesAtOnce) {
  testing_support::ManualLoop bare;
  // TweenLoop's destructor clears the current manager it had set, which this test depends on; a
  // manager left in place would run the tween over time instead.
  ASSERT_EQ(TweenManager::Current(), nullptr);
  ScopedLogCapture log;
  int value = 0;
  // The factory call itself has to finish the tween, since no frame will ever drive it. The value
  // is therefore 7 before any Advance.
  auto made = tween::To<int>([&] { return value; }, [&](int v) { value = v; }, 7, 1.0);
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(made->IsDone());
  EXPECT_EQ(log->Count(LogLevel::Error, "[TweenManager] No tween manager"), 1);
}

TEST(TweenManagerLifetime, DestroyingTheManagerKillsWhatItRuns) {
  testing_support::ManualLoop bare;
  float value = 0.0f;
  Counters counters;
  tween::FloatTweenPtr made;
  {
    // SetCurrent is not called, so constructing the manager must be enough to make it current;
    // otherwise the tween would complete at once and completes would not be 0.
    TweenManager manager(bare.scheduler);
    made = CountedTween(&value, 1.0f, 1.0, &counters);
    bare.Advance(100);
  }
  EXPECT_EQ(counters.kills, 1);
  EXPECT_EQ(counters.completes, 0);
  EXPECT_TRUE(made->IsDone());
  EXPECT_EQ(TweenManager::Current(), nullptr);
  // A ticker left in the scheduler would call into the destroyed manager here. The value stays at
  // the 0.1 reached after 100 ms of the 1 s run.
  bare.Advance(100);  // the ticker is gone
  EXPECT_NEAR(value, 0.1f, 1e-6f);
}

TEST(TweenValues, IntTweensRoundEachStep) {
  TweenLoop loop;
  int coins = 10;
  std::vector<int> shown;
  tween::To<int>([&] { return coins; }, [&](int v) {
    coins = v;
    shown.push_back(v);
  }, 13, 0.03)->SetEase(Ease::Linear);
  // Three frames cover the distance of 3, one coin each. Rounding matters because a step computed
  // as slightly under 11 would show 10 if its fraction were cut off.
  loop.Advance(30);
  EXPECT_EQ(shown, (std::vector<int>{11, 12, 13}));
}
