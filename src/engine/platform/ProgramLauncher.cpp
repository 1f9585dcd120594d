#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"

extern char** environ;

namespace engine {

bool SpawnDetachedProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int result = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (result != 0) {
    Log::Warning(std::string("[OpenUrl] posix_spawnp(") + argv[0] + ") failed: " +
                 std::strerror(result));
    return false;
  }
  // The opener may keep running (some open the browser in the foreground); reap it when it ends.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
