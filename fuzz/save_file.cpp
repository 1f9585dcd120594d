// The save file's bytes through the cipher and the record reader, as the save manager reads them;
// and the same bytes taken as the deciphered text. Properties: the cipher gives back what it
// enciphered, and a record the reader accepts is written and read back to the same text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  static game::Rijndael cipher;
  const std::vector<std::uint8_t> bytes(data, data + size);
  if (const std::optional<std::string> text = cipher.Decrypt(bytes)) game::ReadGameSaveJson(*text);

  const std::string text(fuzz::AsText(data, size));
  if (!text.empty()) {
    const auto enciphered = cipher.Encrypt(text);
    if (!enciphered) fuzz::Fail("the cipher refused a text");
    // Deciphering drops a leading byte-order mark, as the reading of a save file does.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view expected =
        std::string_view(text).substr(text.rfind(kByteOrderMark, 0) == 0 ? kByteOrderMark.size() : 0);
    const auto deciphered = cipher.Decrypt(*enciphered);
    if (!deciphered || *deciphered != expected) fuzz::Fail("the cipher did not give back what it enciphered");
  }
  if (const std::optional<game::GameSave> save = game::ReadGameSaveJson(text)) {
    const std::string written = game::WriteGameSaveJson(*save);
    const std::optional<game::GameSave> again = game::ReadGameSaveJson(written);
    if (!again) fuzz::Fail("the reader refused what the writer wrote");
    if (game::WriteGameSaveJson(*again) != written) fuzz::Fail("a save written and read back changed");
  }
  return 0;
}
