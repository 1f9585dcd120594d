// AES-256 in CBC mode with PKCS#7 padding, over OpenSSL's EVP interface. The key is 32 bytes and
// the IV 16 bytes, each given as raw text; other lengths throw std::invalid_argument.
//
// CBC carries no authentication: a wrong key is detected only through the padding check, which a
// wrong key passes by chance about once in 256 tries (the result is then garbage).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::size_t kAes256KeyBytes = 32;
inline constexpr std::size_t kAesIvBytes = 16;

std::vector<std::uint8_t> Aes256CbcEncrypt(std::string_view plaintext, std::string_view key32,
                                           std::string_view iv16);

// nullopt (with a warning line) for empty or misaligned input, or a padding check that fails.
std::optional<std::string> Aes256CbcDecrypt(const std::vector<std::uint8_t>& ciphertext,
                                            std::string_view key32, std::string_view iv16);

}  // namespace engine
