/*
 * Plays the parsed commands one after another as a single coroutine on the scene's scheduler.
 * Start keeps the Task of Run, which awaits Execute for each command and stops at the first
 * non-empty string: failures travel back as text, cancellation as an exception. Execute has
 * Resolve turn a target into a canvas point, then drives the pointer gestures, the scene's
 * keyboard or a file writer. Pointer state carries over between commands, so a Press is what lets
 * a later Move or Release through.
 */
#include "engine/scripting/ScriptRunner.h"

#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scripting/SceneDump.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/tasks/Awaitables.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Script] ";

std::string Describe(const ScriptTarget& target) { return "'" + target.text + "'"; }

// Whole values print without decimals: 1280.0f gives "1280", while 0.5f rounds to 1, differs from
// it and prints as "0.500000".
std::string Number(float value) {
  const float rounded = std::round(value);
  return rounded == value ? std::to_string(static_cast<long long>(rounded)) : std::to_string(value);
}

}  // namespace

// The gestures get the scene's own scheduler, the one Frame and Execute wait on, so pointer steps
// and script waits count the same frames.
ScriptRunner::ScriptRunner(Scene& scene, InputRouter& router, std::vector<ScriptCommand> commands,
                           ScriptRunnerSettings settings)
    : scene_(scene),
      pointer_(router, scene.GetScheduler()),
      commands_(std::move(commands)),
      settings_(std::move(settings)) {}

ScriptRunner::~ScriptRunner() { cancel_.Cancel(); }

void ScriptRunner::Start() {
  // While a task is held, a second Start does nothing; otherwise two runs would share pointer_,
  // currentLine_ and error_.
  if (task_.IsValid()) return;
  task_ = Run(cancel_.Token());
}

Task<> ScriptRunner::Frame(CancellationToken ct) { co_await NextFrame(ct, &scene_.GetScheduler()); }

// Once a wait throws OperationCanceled the runner may be gone: nothing below touches it then.
Task<> ScriptRunner::Run(CancellationToken ct) {
  co_await Frame(ct);
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const ScriptCommand& command = commands_[i];
    currentLine_ = command.line;
    Log::Info(std::string(kTag) + settings_.scriptName + ":" + std::to_string(command.line) + ": " +
              command.text);
    // OperationCanceled leaves Run from here uncaught, so a cancelled run sets neither error_ nor
    // done_.
    std::string failure = co_await Execute(command, ct);
    if (!failure.empty()) {
      const ScriptCommand& failed = commands_[i];
      error_ = settings_.scriptName + ":" + std::to_string(failed.line) + ": " + failed.text + ": " +
               failure;
      Log::Error(std::string(kTag) + error_);
      break;
    }
  }
  // Reached after the last command and after a failure alike, so success is IsDone without Failed.
  done_ = true;
}

