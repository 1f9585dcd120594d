/*
 * Runs a program in a forked child whose output streams go to two temporary files, which the
 * parent reads after the child has ended, so a child that prints a lot cannot block on a full
 * pipe.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "support/TempDir.h"

namespace testing_support {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder) {
  TempDir output;
  const std::filesystem::path out = output.Path() / "out.txt";
  const std::filesystem::path err = output.Path() / "err.txt";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit status 126 marks a failed setup and 127 a failed exec; _exit skips the exit handlers
    // and buffered output inherited from the parent.
    if (outFd < 0 || errFd < 0 || ::chdir(folder.c_str()) != 0) _exit(126);
    ::dup2(outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    ::unsetenv("STARSPIN_CONTENT_DIR");
    // execv wants writable char pointers, so the strings are copied and must live until the call.
    std::vector<std::string> copies = args;
    std::string path = program;
    std::vector<char*> argv{path.data()};
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  // A failed fork or a death by signal leaves the status at -1.
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

}  // namespace testing_support
