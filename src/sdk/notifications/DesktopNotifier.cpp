/*
 * Runs a helper program for each notification and later collects its exit status. Show builds the
 * command line, starts the helper and notes its process id and title in the pending list. Poll
 * walks that list without blocking, and has to be called repeatedly, or finished helpers stay
 * behind as zombies.
 */
#include "sdk/notifications/DesktopNotifier.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"

extern char** environ;

namespace sdk {
namespace {
constexpr const char* kTag = "[Notifications] ";
}  // namespace

NotifySendNotifier::~NotifySendNotifier() {
  // Reap what has finished; a helper still waiting for the bus is left to finish on its own.
  Poll();
}

void NotifySendNotifier::Show(const std::string& appName, const std::string& title, const std::string& text,
                              const std::string& icon) {
  std::vector<std::string> args = {program_, "--app-name=" + appName};
  if (!icon.empty()) args.push_back("--icon=" + icon);
  args.push_back("--");  // a title starting with '-' is still a title
  args.push_back(title);
  args.push_back(text);
  // These pointers lead into the strings of args, so args must not change from here until the
  // spawn. The null pointer marks the end of the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int result = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so strerror gets the result and not errno.
  if (result != 0) {
    engine::Log::Warning(std::string(kTag) + "Cannot start " + program_ + " (" + std::strerror(result) +
                         "); the notification \"" + title + "\" was not shown");
    return;
  }
  pending_.push_back({pid, title});
}

void NotifySendNotifier::Poll() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    int status = 0;
    // With WNOHANG, 0 means the helper is still running; its entry stays for the next call.
    const pid_t done = waitpid(it->pid, &status, WNOHANG);
    if (done == 0) {
      ++it;
      continue;
    }
    // A failed wait is tested first, since status holds nothing useful then. Such an entry is
    // erased too and is not polled again.
    if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      engine::Log::Warning(std::string(kTag) + "No desktop notification service answered; \"" + it->title +
                           "\" was not shown");
    }
    it = pending_.erase(it);
  }
}

}  // namespace sdk
