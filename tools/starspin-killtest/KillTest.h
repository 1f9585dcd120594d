// The kill test. The parent starts a child (this program with --child) that boots a headless game
// with saving on in a data folder, plays moves through the managers and reports the state of the
// save file after the boot ("booted GAMECOUNT HASH") and after each move ("move" before it, "ack
// HASH" after it). The parent kills it with SIGKILL at a random moment, reads everything it
// reported, and checks the file it left: it decrypts and parses, and it is the last state the child
// reported, or, when the boot or a move was under way, a newer one. The next child boots from that
// file and must find a returning player (its game count one above the file's), never a first play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace killtest {

struct KillTestOptions {
  int kills = 100;
  std::uint64_t seed = 1;
  std::filesystem::path contentFolder;
  // A kill lands this long (at most) after the child booted; one in eight lands during the boot.
  int maxDelayMs = 150;
  bool keepFolder = false;  // leave the work folder (and a copy of the last save) for a look afterwards
};

// The parent: 0 when every kill left a good save, 1 at the first that did not (with the reason).
int RunKillTest(const KillTestOptions& options, const std::filesystem::path& program, std::ostream& out,
                std::ostream& err);

// The child: boots, then plays until killed; with `moves` >= 0, that many moves and exits 0.
int RunChild(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder,
             std::uint64_t seed, int moves);

}  // namespace killtest
