/*
 * Checks when a tween sequence starts, moves and ends its pieces, and what becomes of them when it
 * is looped, nested, completed or killed. In each test a TweenLoop comes before the tweens,
 * because a tween made without a current manager ends at once. The pieces are put together before
 * the first frame, since a started sequence refuses more. Time then passes in 10 ms frames or one
 * big step, or is skipped by Complete(), and callbacks write to a log or list whose order is
 * compared. Values checked mid-way use a linear ease, so they are start plus distance times the
 * share of time run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tween/Factories.h"
#include "TweenLoop.h"

using namespace engine;
using tween_testing::EventLog;
using tween_testing::TweenLoop;

namespace {

using Lines = std::vector<std::string>;

// A linear tween of `*value` that logs "<name>+" when it starts and "<name>-" when it completes.
tween::FloatTweenPtr Logged(EventLog* log, const std::string& name, float* value, float end,
                            double seconds) {
  auto made = tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, end,
                               seconds);
  // OnComplete fires when the piece reaches its end but not when it is killed, so a missing "-"
  // line means the piece was cut short.
  made->SetEase(Ease::Linear)
      ->OnStart([log, name] { log->Add(name + "+"); })
      ->OnComplete([log, name] { log->Add(name + "-"); });
  return made;
}

// The time line used by several tests (times in ms, with the delay and prepended interval):
//   A 50..150, B 50..100 (joined), c1 at 150, interval 150..200, D 170..200 (inserted),
//   C 200..300, c2 and c3 at 250, the sequence itself 30..300.
struct Timeline {
  // The pieces write to these four through raw pointers, so a Timeline must stay where it was
  // built while its sequence runs; the values of a copy would not move.
  float a = 0, b = 0, c = 0, d = 0;
  SequencePtr sequence;

  explicit Timeline(EventLog* log) {
    sequence = tween::NewSequence();
    // Append starts a piece at the current end, Join at the start of the piece before it, Insert
    // at a given time. C thus runs from 0.1 + 0.05 = 0.15 to 0.25. PrependInterval then shifts
    // what is already there by 0.02 and the delay adds 0.03, so c2 fires at 0.2 + 0.02 + 0.03 =
    // 0.25.
    sequence->Append(Logged(log, "A", &a, 1, 0.1))
        ->Join(Logged(log, "B", &b, 1, 0.05))
        ->AppendCallback([log] { log->Add("c1"); })
        ->AppendInterval(0.05)
        ->Append(Logged(log, "C", &c, 1, 0.1))
        ->Insert(0.12, Logged(log, "D", &d, 1, 0.03))
        ->InsertCallback(0.2, [log] { log->Add("c2"); })
        ->JoinCallback([log] { log->Add("c3"); })
        ->PrependInterval(0.02)
        ->SetDelay(0.03)
        ->OnStart([log] { log->Add("seq+"); })
        ->OnComplete([log] { log->Add("seq-"); });
  }
};

// Drops the times, for runs where everything fires in one frame or call. A line without '@' stays
// whole, because find then returns npos.
Lines Names(const Lines& lines) {
  Lines names;
  for (const auto& line : lines) names.push_back(line.substr(0, line.find('@')));
  return names;
}

// Events that share a time stand in the order they must fire: at 150 A ends before c1, and at 200
// D ends before C starts.
const Lines kTimelineAtTheirTimes = {"seq+@30", "A+@50",  "B+@50",  "B-@100", "A-@150",
                                     "c1@150",  "D+@170", "D-@200", "C+@200", "c2@250",
                                     "c3@250",  "C-@300", "seq-@300"};

}  // namespace

TEST(SequenceTimeline, EachPieceFiresAtItsTime) {
  TweenLoop loop;
  EventLog log{&loop};
  Timeline timeline(&log);
  // The length is the 0.25 of pieces plus the prepended 0.02; the sequence's own delay is not part
  // of it.
  EXPECT_NEAR(timeline.sequence->Duration(), 0.27, 1e-9);
  EXPECT_NEAR(timeline.sequence->Delay(), 0.03, 1e-9);
  loop.Advance(400);
  EXPECT_EQ(log.lines, kTimelineAtTheirTimes);
  // Each of the four values ends at 1, so a piece that missed its last step would pull the sum
  // below 4.
  EXPECT_FLOAT_EQ(timeline.a + timeline.b + timeline.c + timeline.d, 4.0f);
}

TEST(SequenceTimeline, OneHugeFrameOrACompleteFiresEveryPieceOnceInTimeOrder) {
  for (const bool viaComplete : {false, true}) {
    SCOPED_TRACE(viaComplete ? "Complete()" : "one 10 s frame");
    TweenLoop loop;
    EventLog log{&loop};
    Timeline timeline(&log);
    if (viaComplete) {
      // No frame has run yet, so Complete() must start the sequence, pass over its delay and go
      // through the pieces in order.
      timeline.sequence->Complete();
    } else {
      // The single frame reaches far past the end at 300 ms. Its log lines carry the time of that
      // frame, not of the events, so only names are compared below.
      loop.loop.scheduler.SetStepMicros(10'000'000);
      loop.Advance(10'000);
    }
    EXPECT_EQ(Names(log.lines), Names(kTimelineAtTheirTimes));
    // Normal frames and a second Complete() must add nothing; a longer log would mean that a piece
    // fired again.
    loop.loop.scheduler.SetStepMicros(tween_testing::kStepMicros);
    loop.Advance(500);
    timeline.sequence->Complete();
    EXPECT_EQ(log.lines.size(), kTimelineAtTheirTimes.size());
    EXPECT_FLOAT_EQ(timeline.a + timeline.b + timeline.c + timeline.d, 4.0f);
  }
}

TEST(SequenceTimeline, LeftoverTimeOfAFinishedPieceCarriesIntoTheNext) {
  TweenLoop loop;
  float value = 0.0f;
  auto sequence = tween::NewSequence();
  sequence->Append(tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.015)
                       ->SetEase(Ease::Linear))
      ->Append(tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 20.0f, 0.1)
                   ->SetEase(Ease::Linear));
  // Had the second piece read its start value when it was built, it would run from 0 and give 1
  // here.
  loop.Advance(20);
  // The second piece started at 15 ms from 10 (the first piece's end) and has run 5 ms.
  EXPECT_FLOAT_EQ(value, 10.5f);
}

TEST(SequenceTimeline, ZeroLengthCallbacksFireOnceInAFrameLargerThanTheWholeSequence) {
  TweenLoop loop;
  std::vector<std::string> fired;
  auto sequence = tween::NewSequence();
  // Callbacks have no length, so the first two share time 0 and the last three share 1 ms. Pieces
  // at the same time fire in the order they were added.
  sequence->AppendCallback([&] { fired.push_back("start"); })
      ->InsertCallback(0.0, [&] { fired.push_back("zero"); })
      ->AppendInterval(0.001)
      ->AppendCallback([&] { fired.push_back("1ms"); })
      ->JoinCallback([&] { fired.push_back("joined"); })
      ->AppendCallback([&] { fired.push_back("end"); });
  loop.loop.scheduler.SetStepMicros(5'000'000);
  loop.Advance(5'000);
  // The sequence is over after the first 5 s frame; this second one would show a callback that
  // fires again.
  loop.Advance(5'000);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "zero", "1ms", "joined", "end"}));
  EXPECT_TRUE(sequence->IsComplete());
}

TEST(SequenceTimeline, AnEmptySequenceCompletesAndAnIntervalOnlySequenceWaits) {
  TweenLoop loop;
  int completes = 0;
  auto empty = tween::NewSequence()->OnComplete([&] { ++completes; });
  auto waiting = tween::NewSequence()->AppendInterval(0.05)->OnComplete([&] { ++completes; });
  // With nothing to wait for, the empty sequence ends by the first frame and still reports it
  // through OnComplete. The interval needs its full 50 ms, so it is unfinished at 10 and done at
  // 50.
  loop.Advance(10);
  EXPECT_TRUE(empty->IsComplete());
  EXPECT_FALSE(waiting->IsComplete());
  loop.Advance(40);
  EXPECT_TRUE(waiting->IsComplete());
  EXPECT_EQ(completes, 2);
}

TEST(SequenceNesting, ANestedSequenceWithADelayFiresAtItsPlace) {
  TweenLoop loop;
  EventLog log{&loop};
  float value = 0.0f;
  // A piece plays while a joined sub-sequence switches something on after its own delay.
  auto inner = tween::NewSequence()->SetDelay(0.05)->AppendCallback([&log] { log.Add("switch"); });
  auto outer = tween::NewSequence();
  // Join puts inner at 0 beside A, and its delay moves the switch to 50. The last callback goes to
  // the end of the whole sequence, not of the piece added last, so it fires at 100.
  outer->Append(Logged(&log, "A", &value, 1, 0.1))
      ->Join(inner)
      ->AppendCallback([&log] { log.Add("after"); });
  EXPECT_NEAR(outer->Duration(), 0.1, 1e-9);
  loop.Advance(200);
  EXPECT_EQ(log.lines, (Lines{"A+@10", "switch@50", "A-@100", "after@100"}));
  // Only the outer sequence is run by the manager.
  EXPECT_TRUE(inner->IsNested());
}

TEST(SequenceNesting, EventsOfSiblingSubSequencesInterleaveInTimeOrderWithinOneFrame) {
  TweenLoop loop;
  std::vector<std::string> fired;
  auto first = tween::NewSequence()
                   ->InsertCallback(0.01, [&] { fired.push_back("first@10"); })
                   ->InsertCallback(0.03, [&] { fired.push_back("first@30"); });
  auto second = tween::NewSequence()->InsertCallback(0.02, [&] { fired.push_back("second@20"); });
  auto outer = tween::NewSequence()->Append(first)->Join(second);
  // Both sub-sequences start at 0 and overlap. Running the first to its end before the second
  // would give 10, 30, 20, so even one jump must merge their events by time.
  outer->Complete();
  EXPECT_EQ(fired, (std::vector<std::string>{"first@10", "second@20", "first@30"}));
}

TEST(SequenceLoops, RestartLoopsReplayThePiecesFromTheirStartValues) {
  TweenLoop loop;
  float x = 0.0f;
  float y = 0.0f;
  int calls = 0;
  auto sequence = tween::NewSequence();
  sequence->Append(tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.05)
                       ->SetEase(Ease::Linear))
      ->Append(tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 5.0f, 0.05)
                   ->SetEase(Ease::Linear))
      ->AppendCallback([&] { ++calls; })
      ->SetLoops(3);
  loop.Advance(110);  // 10 ms into the second pass
  // 10 ms of 50 take x from 0 to 2. A pass that read its start value anew would begin at 10 and
  // leave x there.
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);  // rewound, not left at 5
  EXPECT_EQ(calls, 1);
  loop.Advance(500);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 5.0f);
  EXPECT_TRUE(sequence->IsComplete());
}

TEST(SequenceLoops, ABigStepStillRunsEveryPassOfTheCallbacks) {
  TweenLoop loop;
  int calls = 0;
  int completes = 0;
  // No handle is kept, so the manager alone must keep the sequence alive. Its four passes take 40
  // ms, all inside the first 1 s frame, which must run the callback once per pass but OnComplete
  // once in total.
  tween::NewSequence()
      ->AppendInterval(0.01)
      ->AppendCallback([&] { ++calls; })
      ->SetLoops(4)
      ->OnComplete([&] { ++completes; });
  loop.loop.scheduler.SetStepMicros(1'000'000);
  loop.Advance(3'000);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(completes, 1);
}

TEST(SequenceLoops, AnEndlessSequenceCompletesAtTheEndOfItsPass) {
  TweenLoop loop;
  int calls = 0;
  float value = 0.0f;
  auto sequence = tween::NewSequence();
  sequence
      ->Append(tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1)
                   ->SetEase(Ease::Linear))
      ->AppendCallback([&] { ++calls; })
      ->SetLoops(-1);
  // Ten passes of 100 ms are over and the eleventh is half done. Complete() plays the rest of that
  // pass, so the callback fires once more and value goes from 0.5 to 1.
  loop.Advance(1'050);
  EXPECT_EQ(calls, 10);
  EXPECT_TRUE(sequence->IsPlaying());
  sequence->Complete();
  EXPECT_EQ(calls, 11);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(sequence->IsComplete());
}

TEST(SequenceControl, KillingASequenceKillsItsPiecesWhereTheyAre) {
  TweenLoop loop;
  EventLog log{&loop};
  float a = 0.0f;
  float b = 0.0f;
  int kills = 0;
  int completes = 0;
  auto first = Logged(&log, "A", &a, 1, 0.1);
  first->OnKill([&] { ++kills; });
  auto second = Logged(&log, "B", &b, 1, 0.1);
  second->OnKill([&] { ++kills; });
  auto sequence = tween::NewSequence()->Append(first)->Append(second)->OnComplete([&] { ++completes; });
  // A ended at 100 and B is half-way. The kill leaves b at 0.5 without a "B-" line, and each piece
  // reports OnKill once, whether it had finished or was cut short.
  loop.Advance(150);
  sequence->Kill();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(second->IsActive());
  loop.Advance(200);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(log.lines, (Lines{"A+@10", "A-@100", "B+@100"}));
}

TEST(SequenceControl, CallbacksMayCompleteOrKillTheirOwnSequence) {
  struct Case {
    const char* name;
    bool complete;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Complete", true, {"one", "two", "three", "done"}},
      {"Kill", false, {"one", "two"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenLoop loop;
    std::vector<std::string> fired;
    auto sequence = tween::NewSequence();
    // A raw pointer keeps the callback from owning the sequence it belongs to; the local handle
    // keeps the pointer valid for the whole case.
    Sequence* raw = sequence.get();
    const bool complete = c.complete;
    sequence->AppendCallback([&] { fired.push_back("one"); })
        ->AppendInterval(0.05)
        ->AppendCallback([&fired, raw, complete] {
          fired.push_back("two");
          // This runs in the middle of the sequence's own step. Complete() must go on to "three"
          // and "done" without firing "two" again, and Kill() must stop all that follows.
          complete ? raw->Complete() : raw->Kill();
        })
        ->AppendInterval(0.05)
        ->AppendCallback([&] { fired.push_back("three"); })
        ->OnComplete([&] { fired.push_back("done"); });
    loop.Advance(300);
    EXPECT_EQ(fired, c.expected);
    EXPECT_FALSE(sequence->IsActive());
  }
}

TEST(SequenceControl, PiecesInsideASequenceAreDrivenByItOnly) {
  TweenLoop loop;
  ScopedLogCapture log;
  float value = 0.0f;
  auto piece = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1);
  EXPECT_EQ(loop.tweens.ActiveCount(), 1u);
  auto sequence = tween::NewSequence()->Append(piece);
  // The manager must have let go of the piece by now; driven by both, it would advance twice in
  // each frame.
  loop.Advance(10);
  EXPECT_EQ(loop.tweens.ActiveCount(), 1u);  // the sequence alone
  piece->Kill();
  piece->Complete();
  piece->Pause();
  EXPECT_TRUE(piece->IsActive());
  EXPECT_EQ(log->Count(LogLevel::Warning, "inside a sequence is ignored"), 3);
  // With the first 10 ms this makes exactly the piece's 0.1 s, so reaching 1 shows that the
  // refused Pause() did not hold it.
  loop.Advance(90);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(SequenceControl, WrongBuildingIsRefusedWithALogLine) {
  TweenLoop loop;
  ScopedLogCapture log;
  float value = 0.0f;
  auto makePiece = [&] {
    return tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1);
  };
  auto sequence = tween::NewSequence();
  auto other = tween::NewSequence();
  auto shared = makePiece();
  // The one piece that sequence accepts, so its count stays 1 below.
  sequence->Append(shared);
  other->Append(shared);  // already in a sequence
  sequence->Append(sequence);  // itself
  // Accepted, which makes outer the parent; the next append would close a circle in which each
  // contains the other.
  auto outer = tween::NewSequence()->Append(sequence);
  sequence->Append(outer);  // its own parent
  sequence->Append(nullptr);
  auto started = makePiece();
  // This frame starts the lone piece and, through outer, sequence too, which closes both to
  // further building.
  loop.Advance(10);
  sequence->Append(makePiece());  // the sequence has started
  auto late = tween::NewSequence();
  late->Append(started);  // the piece has started
  EXPECT_EQ(sequence->PieceCount(), 1u);
  EXPECT_EQ(other->PieceCount(), 0u);
  EXPECT_EQ(late->PieceCount(), 0u);
  // One warning for each refused call: the shared piece, the sequence itself, its parent, the
  // null, the append after the start, and the started piece.
  EXPECT_EQ(log->Count(LogLevel::Warning), 6);
  EXPECT_TRUE(log->Contains("[Tween] A tween that has started or ended cannot join a sequence"));
  EXPECT_TRUE(log->Contains("[Tween] The tween is already inside a sequence"));
  EXPECT_TRUE(log->Contains("[Tween] A sequence cannot contain itself"));
  EXPECT_TRUE(log->Contains("on a sequence that has started or ended is ignored"));
}

TEST(SequenceControl, PiecesThatWouldLoopForeverPlayOnceInsideASequence) {
  TweenLoop loop;
  ScopedLogCapture log;
  float value = 0.0f;
  auto piece = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1);
  piece->SetLoops(-1);
  auto sequence = tween::NewSequence()->Append(piece)->SetLoops(2, LoopType::Yoyo);
  // The endless piece counts as one pass of 0.1, and the two passes of the sequence make 0.2. An
  // endless piece would leave the sequence without an end.
  EXPECT_NEAR(sequence->Duration(), 0.2, 1e-9);
  loop.Advance(300);
  EXPECT_TRUE(sequence->IsComplete());
  EXPECT_TRUE(log->Contains("cannot loop forever"));
  EXPECT_TRUE(log->Contains("Yoyo is ignored"));
}

TEST(SequenceNesting, APiecesOwnDelayAndLoopsCountInItsLength) {
  TweenLoop loop;
  EventLog log{&loop};
  float value = 0.0f;
  auto piece = Logged(&log, "A", &value, 1, 0.05);
  piece->SetDelay(0.03)->SetLoops(2, LoopType::Yoyo);
  auto sequence = tween::NewSequence()->Append(piece)->AppendCallback([&log] { log.Add("next"); });
  // The delay of 0.03 and two passes of 0.05 make 0.13, which is also where the appended callback
  // fires.
  EXPECT_NEAR(sequence->Duration(), 0.13, 1e-9);
  loop.Advance(100);
  EXPECT_FLOAT_EQ(value, 0.6f);  // 20 ms into the backward pass
  loop.Advance(100);
  // "A-" comes once, after the last pass, and not at the turn at 80 ms.
  EXPECT_EQ(log.lines, (Lines{"A+@30", "A-@130", "next@130"}));
  EXPECT_FLOAT_EQ(value, 0.0f);
}
