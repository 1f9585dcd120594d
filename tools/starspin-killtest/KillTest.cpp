#include "starspin-killtest/KillTest.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"
#include "game/save/SaveManager.h"
#include "game/simulation/HeadlessGame.h"
#include "playtest/Autoplay.h"

namespace killtest {
namespace {

using Clock = std::chrono::steady_clock;

// A child that neither reports nor ends within this long is stuck.
constexpr auto kChildTimeout = std::chrono::seconds(60);

std::filesystem::path SaveFile(const std::filesystem::path& dataFolder) {
  return dataFolder / game::SaveManager::kSaveFileName;
}

std::string Fingerprint(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  // The unsigned char keeps bytes above 127 from being sign-extended into the upper bits of the
  // hash; the multiplication wraps at 64 bits by design.
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
  // Sixteen padded hex digits and the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// What the save file holds: nothing when there is none; `error` says what is wrong otherwise.
struct SaveOnDisk {
  bool exists = false;
  std::string error;
  std::string fingerprint;
  int gameCount = 0;
};

// Fills in the fingerprint and the game count only after both decryption and parsing succeed.
// Child and parent both use this function, so their fingerprints can be compared directly; the
// hash covers the decrypted text, not the bytes on disk.
SaveOnDisk ReadSave(const std::filesystem::path& dataFolder) {
  SaveOnDisk result;
  std::ifstream file(SaveFile(dataFolder), std::ios::binary);
  if (!file) return result;
  result.exists = true;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  game::Rijndael cipher;
  // An empty file becomes an error of "0 bytes", not a missing save, so a file cut to nothing
  // fails the run instead of passing for a first play.
  const std::optional<std::string> text = bytes.empty() ? std::nullopt : cipher.Decrypt(bytes);
  if (!text) {
    result.error = "the save does not decrypt (" + std::to_string(bytes.size()) + " bytes)";
    return result;
  }
  std::string parseError;
  const std::optional<game::GameSave> save = game::ReadGameSaveJson(*text, &parseError);
  if (!save) {
    result.error = "the save does not parse: " + parseError;
    return result;
  }
  result.fingerprint = Fingerprint(*text);
  result.gameCount = save->gameCount;
  return result;
}

// Writes straight to the pipe without a stdio buffer, so a line is out of the process when this
// returns and a later SIGKILL cannot take it back. The loop finishes partial writes.
void Report(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) _exit(3);  // the parent is gone
    done += static_cast<std::size_t>(n);
  }
}

// A running child and what it reported.
class Child {
 public:
  // Standard output becomes the pipe and standard error the log file. If the pipe or the fork
  // fails, Started() is false.
  Child(const std::filesystem::path& program, const std::vector<std::string>& args, const std::filesystem::path& log) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (logFd >= 0) ::dup2(logFd, STDERR_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      std::vector<char*> argv;
      std::string programText = program.string();
      argv.push_back(programText.data());
      std::vector<std::string> copies = args;
      for (std::string& arg : copies) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(programText.c_str(), argv.data());
      _exit(127);
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now; if it stayed open, reading would never
    // reach end of file after the child's death.
    fd_ = fds[0];
  }
  ~Child() {
    // Covers early returns that leave a child running. A reaped child is not signalled again,
    // since its process id may by then belong to another process.
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) ::close(fd_);
  }

  bool Started() const { return pid_ > 0 && fd_ >= 0; }