// The command is taken by value: the coroutine frame then owns its copy across the waits.
Task<std::string> ScriptRunner::Execute(ScriptCommand command, CancellationToken ct) {
  Vec2 from;
  Vec2 to;
  switch (command.kind) {
    case ScriptCommandKind::Wait:
      co_await Delay(command.millis, ct, &scene_.GetScheduler());
      co_return std::string();
    case ScriptCommandKind::Click:
    case ScriptCommandKind::DoubleClick: {
      if (std::string error = Resolve(command.target, from); !error.empty()) co_return error;
      co_await pointer_.Tap(from, ct, command.kind == ScriptCommandKind::DoubleClick ? 2 : 1);
      co_return std::string();
    }
    case ScriptCommandKind::Press:
      if (std::string error = Resolve(command.target, from); !error.empty()) co_return error;
      co_await pointer_.Press(from, ct);
      co_return std::string();
    case ScriptCommandKind::Move: {
      // Checked before the target is resolved, so a missing press is reported even if the target
      // is not visible either.
      if (!pointer_.IsPressed()) co_return std::string("nothing is pressed (use press TARGET first)");
      if (std::string error = Resolve(command.target, to); !error.empty()) co_return error;
      co_await pointer_.MoveTo(to, ct);
      co_return std::string();
    }
    case ScriptCommandKind::Release:
      if (!pointer_.IsPressed()) co_return std::string("nothing is pressed (use press TARGET first)");
      co_await pointer_.Release(ct);
      co_return std::string();
    case ScriptCommandKind::Drag: {
      if (std::string error = Resolve(command.target, from); !error.empty()) co_return error;
      // Both ends are resolved before the pointer goes down, so an unknown destination leaves
      // nothing pressed. The destination is fixed here; a target that moves during the drag is not
      // followed.
      if (std::string error = Resolve(command.to, to); !error.empty()) co_return error;
      co_await pointer_.Drag(from, to, ct);
      co_return std::string();
    }
    case ScriptCommandKind::Key:
      // An action that is neither Up nor Down passes both tests: key down, one frame, key up, one
      // more frame.
      if (command.keyAction != KeyAction::Up) {
        scene_.Keys().KeyDown(command.key);
        co_await Frame(ct);
      }
      if (command.keyAction != KeyAction::Down) {
        scene_.Keys().KeyUp(command.key);
        co_await Frame(ct);
      }
      co_return std::string();
    case ScriptCommandKind::Screenshot: {
      const std::filesystem::path path = OutputPath(command.file);
      // Calling an empty std::function would throw, so a run without the callback fails with a
      // message instead.
      if (!settings_.screenshot) co_return std::string("screenshots are not available in this run");
      if (!settings_.screenshot(path)) co_return "cannot write the screenshot " + path.string();
      co_return std::string();
    }
    case ScriptCommandKind::Dump: {
      const std::filesystem::path path = OutputPath(command.file);
      if (!WriteSceneDump(scene_, path)) co_return "cannot write the scene dump " + path.string();
      co_return std::string();
    }
    case ScriptCommandKind::Until: {
      std::string error = co_await Until(command.target, command.millis, ct);
      co_return error;
    }
  }
  co_return std::string("unknown command");
}

// Polls Resolve now and then once per frame. The target is tried before the deadline, so one that
// appears on the last frame still counts, and 0 ms means a single try. With 500 ms and frames of
// 16667 µs, the 30th frame (500010 µs) makes the last try.
Task<std::string> ScriptRunner::Until(ScriptTarget target, std::int64_t millis, CancellationToken ct) {
  Scheduler& scheduler = scene_.GetScheduler();
  const std::int64_t deadline = scheduler.NowMicros() + millis * 1000;
  for (;;) {
    Vec2 point;
    std::string error = Resolve(target, point);
    if (error.empty()) co_return std::string();
    if (scheduler.NowMicros() >= deadline) {
      co_return error + " after " + std::to_string(millis) + " ms";
    }
    co_await Frame(ct);
  }
}

// Writes canvasPoint only on success; on failure the caller's value stays as it was.
std::string ScriptRunner::Resolve(const ScriptTarget& target, Vec2& canvasPoint) const {
  const Vec2 canvas = scene_.Canvas();
  if (target.point) {
    const Vec2 point = *target.point;
    // The edges count as inside: on a 1280 x 720 canvas the point 1280,720 passes and 1281,0 does
    // not.
    if (point.x < 0.0f || point.y < 0.0f || point.x > canvas.x || point.y > canvas.y) {
      return Describe(target) + " is off the canvas (" + Number(canvas.x) + " x " + Number(canvas.y) + ")";
    }
    canvasPoint = FromScreen(point, canvas);
    return {};
  }
  if (const auto centre = VisibleCentre(scene_, target.name, target.index)) {
    canvasPoint = *centre;
    return {};
  }
  // The count tells a name with nothing visible from an index that is too high: index 2 with two
  // matches gives "only 2 visible".
  const std::size_t visible = FindVisible(scene_, target.name).size();
  if (visible == 0) return "nothing named " + Describe(target) + " is visible";
  return Describe(target) + ": only " + std::to_string(visible) + " visible (indices from 0)";
}

// Only joins the paths; it creates no folders.
std::filesystem::path ScriptRunner::OutputPath(const std::string& file) const {
  const std::filesystem::path path(file);
  if (path.is_absolute() || settings_.outputFolder.empty()) return path;
  return settings_.outputFolder / path;
}

}  // namespace engine
