/*
 * Checks AES-256-CBC encryption and decryption from the caller's side. One fixed key and IV serve
 * the tests, so a given text encrypts to the same bytes on each run. The tests cover the round
 * trip, bad data answered with an empty result and a warning, bad key or IV lengths answered with
 * an exception, and byte equality with the openssl program. For that last part the helpers find
 * the binary, pass the key as hex and exchange data through files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kKey = "0123456789abcdefghijklmnopqrstuv";  // 32 bytes
const std::string kIv = "ivivivivivivivi!";                   // 16 bytes

// Writes two lowercase digits per byte, high half first, so 'i' (0x69) becomes "69". The loop
// variable is unsigned because a negative char would index outside kDigits.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 0x0f]);
  }
  return hex;
}

// Binary mode keeps bytes unchanged. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are on file before another
// process opens it.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns the first executable match in PATH order, or an empty string when PATH is unset or
// nothing matches.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Runs the openssl command line on files; true when it exits with 0.
bool RunOpenssl(const std::string& openssl, bool decrypt, const fs::path& in, const fs::path& out) {
  // Passing the key and IV directly with -K and -iv means openssl derives nothing from a password
  // and writes no salt header, so its output is bare ciphertext.
  std::string command = "'" + openssl + "' enc -aes-256-cbc" + (decrypt ? " -d" : "") + " -K " +
                        Hex(kKey) + " -iv " + Hex(kIv) + " -in '" + in.string() + "' -out '" +
                        out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  // The value from system() is a wait status: WEXITSTATUS has meaning only after WIFEXITED, and -1
  // means no child could be run.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives repeatable bytes: 11, 48, 85 and so on. As 37 is odd, any 256 in a row hold each byte
// value once, zeros and values above 0x7f included.
std::string SampleText(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>((i * 37 + 11) % 256));
  return text;
}

}  // namespace

TEST(Aes256CbcTest, RoundTripsAnyLengthWithPkcs7Padding) {
  // The sizes sit around the 16-byte block edge. The last string needs its explicit length of 10,
  // or it would end at the embedded zero.
  const std::string plaintexts[] = {"", "{}", SampleText(15), SampleText(16), SampleText(17),
                                    SampleText(1000), std::string("nul\0inside", 10)};
  for (const auto& plaintext : plaintexts) {
    SCOPED_TRACE(plaintext.size());
    const auto ciphertext = Aes256CbcEncrypt(plaintext, kKey, kIv);
    // Padding adds 1 to 16 bytes, so a full block gains another one: 0 and 15 give 16, 16 and 17
    // give 32, 1000 gives 1008.
    EXPECT_EQ(ciphertext.size(), (plaintext.size() / 16 + 1) * 16);
    EXPECT_EQ(Aes256CbcDecrypt(ciphertext, kKey, kIv), plaintext);
  }
}

TEST(Aes256CbcTest, WrongKeyOrDamagedDataIsNullopt) {
  const std::string plaintext = R"({"coins": 120, "settings": {"isSoundMuted": false}})";
  const auto ciphertext = Aes256CbcEncrypt(plaintext, kKey, kIv);
  std::string wrongKey = kKey;
  wrongKey[0] = 'X';
  // The text has 51 bytes, so 13 bytes of padding fill the fourth block. The fixed offsets 63
  // below depend on this size.
  ASSERT_EQ(ciphertext.size(), 64u);
  const std::vector<std::uint8_t> truncated(ciphertext.begin(), ciphertext.begin() + 63);
  auto lastBlockDamaged = ciphertext;
  // Changing one ciphertext byte scrambles the whole decrypted block, and this block holds the
  // padding.
  lastBlockDamaged[63] ^= 0x5a;

  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    std::string key;
  };
  const Case cases[] = {
      {"wrong key", ciphertext, wrongKey},
      {"empty input", {}, kKey},
      {"not whole blocks", truncated, kKey},
      {"damaged padding", lastBlockDamaged, kKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture per case makes the count of 1 apply to that case alone.
    ScopedLogCapture log;
    EXPECT_EQ(Aes256CbcDecrypt(c.data, c.key, kIv), std::nullopt);
    EXPECT_EQ(log->Count(LogLevel::Warning, "[Cipher] "), 1);
  }
}

TEST(Aes256CbcTest, InvalidKeyOrIvLengthsThrowWithoutShowingTheKey) {
  const std::string shortKey = "secret-key-of-the-wrong-size";
  // One whole block is an acceptable data length, which leaves the key or IV length as the reason
  // for the throw.
  const std::vector<std::uint8_t> block(16, 0);
  struct Case {
    std::string key;
    std::string iv;
  };
  // The lengths are a 28-byte key, a 33-byte key, an 8-byte IV and an empty IV.
  const Case cases[] = {{shortKey, kIv}, {kKey + "x", kIv}, {kKey, "short-iv"}, {kKey, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.size() * 100 + c.iv.size());
    EXPECT_THROW(Aes256CbcEncrypt("text", c.key, c.iv), std::invalid_argument);
    EXPECT_THROW(Aes256CbcDecrypt(block, c.key, c.iv), std::invalid_argument);
  }
  // If nothing were thrown this block would pass silently, but the first case in the loop already
  // demands the exception for the same key.
  try {
    Aes256CbcEncrypt("text", shortKey, kIv);
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()).find(shortKey), std::string::npos) << error.what();
  }
}

TEST(Aes256CbcTest, InteroperatesWithTheOpensslCommandLine) {
  const std::string openssl = FindOnPath("openssl");
  if (openssl.empty()) GTEST_SKIP() << "no openssl binary on PATH";
  testing_support::TempDir temp;
  const std::string plaintext = "{\n  \"progress\": [1, 2, 3],\n  \"name\": \"caf\xc3\xa9\"\n}" + SampleText(33);
  const fs::path plainFile = temp.Path() / "plain.json";
  const fs::path theirsFile = temp.Path() / "theirs.bin";
  const fs::path oursFile = temp.Path() / "ours.bin";
  const fs::path decodedFile = temp.Path() / "decoded.json";
  WriteBytes(plainFile, plaintext);

  ASSERT_TRUE(RunOpenssl(openssl, false, plainFile, theirsFile));
  const auto ours = Aes256CbcEncrypt(plaintext, kKey, kIv);
  const std::string theirs = ReadBytes(theirsFile);
  // CBC with the same key, IV and padding has one possible result, so the outputs can be compared
  // byte for byte.
  EXPECT_EQ(std::string(ours.begin(), ours.end()), theirs);

  WriteBytes(oursFile, std::string(ours.begin(), ours.end()));
  ASSERT_TRUE(RunOpenssl(openssl, true, oursFile, decodedFile));
  EXPECT_EQ(ReadBytes(decodedFile), plaintext);
  EXPECT_EQ(Aes256CbcDecrypt(std::vector<std::uint8_t>(theirs.begin(), theirs.end()), kKey, kIv),
            plaintext);
}
