/*
 * Walks the chunks of a RIFF file to find its sample format and the size of its sample data.
 * ReadWavInfo loads the file's bytes and passes them to ParseWavHeader, which returns at the first
 * data chunk. The small read helpers check no bounds, so the parser must make sure enough bytes
 * remain before calling them.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// Builds the value byte by byte, lowest first, so the result does not depend on the machine's byte
// order.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The array holds four letters and a terminator; only the letters are compared.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<WavInfo> Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return std::nullopt;
}

}  // namespace

double WavInfo::LengthSeconds() const {
  if (blockAlign == 0 || sampleRate == 0) return 0.0;
  // Integer division drops an incomplete last frame: 10 bytes at 4 bytes per frame count as 2
  // frames.
  const double frames = static_cast<double>(dataBytes / blockAlign);
  return frames / static_cast<double>(sampleRate);
}

std::optional<WavInfo> ParseWavHeader(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    return Fail(error, "not a RIFF/WAVE file");
  }
  WavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  // A chunk header takes 8 bytes, four for the tag and four for the size; a shorter tail ends the
  // walk.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t chunkSize = ReadU32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (HasTag(bytes, at, "fmt ")) {
      // Both the declared size and the bytes really present must cover the 16 bytes read below.
      if (chunkSize < 16 || available < 16) return Fail(error, "format chunk too short");
      info.formatTag = ReadU16(bytes, body);
      info.channels = ReadU16(bytes, body + 2);
      info.sampleRate = ReadU32(bytes, body + 4);
      info.blockAlign = ReadU16(bytes, body + 12);
      info.bitsPerSample = ReadU16(bytes, body + 14);
      if (info.channels == 0 || info.sampleRate == 0 || info.blockAlign == 0) {
        return Fail(error, "format chunk has zero channels, rate or frame size");
      }
      haveFormat = true;
    } else if (HasTag(bytes, at, "data")) {
      if (!haveFormat) return Fail(error, "data chunk before the format chunk");
      // A truncated file plays only the samples it holds.
      info.dataBytes = static_cast<std::uint32_t>(std::min<std::size_t>(chunkSize, available));
      return info;
    }
    // Chunks are padded to an even size.
    const std::size_t next = body + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
    // If the sum wraps around where size_t is 32 bits wide, the walk stops instead of going
    // backwards or looping forever.
    if (next <= at) break;
    at = next;
  }
  return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open file");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  return ParseWavHeader(bytes, error);
}

}  // namespace engine