  // Reads what arrives until `deadline`; false when the pipe closed (the child ended).
  bool ReadUntil(Clock::time_point deadline) {
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      // A rest below one millisecond truncates to 0 and ends the wait, which also keeps a negative
      // timeout, meaning no limit, away from poll.
      if (left <= 0) return true;
      pollfd p{fd_, POLLIN, 0};
      // A timeout or an interrupted poll goes back to the top, where the remaining time decides.
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      if (!ReadSome()) return false;
    }
  }

  // Polls in slices of 5 ms because ReadUntil returns only at its deadline or when the pipe
  // closes; one long call would sit out the whole timeout even after the boot was reported.
  bool WaitForBoot(Clock::time_point deadline) {
    while (!booted_) {
      if (Clock::now() >= deadline) return false;
      // The pipe can close in the same slice that delivered the boot line, so the flag is the
      // answer here, not a plain false.
      if (!ReadUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(5)))) return booted_;
    }
    return true;
  }

  // Kills the child and reads the rest of what it wrote.
  void Kill() {
    ::kill(pid_, SIGKILL);
    Reap();
  }

  // Waits for the child to end by itself; its exit status, or -1 when it was killed.
  int Wait() {
    Reap();
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

  // Has meaning only after Kill() or Wait(): until then the status is 0, which reads as a normal
  // exit.
  bool KilledBySigkill() const { return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }
  bool Booted() const { return booted_; }
  int BootedGameCount() const { return bootedGameCount_; }
  // A move, or the boot, was under way when the child was killed: the file may be newer.
  bool MoveUnderWay() const { return moveUnderWay_ || !booted_; }
  const std::vector<std::string>& Acks() const { return acks_; }

 private:
  // Drains the pipe before waiting, since a child blocked on a full pipe would never end. Lines
  // written before a kill remain readable, so late reports still count.
  void Reap() {
    if (reaped_) return;
    while (ReadSome()) {
    }
    ::waitpid(pid_, &status_, 0);
    reaped_ = true;
  }

  bool ReadSome() {
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
    // A read may stop in the middle of a line. From "move\nack 0" this takes "move" and keeps "ack
    // 0" until its newline arrives, so Take never sees half a fingerprint.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
      Take(pending_.substr(0, end));
    }
    return true;
  }

  // Follows the order in which RunChild reports: "booted" once, then "move" and "ack" in turn.
  // Lines that begin with another word are ignored.
  void Take(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "booted") {
      // The boot may itself save (a refill that fell due while it ran): what it left is a state too.
      std::string fingerprint;
      words >> bootedGameCount_ >> fingerprint;
      acks_.push_back(fingerprint);
      booted_ = true;
    } else if (word == "move") {
      // From here until the matching "ack" the file may hold the state before or after the move.
      moveUnderWay_ = true;
    } else if (word == "ack") {
      std::string fingerprint;
      words >> fingerprint;
      acks_.push_back(fingerprint);
      moveUnderWay_ = false;
    }
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = 0;
  bool reaped_ = false;
  std::string pending_;
  bool booted_ = false;
  int bootedGameCount_ = 0;
  bool moveUnderWay_ = false;
  std::vector<std::string> acks_;
};

// The last 4000 bytes of the log, or an empty string when it cannot be read.
std::string Tail(const std::filesystem::path& log) {
  std::ifstream file(log);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  constexpr std::size_t kTail = 4000;
  return text.size() > kTail ? text.substr(text.size() - kTail) : text;
}

// The boot of a child must match the save it started from.
std::string CheckBoot(const Child& child, const SaveOnDisk& before) {
  // The boot counts itself: a save with game count 4 must be reported as 5, and no save as 1. A 1
  // where 5 was due means the child dropped the save and began anew.
  const int expected = before.exists ? before.gameCount + 1 : 1;
  if (child.BootedGameCount() == expected) return {};
  return "the boot found game count " + std::to_string(child.BootedGameCount()) + ", expected " +
         std::to_string(expected) + (before.exists ? " (a returning player)" : " (a first play)");
}

}  // namespace

int RunChild(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder,
             std::uint64_t seed, int moves) {
  engine::Random::Shared().Seed(seed);
  game::simulation::HeadlessGame game(contentFolder, {}, dataFolder, /*saving=*/true);
  // What a finished move left on the disk: the game writes its saves off the frame loop, so the
  // child waits for them first, as a pause does.
  const auto state = [&dataFolder, &game] {
    if (game.Managers().SaveManager()) game.Managers().SaveManager()->Flush();
    const SaveOnDisk save = ReadSave(dataFolder);
    return save.exists && save.error.empty() ? save.fingerprint : std::string("none");
  };
  if (!game.Boot()) return 1;
  Report("booted " + std::to_string(game.Managers().SaveManager()->CurrentSave().gameCount) + " " + state());
  for (int move = 0; moves < 0 || move < moves; ++move) {
    Report("move");
    playtest::PlayMove(game);
    Report("ack " + state());
  }
  return 0;
}

