// The player bot (starspin --autoplay): plays the game through its screens as a person would,
// looking at the visible scene and acting only through the pointer's input path, on the frame loop.
// It passes the loading screen with consent, follows the tutorial, plays the collection (BotPolicy
// says how) and reports each milestone (tutorial done, part finished, picture finished, stalled)
// with the game time, one line each, on stdout and in the log.
//
// It ends when its goal is reached or the whole collection is done (exit status 0, once the screen
// has come to rest), when it
// stalls (4: nothing can be done and no refill is coming), or when a screen does not answer (3: an
// action changed nothing on screen for minutes of game time, or a wait never ended), naming it.
// Where the clock is manual (headless), refill waits pass in one-second frames, so hours of
// waiting cost seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scripting/PointerGestures.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/autoplay/AutoplaySettings.h"
#include "game/autoplay/BotPolicy.h"
#include "game/autoplay/CollectionProgress.h"

namespace engine {
class InputRouter;
class Scene;
}  // namespace engine

namespace game::autoplay {

inline constexpr int kExitGoalReached = 0;
inline constexpr int kExitNoAnswer = 3;
inline constexpr int kExitStalled = 4;

class PlayerBot {
 public:
  struct Options {
    AutoplaySettings settings;
    // A manual clock: long waits may pass in large frames.
    bool canFastForward = false;
    // Where the milestone lines go (besides the log); stdout when empty.
    std::function<void(const std::string&)> report;
  };

  PlayerBot(engine::Scene& scene, engine::InputRouter& router, Options options);
  ~PlayerBot();
  PlayerBot(const PlayerBot&) = delete;
  PlayerBot& operator=(const PlayerBot&) = delete;

  void Start();
  bool IsDone() const { return done_; }
  int ExitCode() const { return exitCode_; }
  // The last line reported ("goal reached: part 1", "stalled: ...", "no answer: ...").
  const std::string& Outcome() const { return outcome_; }
  const CollectionProgress& Progress() const { return progress_; }

 private:
  engine::Task<> Run(engine::CancellationToken ct);
  engine::Task<> Perform(BotAction action, engine::CancellationToken ct);
  engine::Task<> WaitForRefill(engine::CancellationToken ct);
  engine::Task<> Settle(engine::CancellationToken ct);
  // Milestones since the last look; true when the goal is reached.
  bool ReportMilestones(const Screen& screen);
  // Whether the screen changed since the last look (a move answered, or the game moved on).
  bool ScreenMoved(const Screen& screen);
  void Report(const std::string& line);
  void Finish(int exitCode, const std::string& outcome);
  std::int64_t Now() const;

  engine::Scene& scene_;
  engine::PointerGestures gestures_;
  Options options_;
  BotMemory memory_;
  engine::CancellationSource cancel_;
  engine::Task<> task_;
  CollectionProgress progress_;
  bool tutorialReported_ = false;
  std::string lastSignature_;
  std::int64_t startMicros_ = 0;
  std::int64_t lastMovedMicros_ = 0;
  bool done_ = false;
  int exitCode_ = kExitGoalReached;
  std::string outcome_;
};

}  // namespace game::autoplay
