/*
 * Loads an input script into a ScriptRunner and later turns the runner's state into an exit code.
 * Load checks the size, reads, parses and only then builds the runner, so a session exists only
 * for a script that parsed completely. Load hands its errors back as text for the caller to
 * report, while Finish reports its own.
 */
#include "app/ScriptSession.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/AppOptions.h"
#include "engine/json/FileText.h"
#include "engine/platform/Log.h"
#include "engine/scripting/ScriptParser.h"

namespace app {
namespace {

// An unset variable and an empty one both give an empty path, which leaves relative files under
// the current folder.
std::filesystem::path OutputFolder() {
  const char* folder = std::getenv(kScriptOutputVariable);
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path();
}

}  // namespace

int ReportScriptError(const std::string& message) {
  engine::Log::Error("[Script] " + message);
  std::fprintf(stderr, "starspin: %s\n", message.c_str());
  return kExitScript;
}

std::unique_ptr<ScriptSession> ScriptSession::Load(const std::filesystem::path& file, engine::Scene& scene,
                                                   engine::InputRouter& router, Screenshot screenshot,
                                                   std::string& error) {
  const std::string name = file.string();
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  // Checked before reading, so an oversized file is never loaded; exactly the limit is allowed. If
  // the size cannot be found, the read below goes ahead and supplies the reason for any failure.
  if (!sizeError && size > engine::kMaxScriptBytes) {
    error = name + ": the script is " + std::to_string(size) + " bytes; the limit is " +
            std::to_string(engine::kMaxScriptBytes);
    return nullptr;
  }
  std::string readError;
  const auto text = engine::ReadFileText(file, &readError);
  if (!text) {
    error = name + ": cannot read the script: " + readError;
    return nullptr;
  }
  engine::ParsedScript parsed = engine::ParseScript(*text);
  if (!parsed.Ok()) {
    error = parsed.error->Describe(name);
    return nullptr;
  }
  engine::ScriptRunnerSettings settings;
  settings.scriptName = name;
  settings.outputFolder = OutputFolder();
  settings.screenshot = std::move(screenshot);
  // Uses `new` because the constructor is private and std::make_unique could not call it.
  return std::unique_ptr<ScriptSession>(new ScriptSession(
      std::make_unique<engine::ScriptRunner>(scene, router, std::move(parsed.commands), std::move(settings))));
}

int ScriptSession::Finish() const {
  // Asked before IsDone, so a failed command is reported as itself and not as a run that ended
  // early.
  if (runner_->Failed()) {
    std::fprintf(stderr, "starspin: %s\n", runner_->Error().c_str());  // the runner logged it
    return kExitScript;
  }
  if (!runner_->IsDone()) {
    // Reached when --frames runs out or the window closes first; the line shows how far the script
    // got.
    return ReportScriptError(runner_->Settings().scriptName + ":" + std::to_string(runner_->CurrentLine()) +
                             ": the run ended before the script did");
  }
  return kExitOk;
}

}  // namespace app
