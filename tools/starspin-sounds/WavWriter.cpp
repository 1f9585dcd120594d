/*
 * Builds the complete WAV image in memory, then writes it in one go. The Put helpers only append
 * to a shared byte vector, so the order of the calls is the file layout.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sounds {
namespace {

// Shifts put the low byte first whatever the host's byte order: 0x1234 goes out as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The array type makes a tag of the wrong length fail to compile; the closing NUL is not copied.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav16(const std::filesystem::path& path, const Buffer& buffer, std::string& error) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(buffer.Samples().size() * kBlockAlign);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: 36 more header bytes, then the samples.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, kChannels);
  PutU32(out, kSampleRate);
  PutU32(out, kSampleRate * kBlockAlign);
  PutU16(out, kBlockAlign);
  PutU16(out, kBits);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float sample : buffer.Samples()) {
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    // Clamping first keeps the product within 16 bits: -1.0 gives -32767, stored as 01 80.
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot open " + path.string() + " for writing";
    return false;
  }
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace sounds
