#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/ContentFolder.h"
#include "game/simulation/HeadlessGame.h"
#include "playtest/Autoplay.h"

namespace fuzz {

void QuietLog() {
  static const bool once = [] {
    engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)once;
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

const std::filesystem::path& Content() {
  static const std::filesystem::path folder = game::ResolveContentFolder(std::nullopt);
  return folder;
}

const std::filesystem::path& FreshDataFolder() {
  // In memory where the system offers it: every save is flushed to the disk, and a real disk
  // would make the boot targets a hundred times slower.
  static const std::filesystem::path folder =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("starspin-fuzz-" + std::to_string(::getpid()));
  // Emptied on every call: each input starts from nothing.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

void BootAndPlay(const std::filesystem::path& dataFolder, const std::map<std::string, std::string>& documents,
                 int moves) {
  engine::Random::Shared().Seed(1);
  game::simulation::HeadlessGame game(Content(), documents, dataFolder, /*saving=*/true);
  if (!game.Boot()) return;
  for (int move = 0; move < moves; ++move) playtest::PlayMove(game);
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

}  // namespace fuzz
