/*
 * Forks the workers, reads their pipes in one poll loop and turns each line of JSON back into a
 * record or an error text. Every player passes through PlayerLine and TakeLine, even one played in
 * this process, so both routes give the same records and report failures alike. The shared content
 * has to be loaded before the fork, and the pipes read before the workers are waited for, since a
 * worker stuck on a full pipe cannot exit.
 */
#include "game/simulation/WorkerPool.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/simulation/PlayerSimulation.h"

namespace game::simulation {
namespace {

// A failed player becomes an object with an "error" key, by which TakeLine tells it from a record.
// dump() escapes newlines inside strings, so the one added here can only mean the end of the line.
std::string PlayerLine(const SimulationSetup& setup, int playerIndex) {
  std::string error;
  std::optional<PlayerRecord> record = SimulatePlayer(setup, playerIndex, error);
  nlohmann::json json = record ? ToJson(*record) : nlohmann::json{{"player", playerIndex}, {"error", error}};
  return json.dump() + "\n";
}

// A pipe may take only part of the text, so the loop goes on from the first unwritten byte; an
// interrupted call is simply repeated.
bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// With 3 workers and 8 players, worker 1 plays 1, 4 and 7. Leaving through _exit skips the exit
// handlers inherited from the parent; code 3 marks a failed write.
[[noreturn]] void RunWorker(const SimulationSetup& setup, int players, int workers, int worker, int fd) {
  for (int i = worker; i < players; i += workers)
    if (!WriteAll(fd, PlayerLine(setup, i))) ::_exit(3);
  ::close(fd);
  ::_exit(0);
}

void TakeLine(const std::string& line, PlayersRun& run) {
  std::string error;
  // With its last argument false, parse returns a discarded value for bad text instead of
  // throwing.
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
  if (json.is_discarded()) {
    run.errors.push_back("a worker sent a line that is not JSON");
  } else if (json.contains("error")) {
    run.errors.push_back("player " + json.value("player", nlohmann::json(-1)).dump() + ": " +
                         json["error"].get<std::string>());
  } else if (auto record = PlayerRecordFromJson(json, error)) {
    run.records.push_back(std::move(*record));
  } else {
    run.errors.push_back("a worker sent a record that cannot be read: " + error);
  }
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
};

PlayersRun RunInWorkers(const SimulationSetup& setup, int players, int workers) {
  PlayersRun run;
  std::fflush(nullptr);  // a child must not write the parent's buffered output again
  std::vector<Worker> pool;
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) {
      run.errors.push_back(std::string("cannot open a pipe to a worker: ") + std::strerror(errno));
      break;
    }
    // Each side closes the pipe end it does not use. If the parent kept its write end, read would
    // never report the end of the worker's output.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      for (const Worker& other : pool) ::close(other.fd);
      RunWorker(setup, players, workers, w, fds[1]);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      run.errors.push_back(std::string("cannot start a worker: ") + std::strerror(errno));
      break;
    }
    pool.push_back({pid, fds[0], {}});
  }
  // The pool's size is the index of the first worker that failed to start: with 4 workers and a
  // pool of 2, the shares of workers 2 and 3 are played here.
  if (static_cast<int>(pool.size()) < workers) {
    // Players of workers that did not start are played here (rare: out of processes).
    for (int w = static_cast<int>(pool.size()); w < workers; ++w)
      for (int i = w; i < players; i += workers) TakeLine(PlayerLine(setup, i), run);
  }

  // open[w] and pool[w] describe the same worker, so a finished entry is not erased; its fd
  // becomes -1, which poll skips.
  std::vector<pollfd> open;
  for (const Worker& worker : pool) open.push_back({worker.fd, POLLIN, 0});
  std::size_t remaining = pool.size();
  char buffer[1 << 16];
  while (remaining > 0) {
    if (::poll(open.data(), open.size(), -1) < 0) {
      if (errno == EINTR) continue;
      run.errors.push_back(std::string("waiting for the workers failed: ") + std::strerror(errno));
      break;
    }
    for (std::size_t w = 0; w < open.size(); ++w) {
      if (open[w].fd < 0 || open[w].revents == 0) continue;
      const ssize_t n = ::read(open[w].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        std::string& pending = pool[w].pending;
        pending.append(buffer, static_cast<std::size_t>(n));
        // A read may end in the middle of a line: the complete lines are taken and the rest waits
        // in pending for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
          TakeLine(pending.substr(0, end), run);
        continue;
      }
      ::close(open[w].fd);
      open[w].fd = -1;
      --remaining;
    }
  }
  for (const Worker& worker : pool) {
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      run.errors.push_back("worker " + std::to_string(worker.pid) + " ended abnormally (status " +
                           std::to_string(status) + ")");
  }
  return run;
}

}  // namespace

PlayersRun RunPlayers(const SimulationSetup& given, int players, int workers) {
  SimulationSetup setup = given;
  if (!setup.catalogue) ReadSharedContent(setup);  // before the workers fork: each has it
  // 0 or less becomes 1, and 8 workers for 3 players become 3. The inner max keeps the upper bound
  // at 1 or more, as clamp requires.
  workers = std::clamp(workers, 1, std::max(players, 1));
  PlayersRun run;
  if (workers == 1) {
    for (int i = 0; i < players; ++i) TakeLine(PlayerLine(setup, i), run);
  } else {
    run = RunInWorkers(setup, players, workers);
  }
  std::sort(run.records.begin(), run.records.end(),
            [](const PlayerRecord& a, const PlayerRecord& b) { return a.playerIndex < b.playerIndex; });
  return run;
}

}  // namespace game::simulation
