// The save cipher: AES-256-CBC with PKCS#7 padding and one fixed IV, the key and IV built from two
// texts of printable ASCII (32 and 16 characters), one byte per character. By default they are the
// build's save key and IV. Failures never leave the cipher: they log "Error: " and the reason
// (never the key or IV) and give nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ManagerInterfaces.h"

namespace game {

class Rijndael final : public IObfuscationSystem {
 public:
  Rijndael();  // the build's key and IV texts
  Rijndael(const std::string& keyText, const std::string& ivText);

  std::optional<std::vector<std::uint8_t>> Encrypt(const std::string& data) override;
  std::optional<std::string> Decrypt(const std::vector<std::uint8_t>& encrypted) override;

 private:
  std::vector<std::uint8_t> EncryptStringToBytes(const std::string& plainText) const;
  std::string DecryptStringFromBytes(const std::vector<std::uint8_t>& cipherText) const;

  std::string iv;   // 16 bytes
  std::string key;  // 32 bytes
};

}  // namespace game