int RunKillTest(const KillTestOptions& options, const std::filesystem::path& program, std::ostream& out,
                std::ostream& err) {
  // The process id keeps runs that overlap in time in separate folders.
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("starspin-killtest-" + std::to_string(::getpid()));
  const std::filesystem::path dataFolder = work / "data";
  const std::filesystem::path log = work / "child.log";
  std::filesystem::create_directories(dataFolder);
  std::mt19937_64 random(options.seed);
  auto cleanUp = [&] {
    std::error_code ignored;
    if (!options.keepFolder) std::filesystem::remove_all(work, ignored);
  };
  // Skips the clean-up so the save can be examined, and returns 1 for the caller to pass on as its
  // own result.
  auto fail = [&](int round, const std::string& why) {
    err << "starspin-killtest: kill " << round << ": " << why << "\n--- the child's log ---\n" << Tail(log);
    err << "--- data folder left in " << dataFolder.string() << "\n";
    return 1;
  };
  auto childArgs = [&](int round, int moves) {
    // Gives each round its own seed: with seed 2, round 5 gets 2 * 1000003 + 5 = 2000011.
    return std::vector<std::string>{"--child", "--content", options.contentFolder.string(), "--data-dir",
                                    dataFolder.string(), "--seed", std::to_string(options.seed * 1'000'003 + round),
                                    "--moves", std::to_string(moves)};
  };

  std::string lastAck;  // the state the last finished move left ("" before any save)
  std::set<std::string> earlierStates;  // every state reported so far but the one the file holds
  long long moves = 0;
  int bootKills = 0;
  int lastBootMs = 50;
  for (int round = 1; round <= options.kills; ++round) {
    // Read before the child starts, because the child may change the file as soon as it runs.
    const SaveOnDisk before = ReadSave(dataFolder);
    const auto start = Clock::now();
    Child child(program, childArgs(round, -1), log);
    if (!child.Started()) return fail(round, "the child could not be started");

    // One round in eight on average aims at the boot.
    const bool duringBoot = std::uniform_int_distribution<int>(0, 7)(random) == 0;
    if (duringBoot) {
      // The delay is drawn from 0 up to the last measured boot time, 50 ms until there is one. The
      // child may still finish booting first, so the checks below go by Booted(), not by this
      // choice.
      child.ReadUntil(start + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, lastBootMs)(random)));
    } else {
      if (!child.WaitForBoot(start + kChildTimeout)) {
        child.Kill();
        return fail(round, "the child did not boot");
      }
      lastBootMs = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
      child.ReadUntil(Clock::now() +
                      std::chrono::milliseconds(std::uniform_int_distribution<int>(0, options.maxDelayMs)(random)));
    }
    child.Kill();
    // Started with -1 moves, the child plays on until killed, so any other end is a crash or an
    // early exit.
    if (!child.KilledBySigkill()) return fail(round, "the child ended before it was killed");
    if (child.Booted()) {
      if (std::string why = CheckBoot(child, before); !why.empty()) return fail(round, why);
    } else {
      ++bootKills;
    }
    moves += static_cast<long long>(child.Acks().size());

    const SaveOnDisk after = ReadSave(dataFolder);
    if (!after.error.empty()) return fail(round, after.error);
    if (!child.Acks().empty()) lastAck = child.Acks().back();
    const std::string found = after.exists ? after.fingerprint : std::string("none");
    // A child killed before its first report leaves lastAck as the previous round set it. Say the
    // child acknowledged A, then B: B is expected, and another state C passes only if a move was
    // under way and C is not among the earlier states.
    const std::string expected = lastAck.empty() ? (before.exists ? before.fingerprint : "none") : lastAck;
    if (found != expected) {
      if (!child.MoveUnderWay()) return fail(round, "the save is not the last one the child finished");
      // A newer state, never one that an earlier child left behind. (Within one child's play the
      // game may come back to a state it had, e.g. a coin spent on a spin and won back.)
      if (found == "none") return fail(round, "the save is gone");
      if (earlierStates.count(found))
        return fail(round, "the save went back to a state an earlier run had left behind");
    }
    // The file, not the last report, is the next round's starting point, since a kill in mid-move
    // may have left a newer state that was never acknowledged.
    lastAck = found == "none" ? std::string() : found;
    // The state now on disk is left out, because the next child starts from it and may rightly
    // report it again.
    for (const std::string& ack : child.Acks())
      if (ack != found) earlierStates.insert(ack);
  }

  // The last kill's save boots as a returning player (the headless game removes its data folder
  // when it ends: a kept run keeps a copy of the save beside it).
  const SaveOnDisk before = ReadSave(dataFolder);
  if (options.keepFolder && before.exists) {
    std::error_code ignored;
    std::filesystem::copy_file(SaveFile(dataFolder), work / game::SaveManager::kSaveFileName,
                               std::filesystem::copy_options::overwrite_existing, ignored);
  }
  // Runs with 0 moves, so it ends by itself and its exit status can be checked. The save was read
  // just before, as this boot may write a new one.
  Child verify(program, childArgs(options.kills + 1, 0), log);
  const int status = verify.Wait();
  if (status != 0 || !verify.Booted()) return fail(options.kills + 1, "the last save did not boot");
  if (std::string why = CheckBoot(verify, before); !why.empty()) return fail(options.kills + 1, why);

  out << "starspin-killtest: " << options.kills << " kills (" << bootKills << " during the boot), " << moves
      << " moves; every save read back and booted as a returning player\n";
  // Reached only on success; keepFolder then still decides whether the work folder stays.
  cleanUp();
  return 0;
}

}  // namespace killtest
