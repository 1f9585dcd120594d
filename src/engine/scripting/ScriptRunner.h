// Runs parsed input-script commands against a live scene, on its frame loop: a thin reader over
// the input simulator and the scene's keyboard. Pointer gestures go through the real input router
// at the target's position (the centre of its visible rectangle), so a press is refused or caught
// exactly as a mouse press there would be. Each gesture step takes one frame; `wait` and `until`
// count game time (the scheduler's frame time), so the same script behaves the same headless and
// in a window.
//
// The first command runs on the frame after Start. The run stops at the first failing command (a
// target that is not visible, `release` without a press, a failed `until`, a file that cannot be
// written) with a message naming the script and line. Destroying the runner mid-run cancels its
// routine; it ends quietly on the next frame.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scripting/PointerGestures.h"
#include "engine/scripting/ScriptParser.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

class InputRouter;
class Scene;

struct ScriptRunnerSettings {
  // Named in messages ("gallery/loading.script:4: ...").
  std::string scriptName = "script";
  // Relative `screenshot` and `dump` files are written under this folder (empty: as they stand).
  std::filesystem::path outputFolder;
  // Writes a PNG of the scene; false when it could not. Without it `screenshot` fails.
  std::function<bool(const std::filesystem::path&)> screenshot;
};

class ScriptRunner {
 public:
  static constexpr int kDragSteps = PointerGestures::kDragSteps;

  ScriptRunner(Scene& scene, InputRouter& router, std::vector<ScriptCommand> commands,
               ScriptRunnerSettings settings = {});
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  void Start();
  bool IsStarted() const { return task_.IsValid(); }
  // Every command ran, or one failed.
  bool IsDone() const { return done_; }
  bool Failed() const { return !error_.empty(); }
  // "name:line: command: reason"; empty unless it failed.
  const std::string& Error() const { return error_; }
  // The line of the command running now (0 before the first).
  int CurrentLine() const { return currentLine_; }
  const ScriptRunnerSettings& Settings() const { return settings_; }

 private:
  Task<> Run(CancellationToken ct);
  // The failure of one command; empty when it went well.
  Task<std::string> Execute(ScriptCommand command, CancellationToken ct);
  Task<std::string> Until(ScriptTarget target, std::int64_t millis, CancellationToken ct);
  // The canvas point (y up) of a target, or an error text.
  std::string Resolve(const ScriptTarget& target, Vec2& canvasPoint) const;
  std::filesystem::path OutputPath(const std::string& file) const;
  Task<> Frame(CancellationToken ct);

  Scene& scene_;
  PointerGestures pointer_;
  std::vector<ScriptCommand> commands_;
  ScriptRunnerSettings settings_;
  CancellationSource cancel_;
  Task<> task_;
  bool done_ = false;
  int currentLine_ = 0;
  std::string error_;
};

}  // namespace engine
