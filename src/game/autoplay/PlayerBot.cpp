/*
 * Plays the game through its screen: Run reads the screen, reports milestones, asks Decide for an
 * action, and Perform carries it out as a gesture or a wait. The loop ends through Finish, with
 * the goal reached, a stall, or a screen that stopped changing. Times are game time from the
 * scene's scheduler, counted from Start. progress_ holds the collection as of the latest look, and
 * both milestones and change detection depend on it being refreshed first.
 */
#include "game/autoplay/PlayerBot.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Awaitables.h"
#include "game/autoplay/ScreenReader.h"
#include "game/storage/IStorageItemState.h"

namespace game::autoplay {
namespace {

constexpr const char* kTag = "[Autoplay] ";
// A person's pace: about a second from one move to the next, to see what the move did and reach
// for the next target (the simulator's action times allow a person the same), and a look at the
// screen every quarter second while waiting.
constexpr std::int64_t kLookMillis = 1000;
constexpr std::int64_t kWaitMillis = 250;
// A screen that shows nothing new for this long while the bot keeps acting does not answer.
constexpr std::int64_t kNoAnswerMicros = 5LL * 60 * 1'000'000;
// A refill that brings nothing for this long is not coming.
constexpr std::int64_t kRefillGiveUpMicros = 24LL * 3600 * 1'000'000;
// Once the goal is reached, the screen is given this long to come to rest.
constexpr std::int64_t kRestMicros = 30LL * 1'000'000;
// Refill waits on a manual clock: one-second frames, this much game time per look.
constexpr std::int64_t kFastFrameMicros = 1'000'000;
constexpr std::int64_t kFastWaitMillis = 20'000;

// 3,725,000,000 microseconds give "1:02:05"; hours are not padded and do not wrap into days.
std::string GameTime(std::int64_t micros) {
  const long long seconds = micros / 1'000'000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

// What a player would notice change: the coins, the items on the grid, the tab, the popup, the
// tutorial's step, the automatic spins and the collection.
std::string Signature(const Screen& screen, const CollectionProgress& progress) {
  // The separators keep neighbouring numbers from running together. Positions and timers are left
  // out, so a hand that merely moves does not count as a change.
  std::string signature = std::to_string(screen.coins) + "|" + std::to_string(static_cast<int>(screen.tab)) + "|" +
                          screen.popup + "|" + (screen.advertShowing ? "ad" : "") + "|" +
                          std::to_string(static_cast<int>(screen.hand)) + (screen.continueButton ? "c" : "") +
                          (screen.stopAutoSpin ? "auto" : "") + (screen.openChest ? "open" : "") + "|" +
                          std::to_string(progress.partsRevealed) + (screen.play ? "play" : "");
  for (const CellOnScreen& cell : screen.cells) {
    signature += cell.item ? cell.item->FamilyName() + std::to_string(cell.item->CurrentLevel()) : std::string("-");
    signature += std::to_string(static_cast<int>(cell.lock));
  }
  return signature;
}

// Parts and pictures are counted over the whole collection, so those revealed before the bot
// started count too. Minutes are widened to 64 bits before multiplying, since 36 minutes in
// microseconds already overflow a 32-bit int.
bool GoalReached(const AutoplayGoal& goal, const CollectionProgress& progress, std::int64_t playedMicros) {
  switch (goal.kind) {
    case AutoplayGoal::Kind::Part: return progress.partsRevealed >= goal.count;
    case AutoplayGoal::Kind::Picture: return progress.picturesRevealed >= goal.count;
    case AutoplayGoal::Kind::Minutes: return playedMicros >= static_cast<std::int64_t>(goal.count) * 60'000'000;
    case AutoplayGoal::Kind::All: return progress.Complete();
  }
  return false;
}

bool AtRest(const Screen& screen) {
  return screen.InGame() && !screen.inputBlocked && !screen.finishingPart && screen.popup.empty() &&
         !screen.advertShowing && !screen.stopAutoSpin;
}

}  // namespace

// The seed is read from options_, because options has been moved from by then; options_ must
// therefore be declared before memory_. Without a seed the bot uses 1, so its random draws repeat
// from run to run.
PlayerBot::PlayerBot(engine::Scene& scene, engine::InputRouter& router, Options options)
    : scene_(scene),
      gestures_(router, scene.GetScheduler()),
      options_(std::move(options)),
      memory_(options_.settings.seed.value_or(1)) {}

// Run works on this object's members, so it is cancelled before they go.
PlayerBot::~PlayerBot() { cancel_.Cancel(); }

// A second call does nothing. The start time is set before the first report, whose time stamp is
// counted from it.
void PlayerBot::Start() {
  if (task_.IsValid()) return;
  startMicros_ = scene_.GetScheduler().NowMicros();
  lastMovedMicros_ = startMicros_;
  Report("playing until " + DescribeGoal(options_.settings.until));
  task_ = Run(cancel_.Token());
}

std::int64_t PlayerBot::Now() const { return scene_.GetScheduler().NowMicros() - startMicros_; }

// The line goes to the log in any case, then to the caller's callback or else to standard output,
// flushed so that it shows at once even through a pipe.
void PlayerBot::Report(const std::string& line) {
  const std::string text = GameTime(Now()) + " " + line;
  engine::Log::Info(kTag + text);
  if (options_.report) {
    options_.report(text);
  } else {
    std::printf("autoplay %s\n", text.c_str());
    std::fflush(stdout);
  }
}

// The code and the outcome are stored before done_ is set. Outcomes other than the goal are also
// logged as warnings.
void PlayerBot::Finish(int exitCode, const std::string& outcome) {
  exitCode_ = exitCode;
  outcome_ = outcome;
  Report(outcome);
  if (exitCode != kExitGoalReached) engine::Log::Warning(kTag + outcome);
  done_ = true;
}

// Compares this look with the previous one and returns whether the goal is reached. Several parts
// finished between two looks give one line, naming the last of them in collection order.
bool PlayerBot::ReportMilestones(const Screen& screen) {
  // sawTutorial keeps a save whose tutorial was finished earlier from being announced as done now.
  if (!tutorialReported_ && memory_.sawTutorial && screen.tutorialCompleted) {
    tutorialReported_ = true;
    Report("tutorial done");
  }
  const CollectionProgress now = ReadCollectionProgress();
  if (now.partsRevealed > progress_.partsRevealed) {
    Report("part finished: " + now.lastPartName + " (" + std::to_string(now.partsRevealed) + " of " +
           std::to_string(now.partsInAll) + " parts)");
  }
  if (now.picturesRevealed > progress_.picturesRevealed) {
    Report("picture finished: " + now.lastPictureName + " (" + std::to_string(now.picturesRevealed) + " of " +
           std::to_string(now.picturesInAll) + " pictures)");
  }
  progress_ = now;
  return GoalReached(options_.settings.until, progress_, Now());
}

// Remembers the new signature as it compares, so a change is reported once. It reads progress_, so
// ReportMilestones has to run before it.
bool PlayerBot::ScreenMoved(const Screen& screen) {
  std::string signature = Signature(screen, progress_);
  if (signature == lastSignature_) return false;
  lastSignature_ = std::move(signature);
  return true;
}

// Waits for a quiet screen before the end is reported, closing only congratulations and adverts on
// the way. After 30 s it returns whatever the screen shows, and the goal still counts as reached.
engine::Task<> PlayerBot::Settle(engine::CancellationToken ct) {
  const std::int64_t deadline = Now() + kRestMicros;
  while (Now() < deadline) {
    const Screen screen = ReadScreen(scene_);
    if (AtRest(screen)) co_return;
    if (screen.popupClose && screen.popup == "CongratulationsPopup") {
      co_await gestures_.Tap(*screen.popupClose, ct);
    } else if (screen.advertClose) {
      co_await gestures_.Tap(*screen.advertClose, ct);
    }
    co_await engine::Delay(kWaitMillis, ct, &scene_.GetScheduler());
  }
}

// The action is taken by value, since the coroutine needs it after it has been suspended. Gestures
// are followed by a one-second pause; the waits bring their own delay and return early.
engine::Task<> PlayerBot::Perform(BotAction action, engine::CancellationToken ct) {
  using Kind = BotAction::Kind;
  engine::Log::Debug(std::string(kTag) + action.what);
  switch (action.kind) {
    case Kind::Tap: co_await gestures_.Tap(action.point, ct); break;
    case Kind::DoubleTap: co_await gestures_.Tap(action.point, ct, 2); break;
    case Kind::Drag: co_await gestures_.Drag(action.point, action.to, ct); break;
    case Kind::Hold: co_await gestures_.Hold(action.point, action.millis, ct); break;
    case Kind::Wait: co_await engine::Delay(kWaitMillis, ct, &scene_.GetScheduler()); co_return;
    case Kind::WaitForRefill: co_await WaitForRefill(ct); co_return;
    case Kind::Stall: co_return;
  }
  co_await engine::Delay(kLookMillis, ct, &scene_.GetScheduler());
}

// Without fast-forward this is one ordinary 250 ms wait, and Run decides again after it. With it,
// the frame step grows to one second, so 20 s of game time take about 20 frames.
engine::Task<> PlayerBot::WaitForRefill(engine::CancellationToken ct) {
  engine::Scheduler& scheduler = scene_.GetScheduler();
  if (!options_.canFastForward) {
    co_await engine::Delay(kWaitMillis, ct, &scheduler);
    co_return;
  }
  const std::int64_t step = scheduler.StepMicros();
  scheduler.SetStepMicros(kFastFrameMicros);
  try {
    co_await engine::Delay(kFastWaitMillis, ct, &scheduler);
  } catch (const engine::OperationCanceled&) {
    // The old step is put back before the cancellation travels on, or the scheduler would keep
    // running in one-second frames.
    scheduler.SetStepMicros(step);
    throw;
  }
  scheduler.SetStepMicros(step);
}

engine::Task<> PlayerBot::Run(engine::CancellationToken ct) {
  // The first look waits for a frame, so it is not taken inside Start.
  co_await engine::NextFrame(ct, &scene_.GetScheduler());
  bool goalReached = false;
  while (!done_) {
    const Screen screen = ReadScreen(scene_);
    goalReached = ReportMilestones(screen);
    // A finished collection ends the run even when the goal asks for more, such as further
    // minutes, since there is nothing left to reveal. It exits with the same code as a reached
    // goal.
    if (goalReached || progress_.Complete()) {
      co_await Settle(ct);
      Finish(kExitGoalReached, goalReached ? "goal reached: " + DescribeGoal(options_.settings.until)
                                           : "the whole collection is done before " +
                                                 DescribeGoal(options_.settings.until));
      co_return;
    }
    // Follows ReportMilestones, so a newly revealed part already counts as movement.
    if (ScreenMoved(screen)) lastMovedMicros_ = Now();
    const BotAction action = Decide(screen, memory_, Now());
    if (action.kind == BotAction::Kind::Stall) {
      Finish(kExitStalled, "stalled: " + action.what);
      co_return;
    }
    const std::int64_t still = Now() - lastMovedMicros_;
    const bool waitingForRefill = action.kind == BotAction::Kind::WaitForRefill;
    // Plain waits count towards the five-minute limit as well as gestures; only waiting for a
    // refill gets the 24 hours.
    if (still > (waitingForRefill ? kRefillGiveUpMicros : kNoAnswerMicros)) {
      if (waitingForRefill) {
        Finish(kExitStalled, "stalled: the refill brought nothing in " + GameTime(still));
      } else {
        Finish(kExitNoAnswer, "no answer: nothing changed on screen for " + GameTime(still) + " after '" +
                                  action.what + "'");
      }
      co_return;
    }
    co_await Perform(action, ct);
    // A move that changed nothing is not tried again until the screen changes.
    const bool gesture = action.kind == BotAction::Kind::Tap || action.kind == BotAction::Kind::DoubleTap ||
                         action.kind == BotAction::Kind::Drag || action.kind == BotAction::Kind::Hold;
    if (gesture) {
      const Screen after = ReadScreen(scene_);
      // Both signatures use the same progress_, so the comparison rests on what the screen itself
      // shows.
      if (Signature(after, progress_) == Signature(screen, progress_)) {
        // Merge, CashCoins and SendChest look the text up and choose another move. Other taps,
        // such as spin, may be repeated until the no-answer limit ends the run.
        memory_.refused.insert(action.what);
      } else {
        memory_.refused.clear();
      }
    }
  }
}

}  // namespace game::autoplay
