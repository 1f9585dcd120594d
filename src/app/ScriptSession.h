// The app's side of an input script (--script FILE): reads the file (refusing one over the size
// limit), starts the runner on the scene once the game is built, and turns its outcome into the
// exit status and a message. Relative screenshot and dump files of the script are written under
// $STARSPIN_SCRIPT_OUTPUT when it is set, else under the current folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/scripting/ScriptRunner.h"

namespace engine {
class InputRouter;
class Scene;
}  // namespace engine

namespace app {

inline constexpr const char* kScriptOutputVariable = "STARSPIN_SCRIPT_OUTPUT";

class ScriptSession {
 public:
  using Screenshot = std::function<bool(const std::filesystem::path&)>;

  // Reads and parses the script; nullptr with `error` set ("FILE:LINE: reason") when it cannot.
  static std::unique_ptr<ScriptSession> Load(const std::filesystem::path& file, engine::Scene& scene,
                                             engine::InputRouter& router, Screenshot screenshot,
                                             std::string& error);

  void Start() { runner_->Start(); }
  bool IsDone() const { return runner_->IsDone(); }
  bool Failed() const { return runner_->Failed(); }
  // kExitOk when every command ran; kExitScript (and the reason on stderr and in the log) when
  // one failed or the run ended before the script did.
  int Finish() const;

 private:
  explicit ScriptSession(std::unique_ptr<engine::ScriptRunner> runner) : runner_(std::move(runner)) {}
  std::unique_ptr<engine::ScriptRunner> runner_;
};

// Prints a script error and returns kExitScript.
int ReportScriptError(const std::string& message);

}  // namespace app
