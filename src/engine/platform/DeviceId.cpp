/*
 * Derives a device id from the machine id file, so the same machine gets the same id whatever its
 * data folder. If that file is unreadable or blank, or hashing fails, the id comes from a file in
 * the data folder instead. When that one is missing or malformed, a random id is made and stored
 * for later launches.
 */
#include "engine/platform/DeviceId.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "[DeviceId] ";
constexpr std::string_view kDomainPrefix = "starspin-device:";

std::string ToHex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // The high half of the byte goes first, so 0x3f becomes "3f".
    hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 0x0f]);
  }
  return hex;
}

std::string_view TrimAscii(std::string_view text) {
  const char* spaces = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(spaces);
  // Text made up only of whitespace has no first character to keep and gives an empty view, which
  // ComputeDeviceId treats as no machine id.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(spaces);
  return text.substr(first, last - first + 1);
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Accepts just the form ToHex writes. Uppercase digits fail, so a stored id changed to uppercase
// is replaced by a new one.
bool IsDeviceIdText(std::string_view text) {
  if (text.size() != kDeviceIdLength) return false;
  for (char c : text) {
    const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (!hexDigit) return false;
  }
  return true;
}

std::string GenerateRandomId() {
  // Each byte becomes two digits, so 16 bytes fill the 32 characters.
  std::array<unsigned char, kDeviceIdLength / 2> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    // The system generator is unavailable: fall back to the standard library's device.
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  return ToHex(bytes.data(), bytes.size());
}

std::string StoredOrNewId(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kDeviceIdFileName;
  if (auto stored = ReadSmallFile(file)) {
    std::string_view id = TrimAscii(*stored);
    if (IsDeviceIdText(id)) return std::string(id);
    Log::Warning(kTag + std::string("stored id in '") + file.string() +
                 "' is malformed; generating a new one");
  }
  std::string id = GenerateRandomId();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << id << '\n';
  // Closing flushes the buffered text, so a write that fails only then still shows in the stream
  // state tested next. The id is returned either way.
  out.close();
  if (!out) {
    Log::Warning(kTag + std::string("cannot store the device id in '") + file.string() +
                 "'; it will change on the next launch");
  }
  return id;
}

}  // namespace

std::string DeviceIdFromMachineId(std::string_view machineId) {
  // The prefix is part of the hashed input, so changing it would change every derived id.
  std::string input(kDomainPrefix);
  input.append(machineId);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &digestLength, EVP_sha256(), nullptr) != 1) {
    return {};
  }
  // SHA-256 yields 32 bytes, or 64 digits; the first 32 digits, from the first 16 bytes, are kept.
  return ToHex(digest, digestLength).substr(0, kDeviceIdLength);
}

std::string ComputeDeviceId(const std::filesystem::path& machineIdPath,
                            const std::filesystem::path& dataFolder) {
  if (auto contents = ReadSmallFile(machineIdPath)) {
    // Trimming comes before hashing because a trailing newline would otherwise alter the id.
    std::string_view machineId = TrimAscii(*contents);
    if (!machineId.empty()) {
      std::string id = DeviceIdFromMachineId(machineId);
      if (!id.empty()) return id;
      Log::Warning(kTag + std::string("hashing the machine id failed; using a stored id"));
    } else {
      Log::Warning(kTag + std::string("machine id file '") + machineIdPath.string() +
                   "' is empty; using a stored id");
    }
  } else {
    Log::Info(kTag + std::string("no machine id at '") + machineIdPath.string() +
              "'; using a stored id");
  }
  return StoredOrNewId(dataFolder);
}

}  // namespace engine
