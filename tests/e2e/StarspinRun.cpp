/*
 * Starts the starspin program and its save tool as child processes and hands back their exit code
 * and printed text. Runs go through Spawn, which points the three standard streams at files,
 * blocks until the child ends and then reads the captured text. Script and SeedSave first write
 * their input into work_ under the current runs_ number, which Spawn then takes and advances, so
 * successive runs keep separate files. The data and output folders last as long as the object, so
 * a later run finds the save and log an earlier one left.
 */
#include "StarspinRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/json/FileText.h"
#include "engine/json/JsonParse.h"

extern char** environ;

namespace e2e {

std::filesystem::path StarspinExecutable() { return STARSPIN_EXECUTABLE; }
std::filesystem::path SaveToolExecutable() { return STARSPIN_SAVE_TOOL; }

RunResult StarspinRun::Script(std::string_view script, const std::vector<std::string>& extraArgs) {
  const std::filesystem::path file = work_.Path() / ("script" + std::to_string(runs_) + ".txt");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the child opens it.
  std::ofstream(file, std::ios::binary) << script;
  std::vector<std::string> args = {"--headless", "--data-dir", DataDir().string(), "--script", file.string()};
  if (const char* content = std::getenv("STARSPIN_CONTENT_DIR")) {
    args.insert(args.end(), {"--content", content});
  }
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return Run(args);
}

RunResult StarspinRun::Run(const std::vector<std::string>& args) {
  return Spawn(StarspinExecutable(), args, "/dev/null");
}

RunResult StarspinRun::SeedSave(std::string_view saveJson) {
  const std::filesystem::path file = work_.Path() / ("save" + std::to_string(runs_) + ".json");
  std::ofstream(file, std::ios::binary) << saveJson;
  // The JSON reaches the tool through its standard input; only the target path is an argument.
  return Spawn(SaveToolExecutable(), {"write", (DataDir() / "gameSave.dat").string()}, file);
}

RunResult StarspinRun::ReadSave() {
  return Spawn(SaveToolExecutable(), {"dump", "--data-dir", DataDir().string()}, "/dev/null");
}

RunResult StarspinRun::Spawn(const std::filesystem::path& executable, const std::vector<std::string>& args,
                             const std::filesystem::path& input) {
  const int run = runs_++;
  const std::string program = executable.string();
  const std::filesystem::path outFile = work_.Path() / ("out" + std::to_string(run) + ".txt");
  const std::filesystem::path errFile = work_.Path() / ("err" + std::to_string(run) + ".txt");

  std::vector<std::string> environment;
  const std::string outputVariable = "STARSPIN_SCRIPT_OUTPUT=";
  // An inherited output variable is dropped before ours is added, since with two entries of one
  // name the child could read either. The compared prefix includes the "=", so a variable whose
  // name is merely longer is kept.
  for (char** entry = environ; *entry; ++entry) {
    if (std::strncmp(*entry, outputVariable.c_str(), outputVariable.size()) != 0) environment.emplace_back(*entry);
  }
  environment.push_back(outputVariable + Output().string());
  std::vector<char*> envp;
  // Pointers are taken only once the vector has its final size: growing it would move the strings
  // and leave earlier pointers dangling.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings = {program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);

  RunResult result;
  if (spawned != 0) {
    // posix_spawn returns the error number instead of setting errno. No child exists to wait for,
    // so exitCode keeps its -1.
    result.err = "cannot start " + program + ": " + std::strerror(spawned);
    return result;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit with status 3 gives 3; a child killed by signal 11 gives 128 + 11 = 139.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = engine::ReadFileText(outFile).value_or("");
  result.err = engine::ReadFileText(errFile).value_or("");
  return result;
}

std::string StarspinRun::LogText() const {
  return engine::ReadFileText(DataDir() / "logs" / "starspin.log").value_or("");
}

std::optional<nlohmann::ordered_json> StarspinRun::ReadJson(const std::filesystem::path& relative) const {
  const auto text = engine::ReadFileText(Output() / relative);
  if (!text) return std::nullopt;
  return engine::ParseJson(*text);
}

const nlohmann::ordered_json* FindInDump(const nlohmann::ordered_json& node, std::string_view name) {
  // The node is tested before its children, which makes the search depth first. The returned
  // pointer refers into the caller's dump, so that dump must outlive it.
  if (node.value("name", "") == name) return &node;
  if (const auto components = node.find("components"); components != node.end()) {
    for (const auto& component : *components) {
      if (component == name) return &node;
    }
  }
  if (const auto children = node.find("children"); children != node.end()) {
    for (const auto& child : *children) {
      if (const auto* found = FindInDump(child, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace e2e
