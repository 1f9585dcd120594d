/*
 * Enciphers the save text and deciphers it again, with a key and IV fixed when the object is made.
 * The public Encrypt and Decrypt wrap the private methods, which report trouble by throwing; the
 * wrappers catch it, log it and return nothing. A caller therefore has to test the result and
 * needs no handler for these errors.
 */
#include "game/save/Rijndael.h"

#include <stdexcept>

#include "BuildSettings.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/platform/Log.h"

namespace game {
namespace {

// One byte per character; a character outside ASCII becomes '?'.
std::string AsciiBytes(const std::string& text) {
  std::string bytes = text;
  for (char& c : bytes) {
    if (static_cast<unsigned char>(c) > 0x7F) c = '?';
  }
  return bytes;
}

// The exception names the argument but not its content, as the message ends up in the log.
void RequireNotEmpty(bool isEmpty, const char* argumentName) {
  if (isEmpty) throw std::invalid_argument(std::string("argument '") + argumentName + "' is empty");
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Rijndael::Rijndael() : Rijndael(build_settings::kSaveKey, build_settings::kSaveIv) {}

Rijndael::Rijndael(const std::string& keyText, const std::string& ivText)
    : iv(AsciiBytes(ivText)), key(AsciiBytes(keyText)) {}

std::optional<std::vector<std::uint8_t>> Rijndael::Encrypt(const std::string& data) {
  try {
    return EncryptStringToBytes(data);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Error: ") + error.what());
    return std::nullopt;
  }
}

std::optional<std::string> Rijndael::Decrypt(const std::vector<std::uint8_t>& encrypted) {
  try {
    return DecryptStringFromBytes(encrypted);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Error: ") + error.what());
    return std::nullopt;
  }
}

std::vector<std::uint8_t> Rijndael::EncryptStringToBytes(const std::string& plainText) const {
  // An empty text counts as an error, so Encrypt gives nothing for it instead of a block of
  // padding.
  RequireNotEmpty(plainText.empty(), "plainText");
  RequireNotEmpty(key.empty(), "Key");
  RequireNotEmpty(iv.empty(), "IV");
  // The text goes in as its UTF-8 bytes, without a byte-order mark.
  return engine::Aes256CbcEncrypt(plainText, key, iv);
}

std::string Rijndael::DecryptStringFromBytes(const std::vector<std::uint8_t>& cipherText) const {
  RequireNotEmpty(cipherText.empty(), "cipherText");
  RequireNotEmpty(key.empty(), "Key");
  RequireNotEmpty(iv.empty(), "IV");
  // CBC output is made of whole blocks, so 33 bytes (33 % 16 = 1) can't be a complete file.
  // Checking first gives a clearer reason than the padding error below.
  if (cipherText.size() % engine::kAesIvBytes != 0) {
    throw std::runtime_error("the data is " + std::to_string(cipherText.size()) +
                             " bytes long, not a whole number of 16-byte blocks");
  }
  std::optional<std::string> plainText = engine::Aes256CbcDecrypt(cipherText, key, iv);
  if (!plainText) throw std::runtime_error("the padding is invalid (wrong key or damaged data)");
  // Text that was enciphered with a leading byte-order mark loses those three bytes, so the caller
  // gets the content alone.
  if (std::string_view(*plainText).starts_with(kUtf8ByteOrderMark)) {
    plainText->erase(0, kUtf8ByteOrderMark.size());
  }
  return *plainText;
}

}  // namespace game
