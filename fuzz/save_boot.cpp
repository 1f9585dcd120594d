// The save's JSON text, enciphered as the game writes it, through a whole headless boot and a few
// dozen moves with saving on: the path on which a saved time once overflowed.
#include <fstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/save/Rijndael.h"
#include "game/save/SaveManager.h"

namespace {
constexpr int kMoves = 30;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  static game::Rijndael cipher;
  const std::filesystem::path& folder = fuzz::FreshDataFolder();
  if (size > 0) {
    const auto bytes = cipher.Encrypt(std::string(fuzz::AsText(data, size)));
    if (!bytes) return 0;
    std::ofstream file(folder / game::SaveManager::kSaveFileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  }
  fuzz::BootAndPlay(folder, {}, kMoves);
  return 0;
}
