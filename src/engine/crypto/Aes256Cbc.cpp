/*
 * Encrypts and decrypts whole buffers in one call through OpenSSL's EVP steps of init, update and
 * final. Both directions check key and IV lengths first and use a fresh context, so no state
 * passes between calls. Encryption reports OpenSSL failures by throwing, whereas decryption logs
 * setup, update and final failures and returns nullopt.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Cipher] ";

// Lets unique_ptr free the context on every way out, including the throws and early returns.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

void CheckLengths(std::string_view key, std::string_view iv) {
  // The message gives lengths only: key material never goes into logs or exceptions.
  if (key.size() != kAes256KeyBytes) {
    throw std::invalid_argument("AES-256-CBC key must be 32 bytes, got " +
                                std::to_string(key.size()));
  }
  if (iv.size() != kAesIvBytes) {
    throw std::invalid_argument("AES-256-CBC IV must be 16 bytes, got " +
                                std::to_string(iv.size()));
  }
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw std::runtime_error("EVP_CIPHER_CTX_new failed");
  return context;
}

}  // namespace

std::vector<std::uint8_t> Aes256CbcEncrypt(std::string_view plaintext, std::string_view key32,
                                           std::string_view iv16) {
  CheckLengths(key32, iv16);
  CipherContext context = NewContext();
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key32), Bytes(iv16)) !=
      1) {
    throw std::runtime_error("AES-256-CBC encryption setup failed");
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes of text become 16, and 16
  // become 32.
  std::vector<std::uint8_t> out(plaintext.size() + kAesIvBytes);
  int written = 0;
  if (EVP_EncryptUpdate(context.get(), out.data(), &written, Bytes(plaintext),
                        static_cast<int>(plaintext.size())) != 1) {
    throw std::runtime_error("AES-256-CBC encryption failed");
  }
  int finalWritten = 0;
  // The final step writes the padded last block straight after what the update step wrote.
  if (EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
    throw std::runtime_error("AES-256-CBC encryption failed");
  }
  out.resize(static_cast<std::size_t>(written + finalWritten));
  return out;
}

std::optional<std::string> Aes256CbcDecrypt(const std::vector<std::uint8_t>& ciphertext,
                                            std::string_view key32, std::string_view iv16) {
  CheckLengths(key32, iv16);
  // Padding means that even empty text encrypts to one block, so valid input is never empty and is
  // a multiple of 16 bytes.
  if (ciphertext.empty() || ciphertext.size() % kAesIvBytes != 0) {
    Log::Warning(kTag + std::string("ciphertext of ") + std::to_string(ciphertext.size()) +
                 " bytes is not a whole number of blocks");
    return std::nullopt;
  }
  CipherContext context = NewContext();
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key32), Bytes(iv16)) !=
      1) {
    Log::Warning(kTag + std::string("decryption setup failed"));
    return std::nullopt;
  }
  // The update step may need room for one block beyond the input size; the string is cut to its
  // real length at the end.
  std::string out(ciphertext.size() + kAesIvBytes, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int finalWritten = 0;
  // The order matters: the final step needs `written` from the update step, and `||` skips it when
  // the update fails.
  if (EVP_DecryptUpdate(context.get(), outBytes, &written, ciphertext.data(),
                        static_cast<int>(ciphertext.size())) != 1 ||
      EVP_DecryptFinal_ex(context.get(), outBytes + written, &finalWritten) != 1) {
    Log::Warning(kTag + std::string("decryption failed: wrong key or damaged data"));
    return std::nullopt;
  }
  // With 20 bytes of text in 32 bytes of ciphertext, the update step writes 16 and the final step
  // 4, leaving the padding out.
  out.resize(static_cast<std::size_t>(written + finalWritten));
  return out;
}

}  // namespace engine
